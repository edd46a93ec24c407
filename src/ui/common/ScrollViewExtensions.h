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

struct ScrollViewExtensions {
    // The rectangle of `from` in the local space of `to`; all zero when either is missing.
    static platform::ui::Rect TransformRectFromTo(const platform::ui::RectTransform* from,
                                                  const platform::ui::RectTransform* to);
    // Moves the content so that the child is inside the viewport, as far as the content allows.
    static void BringChildIntoView(platform::ui::ScrollRect& instance,
                                   const platform::ui::RectTransform* child);
    // The same one frame later, once the child's layout is there; nothing is waited for.
    static void BringChildIntoViewAsync(platform::ui::ScrollRect& instance,
                                        const platform::ui::RectTransform* child);
};

}  // namespace tobrins::ui::common
