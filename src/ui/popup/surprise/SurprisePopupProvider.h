#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/surprise/SurprisePopupBottomView.h"
#include "ui/popup/surprise/SurpriseRewardView.h"

namespace tobrins::ui::popup::surprise {

// The surprise popup's view: the title, four gift boxes and the bottom panel. On its first showing
// the rewards, in a shuffled order, go into their boxes one after another and the boxes are mixed;
// only then does the panel show and do the boxes take taps. A tapped box becomes the next to open,
// so that it shows the next reward of the saved order whichever box the player picks.
//
//   Content
//     CloseButton   hidden: the popup ends by its own buttons
//     Title
//     Boxes         Box0 … Box3
//     BottomPanel   see SurprisePopupBottomView
class SurprisePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "SurprisePopupProvider";
    static constexpr std::string_view TemplateKey = "SurprisePopup";
    static constexpr std::size_t kBoxCount = 4;

    struct ViewData {
        std::int32_t OpenRewardsCount = 0;
        SurprisePopupBottomView::VisualState BottomViewState = SurprisePopupBottomView::VisualState::Hidden;
        // One per box, in the saved reward order.
        std::vector<SurpriseRewardView::ViewData> RewardViews;
        SurprisePopupBottomView::ViewData BottomViewData;
    };

    // Seconds.
    struct Timings {
        double DelayBeforeGoOnGift = 0.4;
        double DelayDuringGoOnGift = 0.15;
        double DelayAfterGoOnGift = 0.3;
        double MixDuration = 0.6;
        double DelayAfterMix = 0.2;
    };

    static void Build(platform::engine::GameObject& root);

    void SetValue(const ViewData& value);
    void SetTimings(const Timings& timings) { timings_ = timings; }

    // A box was tapped; it is the next box to open by then.
    platform::reactive::Observable<platform::reactive::Unit> TakeRewardClickStream() const {
        return takeReward_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> NextRewardClickStream() const;
    platform::reactive::Observable<platform::reactive::Unit> NotEnoughGemsClickStream() const;
    // The take-rewards and continue buttons.
    platform::reactive::Observable<platform::reactive::Unit> NextLevelClickStream() const;

    // The boxes in the order they open (the tapped ones first); their places on screen stay.
    const std::vector<SurpriseRewardView*>& Boxes() const { return boxes_; }
    SurprisePopupBottomView* BottomView() const { return bottom_.Get(); }
    bool IsIntroFinished() const { return introFinished_; }
    // Whether the boxes take a tap now.
    bool AcceptsTaps() const;

protected:
    void PopupAwake() override;
    void OnEnable() override;

private:
    void OnBoxClicked(SurpriseRewardView* box);
    void UpdateViews();
    platform::task::Task<> PlayIntro();

    std::vector<SurpriseRewardView*> boxes_;
    platform::ui::ComponentRef<SurprisePopupBottomView> bottom_;
    platform::reactive::Subject<platform::reactive::Unit> takeReward_;
    std::int32_t openedCount_ = 0;
    std::int32_t previousOpenedCount_ = 0;
    SurprisePopupBottomView::VisualState bottomState_ = SurprisePopupBottomView::VisualState::Hidden;
    std::vector<SurpriseRewardView::ViewData> ordered_;
    std::vector<SurpriseRewardView::ViewData> shuffled_;
    bool hasValue_ = false;
    bool introStarted_ = false;
    bool introFinished_ = false;
    Timings timings_;
    platform::task::Task<> intro_;
};

}  // namespace tobrins::ui::popup::surprise
