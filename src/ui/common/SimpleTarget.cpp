/*
 * Keeps a snapshot of an object's position as the end of a flight; until the first update it is
 * the zero vector.
 */
#include "ui/common/SimpleTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tobrins::ui::common {

SimpleTarget::SimpleTarget(platform::engine::Transform& transform) : object_(transform.Owner()->Weak()) {}

void SimpleTarget::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                    const platform::ui::Canvas& canvas) {
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    // Held weakly, so the object may be gone or merely marked destroyed; both leave the snapshot
    // unchanged.
    if (const auto object = object_.lock(); object != nullptr && !object->IsDestroyed()) {
        position_ = object->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::common
