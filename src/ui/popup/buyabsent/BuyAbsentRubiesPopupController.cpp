/*
 * Offers a player the gems they are short of through the shared absent-resources popup, and as a
 * separate step opens the shop at its gems. The two coroutines share no state and do not call each
 * other: the caller awaits the answer of the first and decides whether to run the second.
 */
#include "ui/popup/buyabsent/BuyAbsentRubiesPopupController.h"

#include "common/BigIntExtensions.h"
#include "shop/ShopCategoryType.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/shop/ShopWindowController.h"

namespace tobrins::ui::popup::buyabsent {

platform::task::Task<bool> BuyAbsentRubiesPopupController::OfferToBuyRubies(
    platform::numeric::BigInteger missing) {
    BuyAbsentResourcesProvider* popup = co_await popups_.ShowPopupOfType<BuyAbsentResourcesProvider>();
    if (popup == nullptr) {
        co_return false;
    }
    // The absent-resource and price texts are not set here, because this state shows the gem
    // amount in their place.
    popup->SetNotEnoughRubiesStateActive(true, tobrins::common::BigIntExtensions::ToReadable(missing))
        .SetHeader("BuyNotEnoughResources_RubiesHeader")
        .SetButtonToken("BuyNotEnoughResources_RubiesButton");
    co_return co_await popup->WaitForClick();
}

platform::task::Task<> BuyAbsentRubiesPopupController::OpenShopAtGems(window::WindowController& windows,
                                                                      window::WindowSource source) {
    const std::shared_ptr<window::shop::ShopWindowController> shop =
        windows.CreateController<window::shop::ShopWindowController>();
    if (shop == nullptr) {
        co_return;
    }
    // The scroll has to wait for an open shop, and the shared pointer in this coroutine's frame
    // keeps the controller alive meanwhile.
    co_await shop->Show(source, nullptr);
    shop->ScrollToType(tobrins::shop::ShopCategoryType::Gems);
}

}  // namespace tobrins::ui::popup::buyabsent
