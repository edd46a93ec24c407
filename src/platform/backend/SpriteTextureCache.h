#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace tobrins::platform::backend {

// The pictures of sprites as textures of one renderer, by sprite key: each read from the
// content pack once and kept while it is drawn or its asset is held. A sprite that cannot be
// shown (no such key, an unreadable file, a texture the renderer refuses) is logged once with
// its key; Find then answers nullptr and the caller draws a placeholder.
class SpriteTextureCache {
public:
    // Where the picture of a key lives; empty when there is none. Default: the catalogue of the
    // current asset loader.
    using Locate = std::function<std::filesystem::path(const std::string& key)>;
    // Whether the asset layer still holds the key. Default: the current asset loader's count.
    using IsHeld = std::function<bool(const std::string& key)>;

    explicit SpriteTextureCache(SDL_Renderer* renderer, Locate locate = {}, IsHeld isHeld = {});
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    SDL_Texture* Find(const std::string& key);

    // Drops the textures not asked for since the last call whose asset nobody holds.
    void ReleaseUnused();

    std::size_t Size() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };

    SDL_Texture* Load(const std::string& key);

    SDL_Renderer* renderer_;
    Locate locate_;
    IsHeld isHeld_;
    std::map<std::string, Entry, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace tobrins::platform::backend
