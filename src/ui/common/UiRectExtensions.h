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

struct UiRectExtensions {
    // Centre the lower-left world corner plus the extents (the world scale times half the size),
    // z 0. std::invalid_argument for a missing rectangle.
    static platform::world::Bounds GetWorldBounds(const platform::ui::RectTransform* rect);
    static platform::world::Bounds GetScreenBoundsFromUiRect(const platform::ui::RectTransform* transform,
                                                             const platform::world::Camera* mainCamera);
};

}  // namespace tobrins::ui::common
