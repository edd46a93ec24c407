#include "platform/backend/SpriteCopier.h"

#include <SDL.h>

namespace tobrins::platform::backend {
namespace {

using PixelRect = SpriteTextureCache::PixelRect;

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

SpriteCopier::SpriteCopier(SDL_Renderer* renderer, SpriteTextureCache& textures)
    : renderer_(renderer), textures_(textures) {}

void SpriteCopier::BeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    clipped_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SpriteCopier::SetClip(const PixelRect* clip) {
    if (clip == nullptr) {
        if (clipped_) {
            clipped_ = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        return;
    }
    if (clipped_ && *clip == clip_) {
        return;
    }
    clipped_ = true;
    clip_ = *clip;
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// SDL's software renderer truncates the target to whole pixels, then:
// - a mirrored picture, or a target reaching past the screen, it stretches into a copy at the
//   target's size first and blends that: the same as blending our copy;
// - otherwise it stretches and blends in one pass. Its unstretched blend rounds partly
//   transparent pixels a little differently, but not with a tint (both then take the same exact
//   path) nor for pictures without such pixels. A target cut by the clip it stretches from the
//   cut part of the picture, which samples other pixels: left to SDL.
bool SpriteCopier::CopySamePixels(const SpriteTextureCache::Picture& picture, const PixelRect& source,
                                  const PixelRect& target, int flip, const SDL_Color& tint) const {
    if (target.width <= 0 || target.height <= 0 ||
        (target.width == source.width && target.height == source.height)) {
        return false;
    }
    if (flip != 0 || !Inside(target, PixelRect{0, 0, width_, height_})) {
        return true;
    }
    const bool modulated = (tint.r & tint.g & tint.b & tint.a) != 255;
    return (!clipped_ || Inside(target, clip_)) && (modulated || picture.hardEdged);
}

void SpriteCopier::Copy(const SpriteTextureCache::Picture& picture, const PixelRect* source,
                        const SDL_FRect& target, int flip, const SDL_Color& tint) {
    const PixelRect part = source != nullptr ? *source : PixelRect{0, 0, picture.width, picture.height};
    const PixelRect pixels{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                           static_cast<int>(target.h)};
    if (picture.pixels != nullptr && CopySamePixels(picture, part, pixels, flip, tint)) {
        if (SDL_Texture* copy = textures_.Resized(picture, part, pixels.width, pixels.height, flip)) {
            SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(copy, tint.a);
            SDL_RenderCopyF(renderer_, copy, nullptr, &target);
            return;
        }
    }
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, tint.a);
    const SDL_Rect from{part.x, part.y, part.width, part.height};
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, picture.texture, &from, &target);
    } else {
        SDL_RenderCopyExF(renderer_, picture.texture, &from, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

}  // namespace tobrins::platform::backend
