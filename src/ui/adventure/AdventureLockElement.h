#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
}
}  // namespace tobrins::platform::engine

namespace tobrins::ui::adventure {

// The lock over a premium cell whose pass is not bought. Its opening clip (the animator's trigger
// "Open") calls OnEndOpenLock at its end, which hides the lock.
class AdventureLockElement : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureLockElement";
    static constexpr std::string_view OpenTrigger = "Open";
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view OpenState = "Open";
    static constexpr std::string_view OpenedState = "Opened";
    static constexpr std::string_view EndOpenEvent = "OnEndOpenLock";
    static constexpr double OpenClipSeconds = 0.6;
    static constexpr double OpenSpeed = 0.75;

    AdventureLockElement() = default;
    AdventureLockElement(const AdventureLockElement& other);
    ~AdventureLockElement() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static constexpr std::string_view SpriteName = "adventure.lock";

    // The lock's picture on the object, and this component.
    static AdventureLockElement& Build(platform::engine::GameObject& root,
                                       const tobrins::common::ISpriteProvider* sprites);
    static platform::engine::animation::AnimatorController DefaultAnimator();

    void PlayUnlockedAnimation();
    void OnEndOpenLock();

    platform::engine::animation::Animator* LockAnimator() const { return lockAnimator_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureAnimator();
    void SetAlpha(float alpha);

    std::unique_ptr<platform::engine::animation::Animator> lockAnimator_;
    platform::reactive::Disposable endOpenHandler_;
};

}  // namespace tobrins::ui::adventure
