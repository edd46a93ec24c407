#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "meta/piggybank/PiggyBankState.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/IHudButton.h"

namespace tobrins::platform::engine::animation {
class Animator;
}
namespace tobrins::platform::world {
class ParticleSystem;
}
namespace tobrins::ui::common {
class ProxyTarget;
}

namespace tobrins::ui::window::gamehud {

class PiggyBankHudAnimatorWrapper;
class PiggyBankHudViewProxy;
struct PiggyBankHudViewData;

// The piggy bank's side button: shows the bank's state (the can-buy effects, the full label) and
// plays what the gem flights ask of it through the scene's PiggyBankHudViewProxy: gems landing,
// the bank filling up with its bubble, the bank breaking when bought.
//
// Parts, by path under its object: "EmitterTarget" (where flying gems land), "Bubble", "TextFull",
// "GemsParticles" (an effect) and "CanBuyParticles" (the effects under it run while the bank can be
// bought). The animations run on an animator of its controller with the layers "Button", "Bubble"
// and "TextFull" and the states of PiggyBankHudAnimatorWrapper.
class PiggyBankHudView : public HudButtonBase, public IHudButton<PiggyBankHudViewData> {
public:
    using ViewData = PiggyBankHudViewData;

    PiggyBankHudView();
    explicit PiggyBankHudView(platform::engine::animation::AnimatorController animator);
    ~PiggyBankHudView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static PiggyBankHudView& Build(platform::engine::GameObject& parent, const char* name);
    // The twelve states on their three layers, the bubble's show state carrying its end trigger.
    static platform::engine::animation::AnimatorController DefaultAnimator();

    void SetValue(const ViewData& value) override;
    void SetState(meta::piggybank::PiggyBankState state);
    // Fire and forget: the label's updates stay blocked until the animation ends.
    platform::task::Task<> PlayBrokePiggyBankAnimations();
    void OnGemsFlyStartDo();
    void OnFirstGemFlyEndDo(bool isFilled);

    bool IsDestroyed() const { return isDestroyed_; }
    meta::piggybank::PiggyBankState State() const { return state_; }
    bool BubbleShowAnimationInProgress() const { return bubbleShowAnimationInProgress_; }
    bool IsAnimationBreakingInProgress() const { return isAnimationBreakingInProgress_; }
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

    platform::engine::GameObject* BubbleObject() const { return bubbleObject_.lock().get(); }
    platform::engine::GameObject* TextFullObject() const { return textFullObject_.lock().get(); }
    platform::engine::GameObject* EmitterTargetObject() const { return emitterTarget_.lock().get(); }
    const std::vector<platform::ui::ComponentRef<platform::world::ParticleSystem>>& CanBuyParticles() const {
        return canBuyPiggyBankParticles_;
    }
    platform::world::ParticleSystem* GemsParticles() const { return gemsParticles_.Get(); }

protected:
    PiggyBankHudView(const PiggyBankHudView& other);
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayCanBuyParticles(bool play);
    void UpdateTextFull();

    platform::engine::animation::AnimatorController controller_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    std::unique_ptr<PiggyBankHudAnimatorWrapper> animatorWrapper_;
    meta::piggybank::PiggyBankState state_ = meta::piggybank::PiggyBankState::Locked;
    bool isDestroyed_ = false;
    bool bubbleShowAnimationInProgress_ = false;
    bool isAnimationBreakingInProgress_ = false;

    std::weak_ptr<platform::engine::GameObject> emitterTarget_;
    std::weak_ptr<platform::engine::GameObject> bubbleObject_;
    std::weak_ptr<platform::engine::GameObject> textFullObject_;
    platform::ui::ComponentRef<platform::world::ParticleSystem> gemsParticles_;
    std::vector<platform::ui::ComponentRef<platform::world::ParticleSystem>> canBuyPiggyBankParticles_;
};

// The piggy-bank button's record.
struct PiggyBankHudViewData {
    // Where a click is reported.
    UnitObserver Clicked;
    // The piggy bank's fly-to target, pointed at the button's landing point.
    ui::common::ProxyTarget* Emitter = nullptr;
    // The scene's proxy, which the button takes over.
    PiggyBankHudViewProxy* Proxy = nullptr;
    meta::piggybank::PiggyBankState State = meta::piggybank::PiggyBankState::Locked;

    friend bool operator==(const PiggyBankHudViewData&, const PiggyBankHudViewData&) = default;
};

}  // namespace tobrins::ui::window::gamehud
