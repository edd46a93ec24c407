#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shop/BuyAbsentResourcesPriceProvider.h"
#include "ui/popup/buyabsent/IBuyAbsentResourcesPopupController.h"

namespace tobrins::balance {
class CardInfoProvider;
class ILocaleInfo;
class RareItemsInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::field {
class IUIUnlockService;
}
namespace tobrins::meta {
struct GetAbsentResourceConfig;
}
namespace tobrins::shop {
class PurchaseController;
}
namespace tobrins::userdata {
class IHardResourceProvider;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::buyabsent {

class BuyAbsentResourcesProvider;
class BuyResourcesInfoProvider;

// Offers the resources a card or rare item upgrade lacks for gems in one step. Short of gems, it
// offers gems first and, on a yes, leads to the shop's gems; a no leaves the offer waiting. Only
// what has a gem price is offered: with nothing priced missing there is no popup.
class BuyAbsentResourcesPopupController : public IBuyAbsentResourcesPopupController {
public:
    using AbsentResources = tobrins::shop::BuyAbsentResourcesPriceProvider::AbsentResources;

    // Everything is the scene's and outlives the popup.
    struct Services {
        PopupController* Popups = nullptr;
        window::WindowController* Windows = nullptr;
        const balance::CardInfoProvider* Cards = nullptr;
        const balance::RareItemsInfoProvider* RareItems = nullptr;
        userdata::IHardResourceProvider* Gems = nullptr;
        const balance::ILocaleInfo* Locale = nullptr;
        const field::IUIUnlockService* UiUnlock = nullptr;
        // The mode's, filled anew in place by a reload.
        const meta::GetAbsentResourceConfig* Prices = nullptr;
        // Gives the resources and takes the gems.
        tobrins::shop::PurchaseController* Purchases = nullptr;
        // The purchase for analytics: each resource with its price.
        std::function<void(const AbsentResources& priceList)> OnAbsentResourcePurchased;
    };

    explicit BuyAbsentResourcesPopupController(Services services);
    ~BuyAbsentResourcesPopupController() override;

    platform::task::Task<bool> ShowForCard(std::string id) override;
    platform::task::Task<bool> ShowForRareItem(tobrins::common::RareItemType type) override;
    // True when the resources were bought.
    platform::task::Task<bool> Show(std::shared_ptr<BuyResourcesInfoProvider> info);

private:
    platform::task::Task<bool> HandleClick(BuyAbsentResourcesProvider& popup,
                                           const BuyResourcesInfoProvider& info);
    bool IsLocked() const;

    Services services_;
    tobrins::shop::BuyAbsentResourcesPriceProvider prices_;
};

}  // namespace tobrins::ui::popup::buyabsent
