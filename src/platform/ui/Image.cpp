/*
 * Holds a sprite's display settings and derives layout sizes from them. Changing the sprite or
 * type marks the layout dirty, because Preferred depends on both; PixelsPerUnit converts sprite
 * pixels to canvas units for Preferred and SetNativeSize alike.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::platform::ui {

void Image::SetSprite(std::optional<assets::Sprite> sprite) {
    if (sprite_ == sprite) {
        return;
    }
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    if (type_ != type) {
        type_ = type;
        SetLayoutDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // Checked first because clamp would let NaN through: its comparisons with NaN are all false.
    if (std::isnan(amount)) {
        log::Logger::Warning("UI> fill amount NaN on '{}' refused, keeping {}", Owner().Name(), fillAmount_);
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

float Image::PixelsPerUnit() const {
    const float spriteDensity = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
    const float density = spriteDensity / reference;
    // A zero reference density would give infinity or NaN here. Falling back to 1 keeps the result
    // usable as a divisor.
    return std::isfinite(density) && density > 0.0f ? density : 1.0f;
}

float Image::Preferred(int axis) const {
    if (!sprite_) {
        return 0.0f;
    }
    float pixels = axis == 0 ? sprite_->width : sprite_->height;
    // Borders of 10 and 14 at density 2 prefer a width of 12. Without borders the whole sprite
    // counts.
    if ((type_ == ImageType::Sliced || type_ == ImageType::Tiled) && !sprite_->border.IsZero()) {
        pixels = axis == 0 ? sprite_->border.left + sprite_->border.right
                           : sprite_->border.bottom + sprite_->border.top;
    }
    return pixels / PixelsPerUnit();
}

void Image::SetNativeSize() {
    if (!sprite_) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    const float density = PixelsPerUnit();
    // With both anchors together, the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({sprite_->width / density, sprite_->height / density});
}

}  // namespace tobrins::platform::ui
