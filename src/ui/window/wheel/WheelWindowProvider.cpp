/*
 * Builds the wheel window's widgets in code, draws the spin panel from a WheelPanelState and plays
 * the reward animation. Build lays out a tree of named objects, and the getters find them by path,
 * so a renamed child has to change in both places. Awake creates the animator, Initialize connects
 * the buttons and the animator's events and so comes after it, and Update steps the animator every
 * frame. ShowReward sets a trigger, Update shows or hides the reward by the animator's state, and
 * the end is sent out once as a stream signal. Clicks on the free and ad buttons leave through one
 * shared stream.
 */
#include "ui/window/wheel/WheelWindowProvider.h"

#include <cmath>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"
#include "ui/window/wheel/WheelAnimationReward.h"
#include "ui/window/wheel/WheelContainerProvider.h"

namespace tobrins::ui::window::wheel {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

constexpr float WheelWindowHeaderHeight = 160.0f;
// The resource bar stays over the window's top edge: the header keeps below it.
constexpr float WheelWindowResourceBarHeight = 110.0f;

// Text and locale sit on the same object, and the token is set at once, so a label has its wording
// before the first panel update. The locale is returned for callers that want to change it later.
tobrins::common::UILocale& WheelWindowLabel(GameObject& parent, const char* name,
                                            platform::ui::Vector2 position, platform::ui::Vector2 size,
                                            float fontSize, const char* token) {
    GameObject& object = common::parts::Child(parent, name, position, size);
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    auto& locale = object.AddComponent<tobrins::common::UILocale>();
    locale.SetNewToken(token);
    return locale;
}

GameObject& WheelWindowButton(GameObject& parent, const char* name, const char* token) {
    // The three spin buttons share this position and size, and UpdateView keeps no more than one
    // of them visible.
    GameObject& object = common::parts::Child(parent, name, {0.0f, 70.0f}, {600.0f, 160.0f});
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetTargetGraphic(&image);
    // The child's name is part of the path "Panel/AdsButton/Label", through which UpdateView swaps
    // the ad button's wording.
    WheelWindowLabel(object, "Label", {0.0f, 0.0f}, {560.0f, 120.0f}, 56.0f, token);
    return object;
}

// Gives null both when the path is missing and when the object has no button, so callers test
// once.
platform::ui::Button* WheelWindowButtonAt(GameObject& root, const char* path) {
    GameObject* object = root.FindChild(path);
    return object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
}

tobrins::common::UILocale* WheelWindowLocaleAt(GameObject& root, const char* path) {
    GameObject* object = root.FindChild(path);
    return object != nullptr ? object->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void WheelWindowSetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Two states drive the reward: idle by default, and the show state, entered from any state by its
// trigger. The show state is left only by the other trigger and not by the end of its clip, so the
// reward stays on screen after the animation until the player spins again.
platform::engine::animation::AnimatorController WheelRewardController() {
    namespace animation = platform::engine::animation;
    animation::AnimatorController controller;
    controller.name = "WheelReward";
    controller.AddTrigger(WheelWindowProvider::ShowRewardTrigger);
    controller.AddTrigger(WheelWindowProvider::ShowWheelAfterRewardTrigger);
    // The clip has the same name as the state that plays it, and its length sets when Update sees
    // a normalized time of 1.
    controller.AddClip(
        {WheelWindowProvider::ShowRewardState, WheelWindowProvider::ShowRewardSeconds, false, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({WheelWindowProvider::IdleState, "", 1.0, {}, {}});
    animation::AnimatorState show{
        WheelWindowProvider::ShowRewardState, WheelWindowProvider::ShowRewardState, 1.0, {}, {}};
    show.transitions.push_back(
        {WheelWindowProvider::IdleState,
         {{animation::ConditionMode::If, WheelWindowProvider::ShowWheelAfterRewardTrigger, 0.0f}},
         false,
         1.0,
         false});
    layer.states.push_back(std::move(show));
    layer.anyStateTransitions.push_back(
        {WheelWindowProvider::ShowRewardState,
         {{animation::ConditionMode::If, WheelWindowProvider::ShowRewardTrigger, 0.0f}},
         false,
         1.0,
         true});
    layer.defaultState = WheelWindowProvider::IdleState;
    return controller;
}

}  // namespace

void WheelWindowProvider::Build(GameObject& root) {
    RectTransform::Of(root).StretchToParent();
    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>();

    // Hung from the top edge: the offset is -110 - 160 / 2 = -190, so a centred header has its
    // upper edge at -110, just under the resource bar.
    GameObject& header = common::parts::ChildAt(
        root, "Header", {0.5f, 1.0f}, {0.0f, -WheelWindowResourceBarHeight - WheelWindowHeaderHeight / 2.0f},
        {1040.0f, WheelWindowHeaderHeight});
    WheelWindowLabel(header, "Title", {0.0f, 0.0f}, {700.0f, 90.0f}, 60.0f, TitleToken);
    GameObject& close = common::parts::Child(header, "CloseButton", {450.0f, 0.0f}, {110.0f, 110.0f});
    auto& closeImage = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&closeImage);

    // Wheel and EmitterOrigin look for "Wheel" and "Reward" directly under this root.
    WheelContainerProvider::Build(root);
    WheelAnimationReward::Build(root);

    GameObject& panel =
        common::parts::ChildAt(root, "Panel", {0.5f, 0.0f}, {0.0f, 330.0f}, {1000.0f, 420.0f});
    WheelWindowButton(panel, "FreeButton", "WheelSpinButtonFree");
    WheelWindowButton(panel, "AdsButton", "WheelSpinButtonAd");
    // This button only tells the player that no spin can be taken now. It is not interactable, and
    // Initialize does not subscribe to it.
    WheelWindowButton(panel, "NotReadyButton", "WheelSpinButtonNotReady")
        .GetComponent<platform::ui::Button>()
        ->SetInteractable(false);
    // Placed at the buttons' height because it takes their place while an ad spin is left but no
    // video is ready.
    WheelWindowLabel(panel, "AdNotLoaded", {0.0f, 70.0f}, {700.0f, 120.0f}, 52.0f, "WheelAdNotLoaded");
    GameObject& info = common::parts::Child(panel, "AdsInfo", {0.0f, -110.0f}, {1000.0f, 140.0f});
    WheelWindowLabel(info, "Counter", {0.0f, 35.0f}, {900.0f, 60.0f}, 42.0f, AdsCounterToken);
    WheelWindowLabel(info, "Timer", {0.0f, -35.0f}, {900.0f, 60.0f}, 42.0f, AdsTimerToken);
    root.AddComponent<WheelWindowProvider>();
}

// Constructor and destructor are defined here, where Animator is a complete type, as destroying
// the owned animator requires.
WheelWindowProvider::WheelWindowProvider() = default;
WheelWindowProvider::~WheelWindowProvider() = default;

void WheelWindowProvider::Awake() {
    BaseWindow::Awake();
    rewardAnimation_ =
        std::make_unique<platform::engine::animation::Animator>(WheelRewardController(), nullptr);
}

void WheelWindowProvider::Initialize() {
    // A second call returns here; without this, one click would send two spin signals.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // Both buttons lead to the same handler. Which kind of spin it becomes is decided by the
    // listener from the current counts, not by the button.
    for (platform::ui::Button* button : {FreeButton(), AdsButton()}) {
        if (button != nullptr) {
            Disposable().Add(
                button->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnSpinClick(); }));
        }
    }
    if (rewardAnimation_ != nullptr) {
        animationEvent_.SetEvent(*rewardAnimation_);
    }
}

void WheelWindowProvider::Update() {
    if (rewardAnimation_ == nullptr) {
        return;
    }
    // The animator is stepped by hand with the frame's time, and its state is read after the step,
    // so a trigger set since the last frame can already take effect in this one.
    rewardAnimation_->Update(platform::time::FrameClock::Current().DeltaTime());
    const platform::engine::animation::AnimatorStateInfo state =
        rewardAnimation_->GetCurrentAnimatorStateInfo(0);
    const bool showing = state.IsName(ShowRewardState);
    // Runs even when no reward is awaited, so the wheel's objects come back once the show state is
    // left.
    ShowRewardView(showing);
    if (!rewardPlaying_) {
        return;
    }
    if (showing) {
        // Remembers that the show state was reached, so that leaving it later can be told from not
        // having entered it yet.
        rewardEntered_ = true;
    }
    // The animation has ended at the end of its clip, when it was put away, or at once when the
    // animator has no reward state.
    const bool ended = (showing && state.normalizedTime >= 1.0) ||
                       (!showing && (rewardEntered_ || !rewardAnimation_->IsTriggerSet(ShowRewardTrigger)));
    if (ended) {
        // Cleared before the signal, so it is sent once for a reward, and a listener that starts
        // another reward from it does not have its flag overwritten.
        rewardPlaying_ = false;
        rewardAnimationEnded_.OnNext(platform::reactive::Unit{});
    }
}

// Swaps the reward and the wheel's segments, so one is hidden whenever the other is shown. A
// missing part is skipped.
void WheelWindowProvider::ShowRewardView(bool shown) const {
    if (WheelAnimationReward* reward = EmitterOrigin()) {
        WheelWindowSetShown(&reward->Owner(), shown);
    }
    // The wheel's segments stay under the reward; its texts would show through.
    if (GameObject* objects = Owner().FindChild("Wheel/Rotor/Objects")) {
        objects->SetActive(!shown);
    }
}

// Draws everything from the given state and nothing from earlier calls, so repeated calls with the
// same state give the same panel.
void WheelWindowProvider::UpdateView(const WheelPanelState& state) {
    panel_ = state;
    const bool busy = state.IsBusy;
    const bool hasFree = state.HasFree;
    const auto shown = [](platform::ui::Button* button, bool visible) {
        if (button != nullptr) {
            button->Owner().SetActive(visible);
        }
    };
    // The three buttons and the "ad not loaded" text exclude each other, and one of them fits
    // every state. Not busy, no free spin and 2 ad spins shows the ad button if the ad is ready
    // and the text if not; with 0 ad spins the not-ready button appears, and a running spin shows
    // it whatever the counts are.
    shown(AdsButton(), state.AdsCount > 0 && state.AdReady && !busy && !hasFree);
    shown(FreeButton(), !busy && hasFree);
    shown(NotReadyButton(), busy || (state.AdsCount < 1 && !hasFree));
    WheelWindowSetShown(AdNotLoaded(), state.AdsCount > 0 && !state.AdReady && !busy && !hasFree);
    if (platform::ui::Button* close = CloseButton()) {
        // The window cannot be closed by this button during a spin; it works again with the update
        // that follows the spin's end.
        close->SetInteractable(!busy);
    }
    WheelWindowSetShown(AdsInfoRoot(), !hasFree);
    if (tobrins::common::UILocale* counter = AdsSpinCounterText()) {
        // The locale text gets the pair as one ready-made string, for example "2/5".
        counter->SetParams({tobrins::common::LocaleArgument(std::to_string(state.AdsCount) + "/" +
                                                            std::to_string(state.MaxAdsCount))});
    }
    if (tobrins::common::UILocale* timer = AdsSpinTimerText()) {
        // The timer makes sense only below the maximum: at 2 of 5 it counts down to the next ad
        // spin, at 5 of 5 it is hidden. A negative time left is shown as 0.
        const bool refilling = state.AdsCount < state.MaxAdsCount;
        timer->Owner().SetActive(refilling);
        if (refilling) {
            const auto seconds =
                static_cast<std::int64_t>(std::ceil(static_cast<double>(state.RefillTime.count())));
            timer->SetAliquotTimeWithWords(seconds < 0 ? 0 : seconds, 2);
        }
    }
    if (tobrins::common::UILocale* label = AdsButtonLocale();
        label != nullptr && !state.AdsButtonToken.empty()) {
        label->SetNewToken(state.AdsButtonToken);
    }
}

void WheelWindowProvider::ShowReward(const WheelAnimationRewardData& data) {
    if (WheelAnimationReward* reward = EmitterOrigin()) {
        // The content is set before the trigger, so the reward does not appear with the data of
        // the previous spin.
        reward->SetData(data);
    }
    rewardPlaying_ = true;
    // Reset for each reward. If it were still true from the last one, Update would take the frames
    // before the show state is entered for the end of the animation.
    rewardEntered_ = false;
    if (rewardAnimation_ != nullptr) {
        rewardAnimation_->SetTrigger(ShowRewardTrigger);
    }
}

void WheelWindowProvider::OnSpinClick() {
    // The trigger is set only while the reward is showing. In the idle state no transition uses
    // it, so it could stay set and put away the next reward as soon as it appeared.
    if (rewardAnimation_ != nullptr &&
        rewardAnimation_->GetCurrentAnimatorStateInfo(0).IsName(ShowRewardState)) {
        rewardAnimation_->SetTrigger(ShowWheelAfterRewardTrigger);
    }
    spinClick_.OnNext(platform::reactive::Unit{});
}

// Null when the child or its component is missing; the controller then ends a paid spin without
// turning anything.
WheelContainerProvider* WheelWindowProvider::Wheel() const {
    GameObject* wheel = Owner().FindChild("Wheel");
    return wheel != nullptr ? wheel->GetComponent<WheelContainerProvider>() : nullptr;
}

WheelAnimationReward* WheelWindowProvider::EmitterOrigin() const {
    GameObject* reward = Owner().FindChild("Reward");
    return reward != nullptr ? reward->GetComponent<WheelAnimationReward>() : nullptr;
}

platform::ui::Button* WheelWindowProvider::FreeButton() const {
    return WheelWindowButtonAt(Owner(), "Panel/FreeButton");
}

platform::ui::Button* WheelWindowProvider::AdsButton() const {
    return WheelWindowButtonAt(Owner(), "Panel/AdsButton");
}

platform::ui::Button* WheelWindowProvider::NotReadyButton() const {
    return WheelWindowButtonAt(Owner(), "Panel/NotReadyButton");
}

platform::ui::Button* WheelWindowProvider::CloseButton() const {
    return WheelWindowButtonAt(Owner(), "Header/CloseButton");
}

GameObject* WheelWindowProvider::AdNotLoaded() const {
    return Owner().FindChild("Panel/AdNotLoaded");
}

GameObject* WheelWindowProvider::AdsInfoRoot() const {
    return Owner().FindChild("Panel/AdsInfo");
}

tobrins::common::UILocale* WheelWindowProvider::AdsSpinCounterText() const {
    return WheelWindowLocaleAt(Owner(), "Panel/AdsInfo/Counter");
}

tobrins::common::UILocale* WheelWindowProvider::AdsSpinTimerText() const {
    return WheelWindowLocaleAt(Owner(), "Panel/AdsInfo/Timer");
}

tobrins::common::UILocale* WheelWindowProvider::AdsButtonLocale() const {
    return WheelWindowLocaleAt(Owner(), "Panel/AdsButton/Label");
}

bool WheelWindowProvider::IsAdsButtonVisible() const {
    const platform::ui::Button* ads = AdsButton();
    // Reads the button's own active flag, the one UpdateView sets, so a hidden parent does not
    // change the answer.
    return ads != nullptr && ads->Owner().ActiveSelf();
}

}  // namespace tobrins::ui::window::wheel
