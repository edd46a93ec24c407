#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/promotions/ChainPromotionPopupViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine::animation {
class Animator;
}

namespace tobrins::ui::popup::promotions {

class ChainPromotionRewardsPanelView;

// The chain offer's popup: a title, the time left of a timed chain, and a column of link panels,
// the current link first and unlocked, the following ones locked.
//
//   Content
//     CloseButton   the frame's
//     Title, Timer
//     Link0..3      ChainPromotionRewardsPanelView
//
// When a link has been paid the popup's animator plays "NextReward": the taken panel fades while
// the others move up a place. Its clip calls OnEnableFirstAndSecondGiveButton,
// OnDisableSecondGiveButton and, at its end, OnEndAnimtionNextReward, which refills the panels
// from the links data the controller handed over meanwhile (or closes the popup when no link is
// left). Leaving "NextReward" without that last event (a clip that lost it, a state cut short)
// ends it all the same, so the buttons always come back.
class ChainPromotionPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ChainPromotionPopupProvider";
    static constexpr std::string_view TemplateKey = "ChainPromotionPopup";
    static constexpr int RewardsPanelCount = 4;
    static constexpr std::string_view NextRewardState = "NextReward";
    static constexpr std::string_view NormalState = "Normal";
    static constexpr std::string_view NextRewardClip = "ChainPromotionNextReward";
    static constexpr double NextRewardSeconds = 0.6;
    static constexpr std::string_view EnableFirstAndSecondEvent = "OnEnableFirstAndSecondGiveButton";
    static constexpr std::string_view DisableSecondEvent = "OnDisableSecondGiveButton";
    static constexpr std::string_view EndNextRewardEvent = "OnEndAnimtionNextReward";

    static void Build(platform::engine::GameObject& root);
    // The popup's state machine: "Normal", and "NextReward" with its clip and three events.
    static platform::engine::animation::AnimatorController DefaultAnimator();

    void Show(std::int64_t endTime, std::vector<ChainPromotionReardPanelViewData> linksData, bool isInfinite);
    void UpdateTimer();
    // A link was paid: plays "NextReward".
    void OnLinkGived();
    // A link is being paid: clicks are ignored until the next-reward animation lets them in again.
    void BlockFirstButtonBeforeGivingRewards();
    // The links after the paid one; shown once the next-reward animation ends.
    void SetLinkData(std::vector<ChainPromotionReardPanelViewData> linksData);

    void OnEnableFirstAndSecondGiveButton();
    void OnDisableSecondGiveButton();
    void OnEndAnimtionNextReward();

    platform::reactive::Observable<platform::reactive::Unit> GiveButtonClickedStream() const {
        return giveClicked_.AsObservable();
    }
    bool IsRewardsGiving() const { return isRewardsGiving_; }
    ChainPromotionRewardsPanelView* Panel(int index) const;
    platform::engine::animation::Animator* PopupAnimator() const { return animator_.get(); }
    const std::vector<ChainPromotionReardPanelViewData>& LinksData() const { return linksData_; }

protected:
    void PopupAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGiveClick();
    void FillRewardsPanelViews();
    void PlaceRewardsPanels(float progress);
    static platform::task::Task<> RefillAtEndOfFrame(
        platform::ui::ComponentRef<ChainPromotionPopupProvider> view);
    void RefillOrClose();

    platform::ui::ComponentRef<tobrins::common::UILocale> timer_;
    std::vector<platform::ui::ComponentRef<ChainPromotionRewardsPanelView>> rewardsPanelViews_;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    std::vector<platform::reactive::Disposable> animatorHandlers_;
    std::int64_t endTime_ = 0;
    std::vector<ChainPromotionReardPanelViewData> linksData_;
    bool isInfinite_ = false;
    bool isRewardsGiving_ = false;
    bool isPanelClicksSubscribed_ = false;
    // The running "NextReward" has been ended (by its event or on leaving the state).
    bool isNextRewardEnded_ = true;
    bool isPanelsMoved_ = false;
    platform::reactive::Subject<platform::reactive::Unit> giveClicked_;
};

}  // namespace tobrins::ui::popup::promotions
