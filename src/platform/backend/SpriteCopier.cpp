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
// - a mirrored picture it stretches into an ARGB8888 copy at the target's size first, mirrors
//   and blends that; a target reaching past the screen likewise, into a copy in the picture's
//   own format: blending our copy in the same format gives the same pixels;
// - otherwise it stretches and blends in one pass. Its unstretched blend rounds partly
//   transparent pixels a little differently, but not with a tint (both then take the same exact
//   path) nor for pictures without such pixels. A target cut by the clip it stretches from the
//   cut part of the picture, which samples other pixels: left to SDL.
std::optional<std::uint32_t> SpriteCopier::SamePixelsFormat(const SpriteTextureCache::Picture& picture,
                                                            const PixelRect& source, const PixelRect& target,
                                                            int flip, const SDL_Color& tint) const {
    if (target.width <= 0 || target.height <= 0 ||
        (target.width == source.width && target.height == source.height)) {
        return std::nullopt;
    }
    if (flip != 0) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    if (!Inside(target, PixelRect{0, 0, width_, height_})) {
        return picture.format;
    }
    const bool modulated = (tint.r & tint.g & tint.b & tint.a) != 255;
    if ((!clipped_ || Inside(target, clip_)) && (modulated || picture.hardEdged)) {
        // The format SDL blends fastest onto the screen.
        return SDL_PIXELFORMAT_ARGB8888;
    }
    return std::nullopt;
}

void SpriteCopier::Copy(const SpriteTextureCache::Picture& picture, const PixelRect* source,
                        const SDL_FRect& target, int flip, const SDL_Color& tint) {
    const PixelRect part = source != nullptr ? *source : PixelRect{0, 0, picture.width, picture.height};
    const PixelRect pixels{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                           static_cast<int>(target.h)};
    const auto format =
        picture.pixels != nullptr ? SamePixelsFormat(picture, part, pixels, flip, tint) : std::nullopt;
    if (format) {
        if (SDL_Texture* copy =
                textures_.Resized(picture, part, pixels.width, pixels.height, flip, *format)) {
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
