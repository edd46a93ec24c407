#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionViewData.h"

namespace tobrins::promotions {
class DelayedRewardsPromotionData;
class PromotionDelayedRewardsController;
struct PromotionContentData;
}  // namespace tobrins::promotions
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class DelayedRewardsPromotionPopupProvider;

// The game's delayed-rewards popup controller: opens and drives one popup: fills it from the saved promotion,
// passes claims and the purchase on to the controller, redraws on claims and unlocks, closes it when the
// promotion ends, and pays everything of a wound-up promotion once it is closed. Made by the popup factory
// for each showing; it keeps itself alive while its popup is open.
class GameDelayedRewardsPromotionPopupController final
    : public DelayedRewardsPromotionPopupController,
      public std::enable_shared_from_this<GameDelayedRewardsPromotionPopupController> {
public:
    struct RewardLook {
        std::string Icon;
        std::string CardIconKey;
        std::string RewardText;
    };
    // What the controller reads and calls; every function is called when needed.
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The store's price text of a product.
        std::function<std::string(const std::string& productId)> PriceText;
        // The icon, card picture and name key of a stored reward.
        std::function<RewardLook(const tobrins::promotions::PromotionContentData&)> Look;
        std::function<void(const std::string& chestId)> ShowChestInfo;
        // The close confirmations shown in this application run.
        std::function<int&()> ConfirmationShownCount;
    };

    static constexpr int SupportedContentPacksCountMax = 3;

    GameDelayedRewardsPromotionPopupController(
        PopupController& popups, tobrins::promotions::PromotionDelayedRewardsController& promotion,
        Sources sources);

    // Completes once the popup is open and filled.
    platform::task::Task<> Show() override;
    void UpdatePopup();
    DelayedRewardsPromotionPopupProvider* Popup() const { return popup_.Get(); }

    // The popup's records for the saved promotion (at most three packs).
    static DelayedRewardsPromotionViewData CreateViewModel(
        const tobrins::promotions::DelayedRewardsPromotionData& data, const Sources& sources);

private:
    PopupController& popups_;
    tobrins::promotions::PromotionDelayedRewardsController& promotion_;
    Sources sources_;
    platform::ui::ComponentRef<DelayedRewardsPromotionPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::promotions
