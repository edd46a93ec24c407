/*
 * Loads sprite pictures by key into textures and, on a software renderer, also keeps their pixels
 * so that stretched and mirrored copies can be made once and reused. Find hands out a picture, and
 * Resized finds or makes a copy under a key that starts with that picture's address. Both mark
 * what they return as used; ReleaseUnused, called between rounds of drawing, destroys what went
 * unmarked and clears the marks. Failures to load or resize are remembered, so they are not
 * retried and logged on every draw.
 */
#include "platform/backend/SpriteTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/assets/AssetLoader.h"
#include "platform/backend/ContentFile.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::backend {
namespace {

using log::Logger;

bool HeldByLoader(const std::string& key) {
    return assets::AssetLoader::Current().ReferenceCount(key) > 0;
}

// A failed query counts as not software: no pixels are kept then, and Resized returns nullptr for
// every picture.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pitch counts bytes and may include padding, so the offset is added before the cast. Pixels
// must be four bytes wide.
Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// True when every pixel is fully transparent or fully opaque. With the mask 0xFF000000, a pixel
// 0x80FFFFFF leaves 0x80000000, which is neither 0 nor the mask, and ends the search.
bool HardEdged(SDL_Surface* surface) {
    const Uint32 alphaMask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 alpha = row[x] & alphaMask;
            if (alpha != 0 && alpha != alphaMask) {
                return false;
            }
        }
    }
    return true;
}

// Works in place, and with both bits set turns the picture by 180 degrees. With flip 0 it touches
// no pixel, so a surface of another pixel width may then be passed.
void Mirror(SDL_Surface* surface, int flip) {
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < surface->h; ++y) {
            std::reverse(Row(surface, y), Row(surface, y) + surface->w);
        }
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        // Stops at the middle: of 5 rows it swaps 0 with 4 and 1 with 3, and row 2 stays.
        for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(Row(surface, top), Row(surface, top) + surface->w, Row(surface, bottom));
        }
    }
}

}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, Locate locate, IsHeld isHeld)
    : renderer_(renderer),
      locate_(locate ? std::move(locate) : Locate(ContentFile)),
      isHeld_(isHeld ? std::move(isHeld) : IsHeld(HeldByLoader)),
      keepPixels_(IsSoftware(renderer)) {}

// Must run before the renderer is destroyed, because SDL_DestroyRenderer frees the renderer's
// textures itself. Pictures without kept pixels hold nullptr, which SDL_FreeSurface accepts.
SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [key, copy] : resized_) {
        SDL_DestroyTexture(copy.texture);
    }
    for (auto& [key, entry] : textures_) {
        SDL_DestroyTexture(entry.picture.texture);
        SDL_FreeSurface(entry.picture.pixels);
    }
}

// The cache keeps ownership of the result, which must not be used after ReleaseUnused has dropped
// the picture. An empty key gives nullptr without a log line.
const SpriteTextureCache::Picture* SpriteTextureCache::Find(const std::string& key) {
    if (const auto found = textures_.find(key); found != textures_.end()) {
        found->second.used = true;
        return &found->second.picture;
    }
    if (key.empty() || failed_.contains(key)) {
        return nullptr;
    }
    Picture picture;
    if (!Load(key, picture)) {
        failed_.insert(key);
        return nullptr;
    }
    return &textures_.emplace(key, Entry{picture, true}).first->second.picture;
}

bool SpriteTextureCache::Load(const std::string& key, Picture& picture) {
    std::filesystem::path file;
    // An exception while locating costs this one sprite its picture instead of ending the drawing.
    try {
        file = locate_(key);
    } catch (const std::exception& error) {
        Logger::Warning("Backend> The sprite \"{}\" cannot be located ({}); drawn as a placeholder", key,
                        error.what());
        return false;
    }
    if (file.empty()) {
        Logger::Warning("Backend> No sprite \"{}\" in the content pack; drawn as a placeholder", key);
        return false;
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Logger::Warning("Backend> The sprite \"{}\" ({}) cannot be read: {}; drawn as a placeholder", key,
                        file.string(), IMG_GetError());
        return false;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        Logger::Warning(
            "Backend> SDL_CreateTextureFromSurface failed for the sprite \"{}\": {}; drawn as a placeholder",
            key, SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    picture.texture = texture;
    picture.width = surface->w;
    picture.height = surface->h;
    // SDL may choose another format for the texture than the surface had, so the actual one is
    // asked for; SpriteCopier requests copies in it.
    SDL_QueryTexture(texture, &picture.format, nullptr, nullptr, nullptr);
    if (keepPixels_) {
        // Without pixels the picture is still drawn, only stretched by the renderer every frame.
        picture.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (picture.pixels != nullptr) {
            // Blits from these pixels must carry colour and alpha over unchanged. If they blended,
            // half-transparent white would land on the empty copy as half-transparent grey, and be
            // darkened again when drawn.
            SDL_SetColorKey(picture.pixels, SDL_FALSE, 0);
            SDL_SetSurfaceBlendMode(picture.pixels, SDL_BLENDMODE_NONE);
            picture.hardEdged = HardEdged(picture.pixels);
        }
    }
    SDL_FreeSurface(surface);
    return true;
}

// Returns nullptr when the caller has to let the renderer stretch the picture. The texture stays
// owned by the cache, and tint is not part of the key: callers set colour and alpha before each
// draw, since one copy serves them all.
SDL_Texture* SpriteTextureCache::Resized(const Picture& picture, const PixelRect& source, int width,
                                         int height, int flip, std::uint32_t format) {
    if (picture.pixels == nullptr || width <= 0 || height <= 0 || resizeFailed_.contains(&picture)) {
        return nullptr;
    }
    const ResizeKey key{&picture, source, width, height, flip, format};
    if (const auto found = resized_.find(key); found != resized_.end()) {
        found->second.used = true;
        return found->second.texture;
    }
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(picture.texture, &mode) != 0 || mode != SDL_ScaleModeNearest) {
        // The copies stretch by the nearest pixel; a smoothing renderer must stretch itself.
        return nullptr;
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
    SDL_Texture* texture = nullptr;
    if (stretched != nullptr) {
        SDL_Rect from{source.x, source.y, source.width, source.height};
        SDL_Rect to{0, 0, width, height};
        if (SDL_BlitScaled(picture.pixels, &from, stretched, &to) == 0) {
            // Mirroring follows the stretch, as in SDL's software renderer; the other order could
            // sample different pixels.
            Mirror(stretched, flip);
            texture = SDL_CreateTextureFromSurface(renderer_, stretched);
        }
        SDL_FreeSurface(stretched);
    }
    if (texture == nullptr) {
        Logger::Warning("Backend> A resized copy of a sprite cannot be made ({}); it is stretched as drawn",
                        SDL_GetError());
        // Recorded for the picture, not the size: after one failure no new or cached copy of it is
        // returned until the picture is dropped.
        resizeFailed_.insert(&picture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    resized_.emplace(key, Copy{texture, true});
    return texture;
}

// A picture the loader still holds survives without being drawn, but its unused copies go.
// Pictures are handled first because the second loop needs the list of dropped ones.
void SpriteTextureCache::ReleaseUnused() {
    std::set<const Picture*> dropped;
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (!entry->second.used && !isHeld_(entry->first)) {
            SDL_DestroyTexture(entry->second.picture.texture);
            SDL_FreeSurface(entry->second.picture.pixels);
            // A later picture may be placed at the same address. Copies and failure records left
            // under it would then be taken for the new picture's, so both are removed along with
            // the old one.
            dropped.insert(&entry->second.picture);
            resizeFailed_.erase(&entry->second.picture);
            entry = textures_.erase(entry);
            continue;
        }
        // Has to be marked again by Find before the next call, or only isHeld_ keeps it.
        entry->second.used = false;
        ++entry;
    }
    for (auto copy = resized_.begin(); copy != resized_.end();) {
        if (!copy->second.used || dropped.contains(std::get<0>(copy->first))) {
            SDL_DestroyTexture(copy->second.texture);
            copy = resized_.erase(copy);
            continue;
        }
        copy->second.used = false;
        ++copy;
    }
}

}  // namespace tobrins::platform::backend
