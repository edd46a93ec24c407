/*
 * Wires the field's tap callbacks to popup controllers. Each callback asks the popup manager for
 * its controller when it is invoked, not when the set is built, and does nothing visible if none
 * is created. Showing runs as a detached task, so no callback waits for its popup.
 */
#include "ui/popup/activation/EntityTapPopups.h"

#include <memory>

#include "field/EntityClasses.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/watchad/WatchAdRewardController.h"

namespace tobrins::ui::popup::activation {

field::taps::TapPopups EntityTapPopups(PopupController& popups) {
    field::taps::TapPopups taps;
    taps.ShowPortal = [&popups](const std::shared_ptr<field::Portal>& portal) {
        if (auto controller = popups.CreateController<portal::PortalOpenPopupController>()) {
            controller->Show(portal).Forget();
        }
    };
    taps.ShowShaft = [&popups](const std::shared_ptr<field::Shaft>& shaft) {
        if (auto controller = popups.CreateController<shaftactivate::ShaftActivatePopupController>()) {
            controller->Show(shaft).Forget();
        }
    };
    taps.OfferAd =
        [&popups](const field::MysteryBarrel& barrel) -> std::optional<field::taps::MysteryBarrelAdOffer> {
        std::shared_ptr<watchad::WatchAdRewardController> controller =
            popups.CreateController<watchad::WatchAdRewardController>();
        // Without a controller the caller gets an empty optional, never an offer with a missing
        // stream or popup.
        if (controller == nullptr) {
            return std::nullopt;
        }
        field::taps::MysteryBarrelAdOffer offer;
        offer.Answers = controller->AdShowedStream();
        // The barrel is only borrowed for this call, so its entity and reward type are captured
        // now. The closure shares ownership of the controller, so Show still works if it runs
        // later.
        offer.Show = [controller, content = barrel.Entity(), rewardType = barrel.RewardType()] {
            controller->Show(content, rewardType).Forget();
        };
        offer.Popup = controller;
        return offer;
    };
    return taps;
}

}  // namespace tobrins::ui::popup::activation
