/*
 * Holds back real-money purchases near the end of an event and leads a player short of gems to the
 * shop. CanBuyWithRealMoney answers at once and leaves its popup to run on its own, while
 * OfferToBuyRubies merely starts OfferToBuyRubiesAsync, which goes on across several awaits and
 * uses the popup and window controllers throughout.
 */
#include "ui/shop/ShopUtilities.h"

#include <memory>
#include <utility>

#include "common/CurrentEvent.h"
#include "events/EventServiceHelper.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/BuyAbsentRubiesPopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::ui::shop {

ShopUtilities::ShopUtilities(events::EventServiceHelper& events, popup::PopupController& popups,
                             window::WindowController& windows, IsMainMode isMainMode)
    : events_(events), popups_(popups), windows_(windows), isMainMode_(std::move(isMainMode)) {
    // Calling an empty std::function throws, so the default is put in here and CanBuyWithRealMoney
    // can call it unchecked.
    if (!isMainMode_) {
        isMainMode_ = [] { return tobrins::common::CurrentEvent::IsMainMode(); };
    }
}

bool ShopUtilities::CanBuyWithRealMoney() {
    if (isMainMode_() || !events_.WillEventBeOverSoon()) {
        return true;
    }
    auto info = std::make_shared<popup::commonpopups::InfoPopupController>(popups_);
    // The controller lives until its popup is filled.
    [](std::shared_ptr<popup::commonpopups::InfoPopupController> held) -> platform::task::Task<> {
        // The pointer arrives as a parameter because the coroutine frame keeps parameters; a
        // capture would end with the temporary lambda.
        co_await held->Show("ShopPopup_WillEventBeOverSoon", "ShopPopup_WillEventBeOverSoonHeader");
    }(std::move(info))
                                                                              .Forget();
    return false;
}

void ShopUtilities::OfferToBuyRubies(platform::numeric::BigInteger missing) {
    OfferToBuyRubiesAsync(std::move(missing)).Forget();
}

platform::task::Task<> ShopUtilities::OfferToBuyRubiesAsync(platform::numeric::BigInteger missing) {
    popup::buyabsent::BuyAbsentRubiesPopupController offer(popups_);
    if (!co_await offer.OfferToBuyRubies(std::move(missing))) {
        co_return;
    }
    // Popups close before the shop check, so they are gone on both paths, also when the shop is
    // already open.
    co_await popups_.CloseAll();
    if (windows_.IsWindowOpenedOfType<window::shop::ShopWindowProvider>()) {
        co_return;
    }
    co_await windows_.CloseAllClosables();
    co_await popup::buyabsent::BuyAbsentRubiesPopupController::OpenShopAtGems(
        windows_, window::WindowSource::OfferToBuyRubies);
}

}  // namespace tobrins::ui::shop
