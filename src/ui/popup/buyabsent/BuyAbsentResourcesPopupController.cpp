/*
 * Runs the offer to buy missing upgrade resources for gems, from the first checks to the purchase.
 * The card and rare item entries each build an info object and pass it to a common Show, which
 * opens the popup only if something can be offered. HandleClick then loops: it waits for a press,
 * compares price and gems, and either buys, leads to the shop or waits again. The result is true
 * only if the purchase itself reports success. The controller must outlive the running task, which
 * reads its services after each wait.
 */
#include "ui/popup/buyabsent/BuyAbsentResourcesPopupController.h"

#include <utility>

#include "field/IUIUnlockService.h"
#include "platform/log/Logger.h"
#include "platform/ui/ComponentRef.h"
#include "shop/PurchaseController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/buyabsent/BuyAbsentRubiesPopupController.h"
#include "ui/popup/buyabsent/BuyCardResourcesInfoProvider.h"
#include "ui/popup/buyabsent/BuyRareItemResourcesInfoProvider.h"
#include "ui/window/WindowController.h"
#include "userdata/HardResource.h"
#include "userdata/IHardResourceProvider.h"

namespace tobrins::ui::popup::buyabsent {

namespace {

using platform::numeric::BigInteger;

}  // namespace

BuyAbsentResourcesPopupController::BuyAbsentResourcesPopupController(Services services)
    : services_(std::move(services)), prices_(*services_.Prices, *services_.Cards) {}

BuyAbsentResourcesPopupController::~BuyAbsentResourcesPopupController() = default;

bool BuyAbsentResourcesPopupController::IsLocked() const {
    // Having no unlock service counts as locked.
    return services_.UiUnlock == nullptr || !services_.UiUnlock->IsBuyAbsentResourcesUnlocked();
}

platform::task::Task<bool> BuyAbsentResourcesPopupController::ShowForCard(std::string id) {
    if (IsLocked()) {
        co_return false;
    }
    co_return co_await Show(std::make_shared<BuyCardResourcesInfoProvider>(*services_.Locale, prices_,
                                                                           std::move(id), *services_.Cards));
}

platform::task::Task<bool> BuyAbsentResourcesPopupController::ShowForRareItem(
    tobrins::common::RareItemType type) {
    if (IsLocked() || services_.RareItems == nullptr) {
        co_return false;
    }
    co_return co_await Show(std::make_shared<BuyRareItemResourcesInfoProvider>(*services_.Locale, prices_,
                                                                               type, *services_.RareItems));
}

// The info is taken by value so that the coroutine's frame owns a share of it; HandleClick only
// borrows it across its waits.
platform::task::Task<bool> BuyAbsentResourcesPopupController::Show(
    std::shared_ptr<BuyResourcesInfoProvider> info) {
    if (IsLocked() || info == nullptr) {
        co_return false;
    }
    if (info->GetAbsentResources().empty()) {
        platform::log::Logger::Log(
            "Shop> nothing with a gem price is missing; the absent resources are not offered");
        co_return false;
    }
    BuyAbsentResourcesProvider* popup =
        co_await services_.Popups->ShowPopupOfType<BuyAbsentResourcesProvider>();
    if (popup == nullptr) {
        co_return false;
    }
    info->CreateUi(*popup);
    co_return co_await HandleClick(*popup, *info);
}

platform::task::Task<bool> BuyAbsentResourcesPopupController::HandleClick(
    BuyAbsentResourcesProvider& shown, const BuyResourcesInfoProvider& info) {
    // The popup can go away during any wait, so it is asked for again after each one instead of
    // using the reference passed in.
    const platform::ui::ComponentRef<BuyAbsentResourcesProvider> popup(&shown);
    while (true) {
        BuyAbsentResourcesProvider* view = popup.Get();
        if (view == nullptr) {
            co_return false;
        }
        platform::task::Task<bool> click = view->WaitForClick();
        if (!co_await click) {
            co_return false;
        }
        // Price and gems are read after the press, on every round, so gems gained while the popup
        // stood open count.
        const BigInteger price = info.BuyPrice();
        const BigInteger gems = services_.Gems->HardResource().ReadOnly().Value();
        // With a price of 120 and 50 gems, the offer is for the missing 70; with exactly 120 gems
        // the purchase goes ahead.
        if (gems < price) {
            BuyAbsentRubiesPopupController rubies(*services_.Popups);
            if (co_await rubies.OfferToBuyRubies(price - gems)) {
                services_.Popups->CloseAll().Forget();
                co_await BuyAbsentRubiesPopupController::OpenShopAtGems(*services_.Windows,
                                                                        window::WindowSource::AbsentBuy);
                // Nothing has been bought yet, even though the player agreed to get gems.
                co_return false;
            }
            // A refusal leaves the popup open and waits for the next press.
            continue;
        }
        const AbsentResources absent = info.GetAbsentResources();
        if (absent.empty()) {
            // Bought meanwhile some other way: nothing is left to sell.
            if (BuyAbsentResourcesProvider* open = popup.Get()) {
                open->Close();
            }
            co_return false;
        }
        // The hook is optional. It gets each resource with its price, while the purchase below
        // gets the resources and the total.
        if (services_.OnAbsentResourcePurchased) {
            services_.OnAbsentResourcePurchased(prices_.GetPriceList(absent));
        }
        const bool bought = services_.Purchases->PurchaseAbsentResources(absent, price);
        // The popup closes whether or not the purchase worked; the caller learns the outcome from
        // the result.
        if (BuyAbsentResourcesProvider* open = popup.Get()) {
            open->Close();
        }
        co_return bought;
    }
}

}  // namespace tobrins::ui::popup::buyabsent
