/*
 * Forwards the position of a replaceable object as the landing point of flights. The object is
 * held weakly and looked up on every request, so its owner can destroy or replace it freely.
 */
#include "ui/common/ProxyTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tobrins::ui::common {

void ProxyTarget::SetEmitterTargetTransform(platform::engine::GameObject* target) {
    // Null clears the target, which sends the position back to the origin.
    target_ = target != nullptr ? target->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

platform::engine::GameObject* ProxyTarget::EmitterTargetTransform() const {
    const auto target = target_.lock();
    // A destroyed object can still be kept alive by another owner, so both checks are needed.
    return target != nullptr && !target->IsDestroyed() ? target.get() : nullptr;
}

platform::engine::Vector3 ProxyTarget::EmitterTargetScreenPosition() const {
    const platform::engine::GameObject* target = EmitterTargetTransform();
    return target != nullptr ? target->GetTransform().Position() : platform::engine::Vector3::Zero();
}

void ProxyTarget::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                   const platform::ui::Canvas& canvas) {
    // Nothing is copied here, as the position is read on request.
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
}

}  // namespace tobrins::ui::common
