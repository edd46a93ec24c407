/*
 * Draws the wheel's disc as one textured quad whose corners are rotated in code. SetSpriteByName
 * and SetAngle only mark the mesh stale; GetMesh rebuilds it when it is next read. The mesh, and
 * the rectangle and colour it was built for, are a cache that the const GetMesh may change.
 */
#include "ui/window/wheel/WheelDiscGraphic.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vector2.h"
#include "ui/common/ImageExtensions.h"

namespace tobrins::ui::window::wheel {

std::unique_ptr<platform::engine::Behaviour> WheelDiscGraphic::Clone() const {
    // The copy constructor is private, which rules out make_unique here.
    auto copy = std::unique_ptr<WheelDiscGraphic>(new WheelDiscGraphic(*this));
    // The cached mesh is copied along, so the clone is made to build its own.
    copy->meshDirty_ = true;
    return copy;
}

void WheelDiscGraphic::SetSpriteByName(std::string_view name) {
    std::optional<platform::assets::Sprite> sprite;
    if (const auto sprites = common::ImageExtensions::CurrentSprites(); sprites != nullptr) {
        sprite = sprites->GetSpriteByKey(name);
    }
    if (!sprite.has_value()) {
        // This also covers a pack that lacks the key, so ActiveSprite still carries the requested
        // name.
        platform::assets::Sprite named;
        named.key = std::string(name);
        sprite = std::move(named);
    }
    sprite_ = std::move(sprite);
    meshDirty_ = true;
}

void WheelDiscGraphic::SetAngle(float degrees) {
    if (degrees != angle_) {
        angle_ = degrees;
        meshDirty_ = true;
    }
}

const platform::ui::Mesh& WheelDiscGraphic::GetMesh() const {
    const platform::ui::Rect rect = GetRectTransform().LocalRect();
    const platform::ui::Color color = GetColor();
    // The setters here do not see changes of rectangle or colour, so both are compared at each
    // read.
    if (!meshDirty_ && rect == meshRect_ && color == meshColor_) {
        return mesh_;
    }
    mesh_.vertices.clear();
    mesh_.indices.clear();
    const double radians = static_cast<double>(angle_) * 3.14159265358979323846 / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const float centreX = rect.x + rect.width / 2.0f;
    const float centreY = rect.y + rect.height / 2.0f;
    const float halfWidth = rect.width / 2.0f;
    const float halfHeight = rect.height / 2.0f;
    // Lower-left, upper-left, upper-right, lower-right, with the picture's corners.
    const float corners[4][4] = {{-halfWidth, -halfHeight, 0.0f, 0.0f},
                                 {-halfWidth, halfHeight, 0.0f, 1.0f},
                                 {halfWidth, halfHeight, 1.0f, 1.0f},
                                 {halfWidth, -halfHeight, 1.0f, 0.0f}};
    for (const auto& corner : corners) {
        // Rotates the corner's offset, then adds the centre. At 90 degrees the upper-left corner
        // of a square lands at the lower left, a counter-clockwise turn.
        const float x = centreX + corner[0] * cosine - corner[1] * sine;
        const float y = centreY + corner[0] * sine + corner[1] * cosine;
        mesh_.vertices.push_back({{x, y, 0.0f}, color, {corner[2], corner[3]}, {}});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    mesh_.indices = {0, 1, 2, 2, 3, 0};
    // Modifiers run on the finished quad, and their result is what gets cached.
    ApplyMeshModifiers(mesh_);
    meshRect_ = rect;
    meshColor_ = color;
    meshDirty_ = false;
    return mesh_;
}

}  // namespace tobrins::ui::window::wheel
