/*
 * Shows a chain of links through a fixed column of panels and animates the step from a paid link
 * to the next. Show stores the links and fills the panels, and their presses merge into one
 * stream. A payment takes three calls: BlockFirstButtonBeforeGivingRewards, SetLinkData with the
 * links that remain, and OnLinkGived, which starts the animation. Update then drives the animator
 * and moves the panels by its state time, until OnEndAnimtionNextReward puts them back and has
 * them refilled at the end of the frame. The panels themselves never change order; linksData_
 * moves up beneath them.
 */
#include "ui/popup/promotions/ChainPromotionPopupProvider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ObservableStateMachineBehaviour.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/promotions/ChainPromotionRewardsPanelView.h"

namespace tobrins::ui::popup::promotions {
namespace {

namespace chainanimation = platform::engine::animation;

constexpr float kChainPanelTop = 330.0f;
constexpr float kChainPanelSpacing = 275.0f;
// The end event sits a frame before the clip's end: a step within the animator's tolerance of the
// end leaves the state before an event at the very end is reached.
constexpr double kChainEndEventLead = 1.0 / 60.0;

// Gives 330, 55, -220 and -495 for indexes 0 to 3. The spacing is also how far a panel climbs
// during the animation, so each one ends where the panel above it stands.
float ChainPanelY(int index) {
    return kChainPanelTop - kChainPanelSpacing * static_cast<float>(index);
}

}  // namespace

void ChainPromotionPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.86f);
    commonpopups::parts::Text(content, "Title", 700.0f, 80.0f, "RewardChainPopup_Title");
    commonpopups::parts::Text(content, "Timer", 610.0f, 56.0f, "SimpleText");
    for (int index = 0; index < RewardsPanelCount; ++index) {
        const std::string name = "Link" + std::to_string(index);
        ChainPromotionRewardsPanelView::Build(content, name.c_str(), ChainPanelY(index));
    }
    // Added last, when the children that PopupAwake looks up by name are already in place.
    root.AddComponent<ChainPromotionPopupProvider>();
}

chainanimation::AnimatorController ChainPromotionPopupProvider::DefaultAnimator() {
    chainanimation::AnimatorController controller;
    controller.name = "ChainPromotionPopup";
    // With NextRewardSeconds at 0.6 the events fall at 0.25, 0.4 and about 0.583 seconds.
    // PopupAwake registers its handlers under the same names, so a renamed event must change in
    // both places.
    controller.AddClip({std::string(NextRewardClip),
                        NextRewardSeconds,
                        false,
                        {{0.25, std::string(EnableFirstAndSecondEvent)},
                         {0.4, std::string(DisableSecondEvent)},
                         {NextRewardSeconds - kChainEndEventLead, std::string(EndNextRewardEvent)}}});
    chainanimation::AnimatorLayer& layer = controller.AddLayer("Base");
    chainanimation::AnimatorState normal{std::string(NormalState), "", 1.0, {}, {}};
    chainanimation::AnimatorState next{
        std::string(NextRewardState), std::string(NextRewardClip), 1.0, {}, {}};
    next.transitions.push_back({std::string(NormalState), {}, true, 1.0, false});
    // Reports when the state is left; PopupAwake relies on it to end a run whose end event did not
    // come.
    next.AddBehaviour<chainanimation::ObservableStateMachineBehaviour>();
    layer.states.push_back(std::move(normal));
    layer.states.push_back(std::move(next));
    layer.defaultState = std::string(NormalState);
    return controller;
}

void ChainPromotionPopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    timer_.Reset(commonpopups::parts::LocaleAt(owner, "Content/Timer", ViewType));
    // Entry i has to stay Link i, because the data, the position and the fade are all chosen by
    // index.
    for (int index = 0; index < RewardsPanelCount; ++index) {
        rewardsPanelViews_.push_back(ui::common::parts::ComponentAt<ChainPromotionRewardsPanelView>(
            owner, "Content/Link" + std::to_string(index)));
    }
    // Updated by the view itself, so it runs wherever the view does.
    animator_ = std::make_unique<chainanimation::Animator>(DefaultAnimator(), nullptr);
    animatorHandlers_.push_back(animator_->AddEventHandler(
        std::string(EnableFirstAndSecondEvent),
        [this](const chainanimation::AnimationEvent&) { OnEnableFirstAndSecondGiveButton(); }));
    animatorHandlers_.push_back(animator_->AddEventHandler(
        std::string(DisableSecondEvent),
        [this](const chainanimation::AnimationEvent&) { OnDisableSecondGiveButton(); }));
    animatorHandlers_.push_back(animator_->AddEventHandler(
        std::string(EndNextRewardEvent),
        [this](const chainanimation::AnimationEvent&) { OnEndAnimtionNextReward(); }));
    // OnEndAnimtionNextReward sets isNextRewardEnded_ before it leaves the state, so this handler
    // acts only when the state was left some other way.
    for (auto* behaviour :
         animator_->GetBehaviours<chainanimation::ObservableStateMachineBehaviour>(0, NextRewardState)) {
        animatorHandlers_.push_back(
            behaviour->OnStateExitAsObservable().Subscribe([this](const chainanimation::AnimatorStateEvent&) {
                if (!isNextRewardEnded_) {
                    OnEndAnimtionNextReward();
                }
            }));
    }
}

// The handlers capture this and hang on the animator, so they are disposed before it goes. Update
// and OnLinkGived do nothing once the animator is null.
void ChainPromotionPopupProvider::OnDestroy() {
    for (platform::reactive::Disposable& handler : animatorHandlers_) {
        handler.Dispose();
    }
    animatorHandlers_.clear();
    animator_.reset();
    BasePopupProvider::OnDestroy();
}

// Null for an index outside the list, which is empty until PopupAwake has run, and for a panel
// that no longer exists.
ChainPromotionRewardsPanelView* ChainPromotionPopupProvider::Panel(int index) const {
    return index >= 0 && index < static_cast<int>(rewardsPanelViews_.size()) ? rewardsPanelViews_[index].Get()
                                                                             : nullptr;
}

void ChainPromotionPopupProvider::Show(std::int64_t endTime,
                                       std::vector<ChainPromotionReardPanelViewData> linksData,
                                       bool isInfinite) {
    isRewardsGiving_ = false;
    // Show can be called again on the same view; a second subscription would pass one press on as
    // two clicks.
    if (!isPanelClicksSubscribed_) {
        isPanelClicksSubscribed_ = true;
        for (const auto& panel : rewardsPanelViews_) {
            if (ChainPromotionRewardsPanelView* alive = panel.Get(); alive != nullptr) {
                alive->GiveButtonClickedStream()
                    .Subscribe([this](const platform::reactive::Unit&) { OnGiveClick(); })
                    .AddTo(*this);
            }
        }
    }
    endTime_ = endTime;
    linksData_ = std::move(linksData);
    isInfinite_ = isInfinite;
    UpdateTimer();
    FillRewardsPanelViews();
}

void ChainPromotionPopupProvider::OnGiveClick() {
    // This gate covers the presses of all panels, whereas a panel's own listening flag covers just
    // that panel.
    if (isRewardsGiving_) {
        return;
    }
    giveClicked_.OnNext(platform::reactive::Unit{});
}

// Panels show the first links and the rest wait in linksData_: with six links all four panels are
// on, with two links Link2 and Link3 are hidden.
void ChainPromotionPopupProvider::FillRewardsPanelViews() {
    for (std::size_t index = 0; index < rewardsPanelViews_.size(); ++index) {
        ChainPromotionRewardsPanelView* panel = rewardsPanelViews_[index].Get();
        if (panel == nullptr) {
            continue;
        }
        panel->Owner().SetActive(index < linksData_.size());
        if (index < linksData_.size()) {
            panel->SetState(linksData_[index]);
        }
    }
}

void ChainPromotionPopupProvider::UpdateTimer() {
    tobrins::common::UILocale* timer = timer_.Get();
    if (timer == nullptr) {
        return;
    }
    if (isInfinite_) {
        timer->Owner().SetActive(false);
        return;
    }
    const std::int64_t remaining = endTime_ - tobrins::common::ServerTime::CurrentUtc();
    // An end time equal to the current time leaves 0 and closes the popup; 1 is the smallest
    // remainder still shown. Update does not come here, so the text moves on only when UpdateTimer
    // is called again.
    if (remaining < 1) {
        timer->Owner().SetActive(false);
        Close();
        return;
    }
    timer->Owner().SetActive(true);
    timer->SetAliquotTimeWithWords(remaining, 2);
}

void ChainPromotionPopupProvider::OnLinkGived() {
    if (animator_ == nullptr) {
        return;
    }
    // Cleared before Play, since both the exit handler and OnEndAnimtionNextReward ignore a run
    // already marked as ended.
    isNextRewardEnded_ = false;
    animator_->Play(NextRewardState);
    // A state that cannot play has already been left: the popup goes on at once.
    if (!isNextRewardEnded_ && !animator_->GetCurrentAnimatorStateInfo(0).IsName(NextRewardState)) {
        OnEndAnimtionNextReward();
    }
}

// The two blocks are lifted at different times: isRewardsGiving_ by the first clip event, the
// first panel's listening only by OnEndAnimtionNextReward.
void ChainPromotionPopupProvider::BlockFirstButtonBeforeGivingRewards() {
    isRewardsGiving_ = true;
    if (ChainPromotionRewardsPanelView* first = Panel(0); first != nullptr) {
        first->SetButtonClickListening(false);
    }
}

// Only stores the links, so the panels keep showing the old ones while they move. It has to come
// before the refill, and an empty list makes that refill close the popup.
void ChainPromotionPopupProvider::SetLinkData(std::vector<ChainPromotionReardPanelViewData> linksData) {
    linksData_ = std::move(linksData);
}

void ChainPromotionPopupProvider::OnEnableFirstAndSecondGiveButton() {
    isRewardsGiving_ = false;
    for (int index = 0; index < 2; ++index) {
        if (ChainPromotionRewardsPanelView* panel = Panel(index); panel != nullptr) {
            panel->SetGiveButtonState(true);
        }
    }
}

// The second button goes back to disabled while the first stays enabled; the refill later sets
// both again from IsLocked.
void ChainPromotionPopupProvider::OnDisableSecondGiveButton() {
    if (ChainPromotionRewardsPanelView* first = Panel(0); first != nullptr) {
        first->SetGiveButtonState(true);
    }
    if (ChainPromotionRewardsPanelView* second = Panel(1); second != nullptr) {
        second->SetGiveButtonState(false);
    }
}

void ChainPromotionPopupProvider::OnEndAnimtionNextReward() {
    if (isNextRewardEnded_) {
        return;
    }
    // Set before Play, because leaving the state runs the exit handler, which would otherwise end
    // the same run a second time.
    isNextRewardEnded_ = true;
    if (animator_ != nullptr && animator_->GetCurrentAnimatorStateInfo(0).IsName(NextRewardState)) {
        animator_->Play(NormalState);
    }
    // Link1 has climbed to Link0's place by now. All panels return to their own places, and the
    // refill gives Link0 the data that Link1 was showing.
    PlaceRewardsPanels(0.0f);
    // The clip's earlier events may be missing too: clicks are let in again here in any case.
    isRewardsGiving_ = false;
    if (ChainPromotionRewardsPanelView* first = Panel(0); first != nullptr) {
        first->SetButtonClickListening(true);
    }
    // Nothing waits for this task, so it holds a component reference instead of this and finds out
    // after the wait whether the view still exists.
    RefillAtEndOfFrame(platform::ui::ComponentRef<ChainPromotionPopupProvider>(this)).Forget();
}

platform::task::Task<> ChainPromotionPopupProvider::RefillAtEndOfFrame(
    platform::ui::ComponentRef<ChainPromotionPopupProvider> view) {
    co_await platform::task::WaitForEndOfFrame();
    if (ChainPromotionPopupProvider* alive = view.Get(); alive != nullptr) {
        alive->RefillOrClose();
    }
}

void ChainPromotionPopupProvider::RefillOrClose() {
    if (linksData_.empty()) {
        Close();
        return;
    }
    // The next link may arrive still marked as locked; as the new head of the chain it must get an
    // enabled button and no lock icon.
    linksData_.front().IsLocked = false;
    FillRewardsPanelViews();
}

void ChainPromotionPopupProvider::Update() {
    if (animator_ == nullptr) {
        return;
    }
    animator_->Update(platform::time::FrameClock::Current().DeltaTime());
    // The animator's update runs the event handlers, and OnDestroy clears the pointer, so it is
    // tested again before the state is read.
    if (animator_ == nullptr) {
        return;
    }
    const chainanimation::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(NextRewardState)) {
        PlaceRewardsPanels(std::clamp(static_cast<float>(state.normalizedTime), 0.0f, 1.0f));
    } else if (isPanelsMoved_) {
        PlaceRewardsPanels(0.0f);
    }
}

// Progress runs from 0 (at rest) to 1 (moved up one place). Panel 0 stays where it is and fades,
// the others climb: at 0.5 panel 0 has alpha 0.5 and panel 1 stands at 55 + 137.5 = 192.5.
void ChainPromotionPopupProvider::PlaceRewardsPanels(float progress) {
    // Lets Update put the panels back once after the state is left, instead of placing them again
    // in every idle frame.
    isPanelsMoved_ = progress > 0.0f;
    for (int index = 0; index < static_cast<int>(rewardsPanelViews_.size()); ++index) {
        ChainPromotionRewardsPanelView* panel = Panel(index);
        if (panel == nullptr) {
            continue;
        }
        platform::engine::GameObject& object = panel->Owner();
        if (index == 0) {
            if (auto* group = object.GetComponent<platform::ui::CanvasGroup>()) {
                group->SetAlpha(1.0f - progress);
            }
            continue;
        }
        platform::ui::RectTransform::Of(object).SetAnchoredPosition(
            {0.0f, ChainPanelY(index) + kChainPanelSpacing * progress});
    }
}

}  // namespace tobrins::ui::popup::promotions
