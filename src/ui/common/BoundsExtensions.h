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

struct BoundsExtensions {
    // The bounds' corners seen by the camera, in screen shares (0..1 of the width and the height),
    // with z 0; all zero without a camera.
    static platform::world::Bounds WorldToScreenBounds(const platform::world::Bounds& worldBounds,
                                                       const platform::world::Camera* mainCamera);
};

}  // namespace tobrins::ui::common
