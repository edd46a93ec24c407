#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/ChainPromotionPopupViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

class RewardElementView;

// One link of the chain popup: its rewards, its price on the give button, and a lock while it is
// not the current link.
//
//   <name>   Background, Rewards/Reward0..3 (RewardElementView), GiveButton (its Label the price),
//            LockIcon
class ChainPromotionRewardsPanelView : public platform::engine::Behaviour {
public:
    static constexpr int RewardViewCount = 4;
    static ChainPromotionRewardsPanelView& Build(platform::engine::GameObject& parent, const char* name,
                                                 float y);

    void SetState(const ChainPromotionReardPanelViewData& data);
    void SetGiveButtonState(bool unlocked);
    bool IsGiveButtonInteractable() const;
    // While not listening, a press of the give button is not passed on.
    void SetButtonClickListening(bool listening) { isClickListened_ = listening; }
    bool IsClickListened() const { return isClickListened_; }

    platform::reactive::Observable<platform::reactive::Unit> GiveButtonClickedStream() const {
        return giveClicked_.AsObservable();
    }
    platform::ui::Button* GiveButton() const { return giveButton_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> priceText_;
    platform::ui::ComponentRef<platform::ui::Button> giveButton_;
    platform::ui::ComponentRef<platform::ui::Image> lockIcon_;
    std::vector<platform::ui::ComponentRef<RewardElementView>> rewardElementViews_;
    bool isClickListened_ = true;
    platform::reactive::Subject<platform::reactive::Unit> giveClicked_;
};

}  // namespace tobrins::ui::popup::promotions
