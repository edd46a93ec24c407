#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/MultiContentPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

class MultiContentPromotionContentRewardItem;

// One content of the multi-content popup: its rewards and its buy button with the store price, or,
// once bought, a shade over it and a "claimed" line.
//
//   <name>   Background, Rewards/Reward0..3, Shade, BuyButton (its label shows the price), ClaimedText
class MultiContentPromotionContentPanel : public platform::engine::Behaviour {
public:
    static constexpr int RewardItemCount = 4;
    static MultiContentPromotionContentPanel& Build(platform::engine::GameObject& parent, const char* name,
                                                    float x);

    void UpdatePanel(const MultiContentPromotionPanelViewData& data);
    // The first item views show the rewards there are; the rest are hidden.
    void UpdateRewardItems(const std::vector<MultiContentPromotionRewardElementViewData>& list);
    const std::string& ContentId() const { return contentId_; }

    // The panel's content id at each press of its buy button.
    platform::reactive::Observable<std::string> OnBuyButtonClicked() const {
        return buyClicked_.AsObservable();
    }

protected:
    void Awake() override;

private:
    std::vector<platform::ui::ComponentRef<MultiContentPromotionContentRewardItem>> rewardItems_;
    platform::ui::ComponentRef<platform::ui::Button> buyButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> price_;
    platform::ui::ComponentRef<tobrins::common::UILocale> claimedText_;
    platform::ui::ComponentRef<platform::ui::Image> shading_;
    std::string contentId_;
    platform::reactive::Subject<std::string> buyClicked_;
};

}  // namespace tobrins::ui::popup::promotions
