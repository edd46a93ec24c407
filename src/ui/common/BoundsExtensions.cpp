/*
 * Turns a box in the game world into a flat box measured in shares of the screen, by projecting
 * two opposite corners and rebuilding the box from them.
 */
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

Bounds BoundsExtensions::WorldToScreenBounds(const Bounds& worldBounds,
                                             const platform::world::Camera* mainCamera) {
    if (mainCamera == nullptr) {
        return Bounds{};
    }
    const platform::device::ScreenSize screen = platform::device::DeviceInfo::Current().Screen();
    // Dividing by the screen size makes the result independent of resolution: on a 1920 by 1080
    // screen the point (960, 270) becomes (0.5, 0.25). Depth is dropped.
    const auto share = [&screen](const Vector3& point) {
        return Vector3{point.x / static_cast<float>(screen.width),
                       point.y / static_cast<float>(screen.height), 0.0f};
    };
    const Vector3 min = share(mainCamera->WorldToScreenPoint(worldBounds.Min()));
    const Vector3 max = share(mainCamera->WorldToScreenPoint(worldBounds.Max()));
    // Bounds are made from a centre and half sizes, not from corners: corners (0.2, 0.4) and (0.6,
    // 0.8) give half sizes of 0.2 and the centre (0.4, 0.6).
    const Vector3 half{(max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f, 0.0f};
    return Bounds{Vector3{min.x + half.x, min.y + half.y, 0.0f}, half};
}

}  // namespace tobrins::ui::common
