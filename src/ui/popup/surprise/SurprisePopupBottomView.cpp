/*
 * Drives the bottom panel through two separate inputs. SetValue picks the active buttons and their
 * texts from the price of the next box, while SetState picks which of two overlapping groups, the
 * hint or the buttons, is faded in. Build creates the tree and Awake binds it by the same names;
 * both setters use the bound parts unchecked, so they must come after Awake. All fades run in the
 * one sequence fades_, which each change of state replaces.
 */
#include "ui/popup/surprise/SurprisePopupBottomView.h"

#include <string>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Merge.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::surprise {

namespace surprise_bottom_view_detail {

namespace parts = window::portrait::parts;
using platform::engine::GameObject;

constexpr const char* kBottomViewName = "SurprisePopupBottomView";

// The label is smaller than its button: 520 by 100 against 490 by 84 leaves 30 units of width and
// 16 of height as margin.
void SurpriseButton(GameObject& parent, const char* name, platform::ui::Vector2 position, const char* token) {
    GameObject& button = parts::Part(parent, name, position, {520.0f, 100.0f});
    parts::ButtonOn(button);
    parts::Label(parts::Part(button, "Label", {0.0f, 0.0f}, {490.0f, 84.0f}), token);
}

// Both functions capture the group by reference, so a tween made from them must not outlive it.
// The link set in SetState and the kill in OnDestroy see to that.
platform::engine::tween::TweenTarget<float> AlphaOf(platform::ui::CanvasGroup& group) {
    return {[&group] { return group.Alpha(); }, [&group](const float& value) { group.SetAlpha(value); }};
}

}  // namespace surprise_bottom_view_detail

using VisualState = SurprisePopupBottomView::VisualState;

SurprisePopupBottomView& SurprisePopupBottomView::Build(platform::engine::GameObject& parent) {
    namespace detail = surprise_bottom_view_detail;
    namespace parts = detail::parts;
    platform::engine::GameObject& panel =
        parts::Part(parent, "BottomPanel", {0.0f, -520.0f}, {640.0f, 250.0f});
    platform::engine::GameObject& hint = parts::Part(panel, "Hint", {0.0f, 0.0f}, {620.0f, 90.0f});
    parts::Label(hint, "SurpriseWindow_Hint");
    hint.AddComponent<platform::ui::CanvasGroup>();
    // Lies at the same point as the hint, so only one of the two groups should be visible at a
    // time.
    platform::engine::GameObject& buttons = parts::Part(panel, "Buttons", {0.0f, 0.0f}, {640.0f, 250.0f});
    buttons.AddComponent<platform::ui::CanvasGroup>();
    // Three buttons share the upper place and two the lower one; SetValue activates at most one
    // above and exactly one below. The rows are 124 apart and the buttons 100 high, which leaves a
    // gap of 24.
    detail::SurpriseButton(buttons, "NextRewardButton", {0.0f, 62.0f}, kAdsPriceToken);
    detail::SurpriseButton(buttons, "NotEnoughGemsButton", {0.0f, 62.0f}, kRubyPriceToken);
    detail::SurpriseButton(buttons, "AdNotLoadedButton", {0.0f, 62.0f}, "SurpriseWindow_AdNotLoaded");
    detail::SurpriseButton(buttons, "TakeRewardsButton", {0.0f, -62.0f}, "SurpriseWindow_TakeRewards");
    detail::SurpriseButton(buttons, "ContinueButton", {0.0f, -62.0f}, "SurpriseWindow_Continue");
    return panel.AddComponent<SurprisePopupBottomView>();
}

void SurprisePopupBottomView::Awake() {
    const platform::engine::ViewBinder binder(Owner(), surprise_bottom_view_detail::kBottomViewName);
    hint_.Reset(&binder.Component<platform::ui::CanvasGroup>("Hint"));
    buttons_.Reset(&binder.Component<platform::ui::CanvasGroup>("Buttons"));
    nextReward_.Reset(&binder.Component<platform::ui::Button>("Buttons/NextRewardButton"));
    notEnoughGems_.Reset(&binder.Component<platform::ui::Button>("Buttons/NotEnoughGemsButton"));
    adNotLoaded_.Reset(&binder.Component<platform::ui::Button>("Buttons/AdNotLoadedButton"));
    takeRewards_.Reset(&binder.Component<platform::ui::Button>("Buttons/TakeRewardsButton"));
    continue_.Reset(&binder.Component<platform::ui::Button>("Buttons/ContinueButton"));
    nextRewardText_.Reset(&binder.Component<tobrins::common::UILocale>("Buttons/NextRewardButton/Label"));
    notEnoughGemsText_.Reset(
        &binder.Component<tobrins::common::UILocale>("Buttons/NotEnoughGemsButton/Label"));
    // Has to match the initial Hidden of state_: SetState(Hidden) returns early on a new view and
    // would not hide anything. The hint stays closed to taps from here on, as SetState reopens
    // only the buttons.
    for (platform::ui::CanvasGroup* group : {hint_.Get(), buttons_.Get()}) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void SurprisePopupBottomView::OnDestroy() {
    fades_.Kill();
}

// Switches the whole upper row off first, so each case below turns on only what it needs and
// nothing remains from the previous value. A free box leaves that row empty. Visibility of the
// group as a whole is left to SetState.
void SurprisePopupBottomView::SetValue(const ViewData& value) {
    for (platform::ui::Button* button : {adNotLoaded_.Get(), notEnoughGems_.Get(), nextReward_.Get()}) {
        button->Owner().SetActive(false);
    }
    takeRewards_->Owner().SetActive(value.OpeningData.has_value());
    continue_->Owner().SetActive(!value.OpeningData.has_value());
    if (!value.OpeningData) {
        return;
    }
    const meta::SurpriseOpeningData& opening = *value.OpeningData;
    switch (opening.Type) {
        case meta::SurpriseOpeningType::Free:
            break;
        case meta::SurpriseOpeningType::Gems: {
            // An exact match is enough: 50 gems buy a box priced 50, while 49 show the not-enough
            // button.
            const bool affordable = value.Gems >= opening.Value;
            nextReward_->Owner().SetActive(affordable);
            notEnoughGems_->Owner().SetActive(!affordable);
            const std::string price = tobrins::common::BigIntExtensions::ToReadable(opening.Value);
            // Both labels get the same price, whichever is showing. The token is set again because
            // an ad-priced box may have changed it on the next-reward label.
            for (tobrins::common::UILocale* text : {nextRewardText_.Get(), notEnoughGemsText_.Get()}) {
                text->SetNewToken(kRubyPriceToken);
                text->SetParams({price});
            }
            break;
        }
        case meta::SurpriseOpeningType::Ads:
            nextReward_->Owner().SetActive(value.IsAdLoaded);
            adNotLoaded_->Owner().SetActive(!value.IsAdLoaded);
            nextRewardText_->SetNewToken(kAdsPriceToken);
            break;
        // An unknown type is logged and leaves the upper row empty; the take-rewards button is
        // already on, so the player can still finish.
        default:
            platform::log::Logger::Error("Unexpected opening type provided {}",
                                         static_cast<std::int32_t>(opening.Type));
            break;
    }
}

// Asking for the current state returns early, so repeated calls do not restart a running fade. New
// timings count from the next real change.
void SurprisePopupBottomView::SetState(VisualState state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    namespace tween = platform::engine::tween;
    using surprise_bottom_view_detail::AlphaOf;
    platform::ui::CanvasGroup& hint = *hint_.Get();
    platform::ui::CanvasGroup& buttons = *buttons_.Get();
    // Taps change at once, ahead of the fades: buttons that are fading out no longer react.
    buttons.SetInteractable(state == VisualState::Buttons);
    buttons.SetBlocksRaycasts(state == VisualState::Buttons);
    // The old sequence stops first, or two would write the same alpha.
    fades_.Kill();
    fades_ = tween::Sequence::Create();
    switch (state) {
        case VisualState::Buttons:
            // The hint's fade is skipped when it is already invisible, but the delay is not. With
            // the default timings a change from a fully shown hint takes 0.2 + 0.15 + 0.2 = 0.55
            // seconds, and from nothing 0.35.
            if (hint.Alpha() > 0.0f) {
                fades_.Append(tween::Tweens::Fade(AlphaOf(hint), 0.0f, timings_.HintFadeDuration));
            }
            fades_.AppendInterval(timings_.ButtonsDelay);
            fades_.Append(tween::Tweens::Fade(AlphaOf(buttons), 1.0f, timings_.ButtonsFadeDuration));
            break;
        case VisualState::Hint:
            // Here the delay depends on the buttons too: 0.2 + 0.1 + 0.2 = 0.5 seconds when they
            // were visible, otherwise just the hint's 0.2.
            if (buttons.Alpha() > 0.0f) {
                fades_.Append(tween::Tweens::Fade(AlphaOf(buttons), 0.0f, timings_.ButtonsFadeDuration));
                fades_.AppendInterval(timings_.HintDelay);
            }
            fades_.Append(tween::Tweens::Fade(AlphaOf(hint), 1.0f, timings_.HintFadeDuration));
            break;
        case VisualState::Hidden:
            fades_.Append(tween::Tweens::Fade(AlphaOf(hint), 0.0f, timings_.HintFadeDuration));
            fades_.Join(tween::Tweens::Fade(AlphaOf(buttons), 0.0f, timings_.ButtonsFadeDuration));
            break;
    }
    // Needed on every change, since the link belongs to the sequence just created.
    fades_.SetLink(Owner().OnDestroyAsObservable());
}

// SetValue shows just one of these two buttons at a time, so a subscriber need not tell them
// apart.
platform::reactive::Observable<platform::reactive::Unit> SurprisePopupBottomView::CompleteClickStream()
    const {
    return platform::reactive::Merge(takeRewards_->OnClick(), continue_->OnClick());
}

// The same button serves gem and ad prices, and the click does not say which; the subscriber has
// to know the current opening type.
platform::reactive::Observable<platform::reactive::Unit> SurprisePopupBottomView::NextRewardClickStream()
    const {
    return nextReward_->OnClick();
}

platform::reactive::Observable<platform::reactive::Unit> SurprisePopupBottomView::NotEnoughGemsClickStream()
    const {
    return notEnoughGems_->OnClick();
}

// Null gives false. The state counts from the start of the fade-in, so this can be true before the
// buttons are fully visible.
bool SurprisePopupBottomView::Offers(const platform::ui::Button* button) const {
    return button != nullptr && button->IsInteractable() && state_ == VisualState::Buttons;
}

}  // namespace tobrins::ui::popup::surprise
