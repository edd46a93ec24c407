/*
 * Turns a UI rectangle into an axis-aligned box, first in world space and then, through a camera,
 * in screen space. The screen version starts from the world version, so a null rectangle throws
 * from either one.
 */
#include "ui/common/UiRectExtensions.h"

#include "ui/common/BoundsExtensions.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/world/Camera.h"

namespace tobrins::ui::common {

using platform::engine::Vector3;
using platform::world::Bounds;

Bounds UiRectExtensions::GetWorldBounds(const platform::ui::RectTransform* rect) {
    if (rect == nullptr) {
        throw std::invalid_argument("Can't get world bounds. Null transform provided (rectTransform)");
    }
    const std::array<platform::ui::Vector2, 4> corners = rect->WorldCorners();
    const Vector3 scale = rect->Owner().GetTransform().LossyScale();
    const platform::ui::Rect local = rect->LocalRect();
    const Vector3 extents{scale.x * local.width / 2.0f, scale.y * local.height / 2.0f, 0.0f};
    // Starting from a corner keeps the rectangle's pivot out of the sum. With the corner at x 50,
    // width 100 and scale 2, the extent is 2 * 100 / 2 = 100 and the centre lands at x 150.
    return Bounds{Vector3{corners[0].x + extents.x, corners[0].y + extents.y, 0.0f}, extents};
}

Bounds UiRectExtensions::GetScreenBoundsFromUiRect(const platform::ui::RectTransform* transform,
                                                   const platform::world::Camera* mainCamera) {
    return BoundsExtensions::WorldToScreenBounds(GetWorldBounds(transform), mainCamera);
}

}  // namespace tobrins::ui::common
