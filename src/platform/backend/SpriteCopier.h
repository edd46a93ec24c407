#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend/SpriteTextureCache.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Renderer;

namespace tobrins::platform::backend {

// Puts sprite pictures on a renderer, stretched to a rectangle, mirrored and tinted, and keeps
// the renderer's clip rectangle. Where a software renderer would give the very same pixels, it
// draws a copy of the picture already at the target's size: SDL blends such a copy several times
// faster than it stretches and blends in one pass.
class SpriteCopier {
public:
    SpriteCopier(SDL_Renderer* renderer, SpriteTextureCache& textures);

    // Before each frame: the renderer's output size. Lifts the clip.
    void BeginFrame(int width, int height);
    // In SDL's pixels (origin upper-left); nullptr for none. Passed on to SDL only when it changes.
    void SetClip(const SpriteTextureCache::PixelRect* clip);

    // source nullptr: the whole picture. target in SDL's pixels; flip holds SDL_RendererFlip bits.
    void Copy(const SpriteTextureCache::Picture& picture, const SpriteTextureCache::PixelRect* source,
              const SDL_FRect& target, int flip, const SDL_Color& tint);

private:
    // The SDL pixel format of a copy at the target's size that draws the same pixels as the
    // renderer stretching the picture itself; nothing where there is none.
    std::optional<std::uint32_t> SamePixelsFormat(const SpriteTextureCache::Picture& picture,
                                                  const SpriteTextureCache::PixelRect& source,
                                                  const SpriteTextureCache::PixelRect& target, int flip,
                                                  const SDL_Color& tint) const;

    SDL_Renderer* renderer_;
    SpriteTextureCache& textures_;
    int width_ = 0;
    int height_ = 0;
    bool clipped_ = false;
    SpriteTextureCache::PixelRect clip_;
};

}  // namespace tobrins::platform::backend
