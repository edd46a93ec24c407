#pragma once

#include "platform/engine/Vector3.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"
#include "platform/world/Bounds.h"

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class Canvas;
class RectTransform;
class ScrollRect;
}  // namespace tobrins::platform::ui
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::ui::common {

// Between the game world, its camera and the interface. The interface's canvases draw in screen
// space, so a point of their "world" is a screen point.
struct CameraExtensions {
    // Where a world point seen by the world camera lies on a screen-space canvas (its x and y).
    static platform::ui::Vector2 WorldPositionToScreenSpaceCameraPosition(
        const platform::world::Camera& worldCamera, const platform::ui::Canvas& canvas,
        const platform::engine::Vector3& worldPosition);
};

}  // namespace tobrins::ui::common
