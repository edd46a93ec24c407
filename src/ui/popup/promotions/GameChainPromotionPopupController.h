#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/ChainPromotionData.h"
#include "ui/popup/promotions/ChainPromotionPopupController.h"
#include "ui/popup/promotions/ChainPromotionPopupViewData.h"

namespace tobrins::promotions {
class PromotionChainsController;
struct PromotionContentData;
}  // namespace tobrins::promotions
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class ChainPromotionPopupProvider;

// The game's chain popup controller: opens the popup over the running chain, passes the give button
// on to the chain, plays the next-reward step after each paid link with the links rebuilt, counts
// the time down, and raises the ad-skipped signal when the popup closes on an ad link. Made by the
// popup factory for each showing; it keeps itself alive while its popup is open.
class GameChainPromotionPopupController final
    : public ChainPromotionPopupController,
      public std::enable_shared_from_this<GameChainPromotionPopupController> {
public:
    struct RewardLook {
        // Empty when the reward type has no sprite.
        std::string Icon;
        std::string CardIconKey;
    };
    // What the controller reads and calls; every function is called when needed.
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        // The store's price text of a product.
        std::function<std::string(const std::string& productId)> GetIapPrice;
        // The icon and the card picture of a saved reward.
        std::function<RewardLook(const tobrins::promotions::PromotionContentData&)> Look;
        // The accelerated seconds of a shop time-potion slot; none when the slot is not configured.
        std::function<std::optional<std::int64_t>(const std::string& slotId)> TimePotionSlotSeconds;
        // The player left an offered ad untaken.
        std::function<void()> AdSkipped;
        // The popup is open and filled (the analytics' report of the opening).
        std::function<void()> PopupOpened;
    };

    GameChainPromotionPopupController(PopupController& popups,
                                      tobrins::promotions::PromotionChainsController& chain, Sources sources);

    // Completes once the popup is open and filled.
    platform::task::Task<> Show() override;
    platform::reactive::Observable<platform::reactive::Unit> PopupOpenedStream() const {
        return popupOpened_.AsObservable();
    }
    ChainPromotionPopupProvider* Popup() const { return popup_.Get(); }

    // One panel per remaining link, in order; only the current link (number CurrentIndex + 1) is
    // unlocked.
    static std::vector<ChainPromotionReardPanelViewData> CreateLinksViewData(
        const std::vector<tobrins::promotions::PromotionChainContentItemsData>& links,
        std::int32_t currentIndex, const Sources& sources);
    // None for a time-potion slot the shop does not have: that reward is not shown.
    static std::optional<RewardElementViewData> CreateRewardElementViewData(
        const tobrins::promotions::PromotionContentData& reward, const Sources& sources);

private:
    void OnPopupClosed();

    PopupController& popups_;
    tobrins::promotions::PromotionChainsController& chain_;
    Sources sources_;
    platform::ui::ComponentRef<ChainPromotionPopupProvider> popup_;
    platform::reactive::Subject<platform::reactive::Unit> popupOpened_;
};

}  // namespace tobrins::ui::popup::promotions
