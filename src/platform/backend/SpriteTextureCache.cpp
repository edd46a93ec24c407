#include "platform/backend/SpriteTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/AssetLoader.h"
#include "platform/backend/ContentFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::backend {
namespace {

using log::Logger;

bool HeldByLoader(const std::string& key) {
    return assets::AssetLoader::Current().ReferenceCount(key) > 0;
}

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, Locate locate, IsHeld isHeld)
    : renderer_(renderer),
      locate_(locate ? std::move(locate) : Locate(ContentFile)),
      isHeld_(isHeld ? std::move(isHeld) : IsHeld(HeldByLoader)) {}

SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [key, entry] : textures_) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SpriteTextureCache::Find(const std::string& key) {
    if (const auto found = textures_.find(key); found != textures_.end()) {
        found->second.used = true;
        return found->second.texture;
    }
    if (key.empty() || failed_.contains(key)) {
        return nullptr;
    }
    SDL_Texture* texture = Load(key);
    if (texture == nullptr) {
        failed_.insert(key);
        return nullptr;
    }
    textures_.emplace(key, Entry{texture, true});
    return texture;
}

SDL_Texture* SpriteTextureCache::Load(const std::string& key) {
    std::filesystem::path file;
    try {
        file = locate_(key);
    } catch (const std::exception& error) {
        Logger::Warning("Backend> The sprite \"{}\" cannot be located ({}); drawn as a placeholder", key,
                        error.what());
        return nullptr;
    }
    if (file.empty()) {
        Logger::Warning("Backend> No sprite \"{}\" in the content pack; drawn as a placeholder", key);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Logger::Warning("Backend> The sprite \"{}\" ({}) cannot be read: {}; drawn as a placeholder", key,
                        file.string(), IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Logger::Warning(
            "Backend> SDL_CreateTextureFromSurface failed for the sprite \"{}\": {}; drawn as a placeholder",
            key, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SpriteTextureCache::ReleaseUnused() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (!entry->second.used && !isHeld_(entry->first)) {
            SDL_DestroyTexture(entry->second.texture);
            entry = textures_.erase(entry);
            continue;
        }
        entry->second.used = false;
        ++entry;
    }
}

}  // namespace tobrins::platform::backend
