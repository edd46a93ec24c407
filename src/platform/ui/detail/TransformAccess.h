#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui::detail {

// The toolkit's only reads and writes of the engine transform, so the geometry code does not
// depend on how the transform stores its values. Depth (z) and rotation are left alone: the
// toolkit's geometry is flat and unrotated.
inline Vector2 LocalPosition(const engine::GameObject& object) {
    const auto& position = object.GetTransform().localPosition;
    return {position.x, position.y};
}

inline void SetLocalPosition(engine::GameObject& object, const Vector2& position) {
    auto& transform = object.GetTransform();
    transform.localPosition.x = position.x;
    transform.localPosition.y = position.y;
}

inline Vector2 LocalScale(const engine::GameObject& object) {
    const auto& scale = object.GetTransform().localScale;
    return {scale.x, scale.y};
}

inline void SetLocalScale(engine::GameObject& object, const Vector2& scale) {
    auto& transform = object.GetTransform();
    transform.localScale.x = scale.x;
    transform.localScale.y = scale.y;
}

}  // namespace tobrins::platform::ui::detail
