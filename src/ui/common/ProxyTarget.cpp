#include "ui/common/ProxyTarget.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::common {

platform::engine::GameObject* ProxyTarget::EmitterTargetTransform() const {
    const auto target = target_.lock();
    return target != nullptr && !target->IsDestroyed() ? target.get() : nullptr;
}

void ProxyTarget::SetEmitterTargetTransform(platform::engine::GameObject* target) {
    target_ = target != nullptr ? target->Weak() : std::weak_ptr<platform::engine::GameObject>{};
    UpdateEmitterTargetWorldPosition(nullptr, nullptr);
}

void ProxyTarget::UpdateEmitterTargetWorldPosition(const platform::world::Camera* worldCamera,
                                                   const platform::ui::Canvas* canvas) {
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    if (auto* target = EmitterTargetTransform()) {
        position_ = target->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::common
