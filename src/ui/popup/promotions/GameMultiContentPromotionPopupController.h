#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/MultiContentPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionViewData.h"

namespace tobrins::config {
class ChestsConfig;
struct ShopConfig;
}  // namespace tobrins::config
namespace tobrins::promotions {
class MultiContentPromotionData;
class PromotionMultiContentController;
struct PromotionContentData;
}  // namespace tobrins::promotions
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class MultiContentPromotionPopupProvider;

// The game's multi-content popup controller: opens and drives one popup: fills it from the saved
// promotion, passes buy clicks on to the promotion, redraws after each purchase and closes the popup
// when the promotion ends. Made by the popup factory for each showing; it keeps itself alive while
// its popup is open.
class GameMultiContentPromotionPopupController final
    : public MultiContentPromotionPopupController,
      public std::enable_shared_from_this<GameMultiContentPromotionPopupController> {
public:
    // What the controller reads; every function is called when needed.
    struct Sources {
        // The store's price text of a product.
        std::function<std::string(const std::string& offerId)> PriceText;
        // The mode's chests (a chest's icon) and shop slots (a time potion's icon and time).
        std::function<const config::ChestsConfig&()> Chests;
        std::function<const config::ShopConfig&()> Shop;
    };

    // Panels shown at most.
    static constexpr int SupportedContentPacksCountMax = 3;

    GameMultiContentPromotionPopupController(PopupController& popups,
                                             tobrins::promotions::PromotionMultiContentController& promotion,
                                             Sources sources);

    // Completes once the popup is open and filled; at once when there is nothing to show.
    platform::task::Task<> Show() override;
    void UpdatePopup();
    MultiContentPromotionPopupProvider* Popup() const { return popup_.Get(); }

    // The popup's records for the saved promotion (at most three contents, in order).
    static MultiContentPromotionViewData CreateViewModel(
        const tobrins::promotions::MultiContentPromotionData& data, const Sources& sources);
    static std::string GetIconKey(const tobrins::promotions::PromotionContentData& item,
                                  const Sources& sources);
    static std::string GetAmountText(const tobrins::promotions::PromotionContentData& item);
    // The time a time potion speeds up, in its largest unit; empty for the other rewards and for a
    // slot the shop does not have.
    static std::string GetTimePotionInfoText(const tobrins::promotions::PromotionContentData& item,
                                             const Sources& sources);

private:
    PopupController& popups_;
    tobrins::promotions::PromotionMultiContentController& promotion_;
    Sources sources_;
    platform::ui::ComponentRef<MultiContentPromotionPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::promotions
