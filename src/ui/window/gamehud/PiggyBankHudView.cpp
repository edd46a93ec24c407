/*
 * Runs the piggy-bank button from two sides: records arrive through SetValue and SetState, and
 * gem-flight events arrive through the proxy that SetValue hands this view to. Both end in plays
 * on one three-layer animator and in switching the bubble and label objects on or off. OnCreate
 * finds the parts and builds the animator, so the public entry points call EnsureCreated first.
 * Three flags steer the rest: one for destruction, one for a running bubble show and one for the
 * breaking animation, which holds back label updates.
 */
#include "ui/window/gamehud/PiggyBankHudView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"
#include "platform/ui/Image.h"
#include "platform/world/ParticleSystem.h"
#include "ui/common/ProxyTarget.h"
#include "ui/window/gamehud/HudButtonParts.h"
#include "ui/window/gamehud/PiggyBankBubbleShowAnimationEndTrigger.h"
#include "ui/window/gamehud/PiggyBankHudAnimatorWrapper.h"
#include "ui/window/gamehud/PiggyBankHudViewProxy.h"

namespace tobrins::ui::window::gamehud {

namespace piggybankhudview {

using Type = PiggyBankHudAnimatorWrapper::AnimationType;
using meta::piggybank::PiggyBankState;

// Speed high enough to reach the end of any state within one frame: the resting look at once.
constexpr float kInstantSpeed = 999.0f;
// How long the breaking animation keeps the label blocked before hiding it.
constexpr double kBreakingSeconds = 1.0;

// With a next state, the state gets one transition leading there; without one it has no way out of
// its own and holds until something else is played.
platform::engine::animation::AnimatorState State(const char* name, const char* clip = "",
                                                 const char* next = nullptr) {
    platform::engine::animation::AnimatorState state;
    state.name = name;
    state.clip = clip;
    if (next != nullptr) {
        state.transitions.push_back({next, {}, true, 1.0, false});
    }
    return state;
}

}  // namespace piggybankhudview

platform::engine::animation::AnimatorController PiggyBankHudView::DefaultAnimator() {
    using piggybankhudview::State;
    // The layers are added as Button, Bubble, TextFull, matching AnimationLayer 0, 1 and 2, and
    // the state names must equal the wrapper's stateName entries, since plays go by hash and
    // index.
    platform::engine::animation::AnimatorController controller;
    controller.name = "PiggyBankHud";
    for (const char* clip : {"GetRubies", "SendRubies", "Show", "Hide", "Attention"}) {
        controller.AddClip({clip, 0.5, false, {}});
    }
    auto& button = controller.AddLayer("Button");
    button.defaultState = "Normal";
    // ButtonGetRubies falls back to Normal but ButtonGetRubiesFull goes on to ButtonFull, so a
    // bank that has just filled keeps its full look after the landing animation.
    button.states = {State("Normal"), State("ButtonGetRubies", "GetRubies", "Normal"),
                     State("ButtonSendRubies", "SendRubies", "Normal"), State("ButtonFull"),
                     State("ButtonGetRubiesFull", "GetRubies", "ButtonFull")};
    auto& bubble = controller.AddLayer("Bubble");
    bubble.defaultState = "BubbleHide";
    auto show = State("BubbleShow", "Show", "BubbleNormal");
    // The trigger is attached before the state is moved into the layer; without it
    // BubbleShowAnimationEndStream finds nothing and the in-progress flag is not cleared by the
    // show's end.
    show.AddBehaviour<PiggyBankBubbleShowAnimationEndTrigger>();
    bubble.states = {State("BubbleHide", "Hide"), std::move(show), State("BubbleNormal")};
    auto& text = controller.AddLayer("TextFull");
    text.defaultState = "TextFullHide";
    text.states = {State("TextFullHide", "Hide"), State("TextFullNormal"),
                   State("TextFullAttention", "Attention", "TextFullNormal"),
                   State("TextFullShow", "Show", "TextFullNormal")};
    return controller;
}

PiggyBankHudView::PiggyBankHudView() : PiggyBankHudView(DefaultAnimator()) {}

PiggyBankHudView::PiggyBankHudView(platform::engine::animation::AnimatorController animator)
    : controller_(std::move(animator)) {}

// Only the base parts and the controller are copied. The animator, the wrapper, the part
// references and the flags belong to one instance, so the copy starts in Locked and builds its own
// in OnCreate.
PiggyBankHudView::PiggyBankHudView(const PiggyBankHudView& other)
    : HudButtonBase(other), IHudButton(other), controller_(other.controller_) {}

// Defined here because the unique_ptr members need the complete animator and wrapper types, which
// the header only declares.
PiggyBankHudView::~PiggyBankHudView() = default;

std::unique_ptr<platform::engine::Behaviour> PiggyBankHudView::Clone() const {
    return std::unique_ptr<PiggyBankHudView>(new PiggyBankHudView(*this));
}

PiggyBankHudView& PiggyBankHudView::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::Node(root, "EmitterTarget", {10.0f, 10.0f});
    hudparts::ImageNode(root, "Bubble", {140.0f, 70.0f}).Owner().SetActive(false);
    hudparts::ImageNode(root, "TextFull", {120.0f, 40.0f}).Owner().SetActive(false);
    hudparts::Node(root, "GemsParticles").AddComponent<platform::world::ParticleSystem>(1.0);
    platform::engine::GameObject& canBuy = hudparts::Node(root, "CanBuyParticles");
    auto& glow = hudparts::Node(canBuy, "Glow").AddComponent<platform::world::ParticleSystem>();
    glow.SetLooping(true);
    return root.AddComponent<PiggyBankHudView>();
}

void PiggyBankHudView::OnCreate() {
    HudButtonBase::OnCreate();
    emitterTarget_ = common::parts::ObjectAt(Owner(), "EmitterTarget");
    bubbleObject_ = common::parts::ObjectAt(Owner(), "Bubble");
    textFullObject_ = common::parts::ObjectAt(Owner(), "TextFull");
    gemsParticles_ = common::parts::ComponentAt<platform::world::ParticleSystem>(Owner(), "GemsParticles");
    // Emptied first, so a second run of OnCreate would not list an effect twice.
    canBuyPiggyBankParticles_.clear();
    if (auto* canBuy = Owner().FindChild("CanBuyParticles")) {
        for (auto* effect : canBuy->GetComponentsInChildren<platform::world::ParticleSystem>(true)) {
            canBuyPiggyBankParticles_.emplace_back(effect);
        }
    }

    // The wrapper keeps a raw pointer to this animator, so the animator is made first; as the
    // earlier declared member it is also destroyed after the wrapper.
    animator_ = std::make_unique<platform::engine::animation::Animator>(controller_);
    animatorWrapper_ = std::make_unique<PiggyBankHudAnimatorWrapper>(animator_.get());
    bubbleShowAnimationInProgress_ = false;
    if (auto ended = animatorWrapper_->BubbleShowAnimationEndStream()) {
        // The callback captures this, so the subscription is tied to the view's lifetime.
        ended->Subscribe([this] { bubbleShowAnimationInProgress_ = false; }).AddTo(*this);
    }
    // Brings each layer to its resting state at once, so the button does not appear in the middle
    // of a hide animation.
    animatorWrapper_->PlayAnimation(piggybankhudview::Type::ButtonNormal, piggybankhudview::kInstantSpeed, true);
    animatorWrapper_->PlayAnimation(piggybankhudview::Type::BubbleHide, piggybankhudview::kInstantSpeed, true);
    animatorWrapper_->PlayAnimation(piggybankhudview::Type::TextFullHide, piggybankhudview::kInstantSpeed, true);
    PlayCanBuyParticles(false);
}

void PiggyBankHudView::OnDestroy() {
    // Set before the base teardown, so the proxy already counts the view as disposed and late
    // calls return early.
    isDestroyed_ = true;
    if (animatorWrapper_ != nullptr) {
        animatorWrapper_->Dispose();
    }
    HudButtonBase::OnDestroy();
}

void PiggyBankHudView::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    // The landing point is looked up in OnCreate, which is why EnsureCreated has to run before
    // this.
    if (value.Emitter != nullptr) {
        value.Emitter->SetEmitterTargetTransform(EmitterTargetObject());
    }
    if (value.Proxy != nullptr) {
        value.Proxy->SetValue(this);
    }
    SetState(value.State);
}

// CollectingButCanBuy runs the effects with the label hidden, Filled runs them and shows the
// label, and other states turn both off.
void PiggyBankHudView::SetState(meta::piggybank::PiggyBankState state) {
    EnsureCreated();
    state_ = state;
    PlayCanBuyParticles(state == piggybankhudview::PiggyBankState::CollectingButCanBuy ||
                        state == piggybankhudview::PiggyBankState::Filled);
    UpdateTextFull();
}

void PiggyBankHudView::UpdateTextFull() {
    // The breaking animation hides the label itself when it ends.
    if (isAnimationBreakingInProgress_) {
        return;
    }
    const bool filled = state_ == piggybankhudview::PiggyBankState::Filled;
    // The label is switched on before its animation is asked for; the play is not forced, unlike
    // the one for a landing gem.
    common::parts::SetActive(textFullObject_, filled);
    if (filled && animatorWrapper_ != nullptr) {
        animatorWrapper_->PlayAnimation(piggybankhudview::Type::TextFullAttention, 1.0f, false);
    }
}

void PiggyBankHudView::PlayCanBuyParticles(bool play) {
    if (isDestroyed_) {
        return;
    }
    for (const auto& effect : canBuyPiggyBankParticles_) {
        if (auto* particles = effect.Get()) {
            if (play) {
                particles->Play();
            } else {
                particles->Stop();
            }
        }
    }
}

// A flight starting while the bubble is still opening skips the rest of the show and jumps to the
// open bubble; otherwise the bubble is left alone.
void PiggyBankHudView::OnGemsFlyStartDo() {
    EnsureCreated();
    if (!isDestroyed_ && bubbleShowAnimationInProgress_) {
        animatorWrapper_->PlayAnimation(piggybankhudview::Type::BubbleNormal, 1.0f, true);
    }
}

// With isFilled true and no show running, the button plays ButtonGetRubiesFull, the gem effect
// restarts, the state becomes Filled and the bubble opens with BubbleShow. With false, the button
// plays ButtonGetRubies, the bubble is switched off and state_ stays as it was.
void PiggyBankHudView::OnFirstGemFlyEndDo(bool isFilled) {
    EnsureCreated();
    if (isDestroyed_) {
        return;
    }
    animatorWrapper_->PlayAnimation(
        isFilled ? piggybankhudview::Type::ButtonGetRubiesFull : piggybankhudview::Type::ButtonGetRubies, 1.0f, true);
    if (isFilled) {
        if (auto* gems = gemsParticles_.Get()) {
            // Stopped first so that an effect still running from an earlier landing begins again.
            gems->Stop();
            gems->Play();
        }
        animatorWrapper_->PlayAnimation(piggybankhudview::Type::TextFullAttention, 1.0f, true);
        SetState(piggybankhudview::PiggyBankState::Filled);
    }
    common::parts::SetActive(bubbleObject_, isFilled);
    if (isFilled) {
        animatorWrapper_->PlayAnimation(bubbleShowAnimationInProgress_ ? piggybankhudview::Type::BubbleNormal
                                                                       : piggybankhudview::Type::BubbleShow,
                                        1.0f, true);
        bubbleShowAnimationInProgress_ = true;
    } else {
        // The bubble is off now, so the next filling landing starts with BubbleShow and not with
        // BubbleNormal.
        bubbleShowAnimationInProgress_ = false;
    }
}

platform::task::Task<> PiggyBankHudView::PlayBrokePiggyBankAnimations() {
    EnsureCreated();
    if (isDestroyed_) {
        co_return;
    }
    // While this is set, SetState still changes state_ and the can-buy effects but leaves the
    // label alone.
    isAnimationBreakingInProgress_ = true;
    animatorWrapper_->PlayAnimation(piggybankhudview::Type::ButtonGetRubies, 1.0f, true);
    // Ends canceled, before the view goes, when the view is destroyed during the wait.
    co_await platform::task::Delay(piggybankhudview::kBreakingSeconds, platform::task::DelayType::DeltaTime,
                                   GetCancellationTokenOnDestroy());
    if (isDestroyed_) {
        co_return;
    }
    animatorWrapper_->PlayAnimation(piggybankhudview::Type::TextFullHide, 1.0f, true);
    common::parts::SetActive(textFullObject_, false);
    // Cleared after the label is off, which then stays hidden until a SetState with Filled shows
    // it again.
    isAnimationBreakingInProgress_ = false;
}

}  // namespace tobrins::ui::window::gamehud
