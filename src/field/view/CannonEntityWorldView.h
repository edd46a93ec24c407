#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/Tween.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::field::view {

// A cannon that fires and turns towards the cell a barrel is shot at, for templates that carry
// one (the default content shows the cannon as an airship). Its parts, besides the picture:
// "Model" (what turns, with "ShootStart" where barrels leave) and "VfxStart" (where its flash
// plays).
class CannonEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* ModelPath = "Model";
    static constexpr const char* ShootStartPath = "ShootStart";
    static constexpr const char* VfxStartPath = "VfxStart";
    static constexpr const char* FireTrigger = "Fire";
    static constexpr const char* RotateTweenId = "CannonEntityWorldView.RotateToTarget";
    static constexpr double TurnSeconds = 0.05;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // The state machine of the firing; none leaves the firing silent.
    void SetAnimator(platform::engine::animation::Animator* animator) { animator_ = animator; }
    void StartFireAnimation();
    // Fires and turns; ends when the turn does, canceled with the token or when the view goes.
    platform::task::Task<> RotateToTarget(platform::engine::Vector3 target,
                                          platform::task::CancellationToken cancellation);
    platform::engine::Transform* BarrelShootStartPoint() const;
    platform::engine::Transform* VfxStartPoint() const;
    bool IsTurning() const { return turn_.IsActive(); }

protected:
    void OnDestroy() override;

private:
    platform::engine::animation::Animator* animator_ = nullptr;
    platform::engine::tween::Tween turn_;
};

}  // namespace tobrins::field::view
