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

struct TransformExtensions {
    // Every direct child goes at the end of the frame.
    static void DestroyAllChildren(platform::engine::GameObject& object);
};

}  // namespace tobrins::ui::common
