#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tobrins::platform::backend {

// The pictures of sprites as textures of one renderer, by sprite key: each read from the
// content pack once and kept while it is drawn or its asset is held. A sprite that cannot be
// shown (no such key, an unreadable file, a texture the renderer refuses) is logged once with
// its key; Find then answers nullptr and the caller draws a placeholder.
//
// A software renderer blends a picture copied at its own size several times faster than one it
// stretches, so for one the cache also keeps each picture's pixels and makes copies of them
// already at the size they are drawn at, kept while they are drawn every frame.
class SpriteTextureCache {
public:
    // Where the picture of a key lives; empty when there is none. Default: the catalogue of the
    // current asset loader.
    using Locate = std::function<std::filesystem::path(const std::string& key)>;
    // Whether the asset layer still holds the key. Default: the current asset loader's count.
    using IsHeld = std::function<bool(const std::string& key)>;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The texture's SDL pixel format.
        std::uint32_t format = 0;
        // The pixels (ARGB8888) resized copies are made from; only on a software renderer.
        SDL_Surface* pixels = nullptr;
        // Every pixel fully clear or fully solid.
        bool hardEdged = false;
    };

    // Pixels of a picture, origin at the upper-left corner.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        friend auto operator<=>(const PixelRect&, const PixelRect&) = default;
    };

    explicit SpriteTextureCache(SDL_Renderer* renderer, Locate locate = {}, IsHeld isHeld = {});
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    const Picture* Find(const std::string& key);

    // The part `source` of a found picture stretched to width x height pixels as the renderer
    // stretches (nearest pixel), then mirrored by flip (SDL_RendererFlip bits), in an SDL pixel
    // format. Nullptr when the cache keeps no pixels or SDL fails (logged once per picture); the
    // caller then draws the picture itself.
    SDL_Texture* Resized(const Picture& picture, const PixelRect& source, int width, int height, int flip,
                         std::uint32_t format);

    // Drops the resized copies not asked for since the last call, and the textures not asked for
    // whose asset nobody holds.
    void ReleaseUnused();

    std::size_t Size() const { return textures_.size(); }
    std::size_t ResizedCount() const { return resized_.size(); }

private:
    struct Entry {
        Picture picture;
        bool used = false;
    };
    // Picture, source part, width, height, flip, format.
    using ResizeKey = std::tuple<const Picture*, PixelRect, int, int, int, std::uint32_t>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };

    bool Load(const std::string& key, Picture& picture);

    SDL_Renderer* renderer_;
    Locate locate_;
    IsHeld isHeld_;
    bool keepPixels_ = false;
    std::map<std::string, Entry, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;
    std::map<ResizeKey, Copy> resized_;
    std::set<const Picture*> resizeFailed_;
};

}  // namespace tobrins::platform::backend
