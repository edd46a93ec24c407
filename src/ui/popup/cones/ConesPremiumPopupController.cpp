/*
 * Shows the premium offer of the current line and turns a click on its buy button into a purchase
 * attempt followed by closing the popup.
 */
#include "ui/popup/cones/ConesPremiumPopupController.h"

#include <string>

#include "meta/cones/ConesUiService.h"
#include "platform/engine/GameObject.h"
#include "shop/ConesPremiumPurchaseProcessor.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cones/ConesPremiumPopup.h"

namespace tobrins::ui::popup::cones {

platform::task::Task<> ConesPremiumPopupController::Show() {
    meta::cones::ConesViewData data;
    if (!ui_.TryGetViewData(data) || !data.PremiumViewData) {
        co_return;
    }
    ConesPremiumPopup* popup = co_await popups_.ShowPopupOfType<ConesPremiumPopup>();
    if (popup == nullptr) {
        co_return;
    }
    popup->Show(*data.PremiumViewData);
    // The handler gets its own id and a reference to the processor rather than this, so it does
    // not depend on the controller still existing.
    const std::string premiumId = data.PremiumViewData->PremiumId;
    tobrins::shop::ConesPremiumPurchaseProcessor& purchases = purchases_;
    // The purchase runs on; the popup closes at once.
    popup->BuyPremium()
        .Subscribe([&purchases, premiumId, popup](const std::string&) {
            // Further clicks while the popup is closing must not start another purchase.
            if (popup->IsClosing()) {
                return;
            }
            purchases.TryBuy(premiumId);
            popup->Close();
        })
        .AddTo(popup->Owner());
}

}  // namespace tobrins::ui::popup::cones
