/*
 * Opens the premium pass popup without waiting for it, and closes or awaits popups through the
 * shared popup controller.
 */
#include "ui/popup/adventure/AdventurePopups.h"

#include <memory>

#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"

namespace tobrins::ui::popup::adventure {

void AdventurePopups::ShowPremiumPassPopup() {
    if (auto controller = popupFactory_.Construct<AdventurePremiumPassPopupController>()) {
        // The controller is a parameter, not a capture: a coroutine's frame keeps its parameters,
        // while captures would die with this temporary lambda.
        [](std::shared_ptr<AdventurePremiumPassPopupController> held)
            -> platform::task::Task<> { co_await held->Show(); }(std::move(controller)).Forget();
    }
}

void AdventurePopups::ClosePremiumPassPopups() {
    if (popups_.IsPopupOpenedOfType<AdventurePremiumPassPopupProvider>()) {
        popups_.CloseAllOfType<AdventurePremiumPassPopupProvider>();
    }
}

platform::task::Task<> AdventurePopups::AwaitAllPopupsClose() {
    return popups_.AwaitAllPopupsClose();
}

}  // namespace tobrins::ui::popup::adventure
