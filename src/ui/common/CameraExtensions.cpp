/*
 * Converts a world point to a canvas position by projecting it through the world camera, with no
 * further step for the canvas.
 */
#include "ui/common/CameraExtensions.h"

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

platform::ui::Vector2 CameraExtensions::WorldPositionToScreenSpaceCameraPosition(
    const platform::world::Camera& worldCamera, const platform::ui::Canvas& canvas,
    const Vector3& worldPosition) {
    // The canvas does not affect the result; the cast only marks the parameter as deliberately
    // unused.
    static_cast<void>(canvas);
    // The canvas covers the screen whatever its plane distance: its points are the screen's.
    const Vector3 screen = worldCamera.WorldToScreenPoint(worldPosition);
    // Depth is dropped, so (300, 200, 15) becomes (300, 200), in screen points and not in shares
    // of the screen.
    return {screen.x, screen.y};
}

}  // namespace tobrins::ui::common
