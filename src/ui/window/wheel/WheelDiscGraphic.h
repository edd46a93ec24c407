#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/ui/Color.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Rect.h"

namespace tobrins::ui::window::wheel {

// The wheel's disc: its sprite drawn over the whole rectangle, turned about the rectangle's centre
// by an angle (degrees, counter-clockwise). The toolkit lays out and draws rectangles unturned, so
// the disc turns its own corners.
class WheelDiscGraphic : public platform::ui::MeshGraphic {
public:
    WheelDiscGraphic() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The sprite of that name in the pack (a sprite with only the name before the pack is up).
    void SetSpriteByName(std::string_view name);
    const std::optional<platform::assets::Sprite>& ActiveSprite() const override { return sprite_; }

    float Angle() const { return angle_; }
    void SetAngle(float degrees);

    // Four corners of the rectangle, turned by the angle; rebuilt when the angle, the rectangle or
    // the colour changed.
    const platform::ui::Mesh& GetMesh() const override;

private:
    WheelDiscGraphic(const WheelDiscGraphic& other) = default;

    std::optional<platform::assets::Sprite> sprite_;
    float angle_ = 0.0f;
    // Built when read: the backend reads it while drawing, through a const graphic.
    mutable platform::ui::Mesh mesh_;
    mutable bool meshDirty_ = true;
    mutable platform::ui::Rect meshRect_;
    mutable platform::ui::Color meshColor_;
};

}  // namespace tobrins::ui::window::wheel
