#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/DelayedRewardsPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

class DelayedRewardsPromotionContentRewardItem;

// One pack of the delayed-rewards popup: its requirement, its rewards and its state (a claim
// button while claimable, a tick and "claimed" once claimed).
//
//   <name>   Background (the whole panel's claim button), Requirement, Rewards/Reward0..2,
//            ClaimButton, ClaimedText, Tick
class DelayedRewardsPromotionContentPanel : public platform::engine::Behaviour {
public:
    static constexpr int RewardItemCount = 3;
    static DelayedRewardsPromotionContentPanel& Build(platform::engine::GameObject& parent, const char* name,
                                                      float y);

    void UpdatePanel(const DelayedRewardsPromotionRewardPanelViewData& data);
    std::int32_t RequirementValue() const { return requirementValue_; }

    // The requirement value at each press of either claim button.
    platform::reactive::Observable<std::int32_t> OnClaimedClicked() const {
        return claimClicked_.AsObservable();
    }
    platform::reactive::Observable<std::string> ChestInfoClicked() const {
        return chestInfoClicked_.AsObservable();
    }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<tobrins::common::UILocale> requirementLabel_;
    std::vector<platform::ui::ComponentRef<DelayedRewardsPromotionContentRewardItem>> rewardItems_;
    platform::ui::ComponentRef<platform::ui::Button> claimButton_;
    platform::ui::ComponentRef<platform::ui::Button> claimPanelButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> claimedText_;
    platform::ui::ComponentRef<platform::ui::Button> tick_;
    std::int32_t requirementValue_ = 0;
    platform::reactive::Subject<std::int32_t> claimClicked_;
    platform::reactive::Subject<std::string> chestInfoClicked_;
};

}  // namespace tobrins::ui::popup::promotions
