#pragma once

#include <memory>

#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace tobrins::platform::ui {

enum class ImageType {
    Simple,
    // Nine-sliced: corners keep their size, edges and centre stretch.
    Sliced,
    Tiled,
    // Shown only in part, by the fill amount and method.
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture: a sprite (or just its colour without one) drawn in the object's rectangle.
// Its preferred layout size is the sprite's size in canvas units (the border's for sliced and
// tiled images, which stretch); its flexible size is left to others.
class Image : public Graphic, public ILayoutElement {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Image>(*this); }
    const std::optional<assets::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<assets::Sprite> sprite);
    // The sprite's key, empty without a sprite.
    std::string SpriteKey() const { return sprite_ ? sprite_->key : std::string{}; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type);

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Which edge or corner the fill grows from; what the numbers mean depends on the method
    // (for Horizontal 0 is left and 1 right, for Vertical 0 is bottom and 1 top).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Kept within 0..1; NaN is refused with a warning.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Sprite pixels per canvas unit: the sprite's own density over the canvas's reference one.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in canvas units; nothing without a sprite.
    void SetNativeSize();

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override { return Preferred(0); }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override { return Preferred(1); }

private:
    float Preferred(int axis) const;

    std::optional<assets::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace tobrins::platform::ui
