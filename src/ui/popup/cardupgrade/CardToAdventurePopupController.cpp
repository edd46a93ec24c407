/*
 * Opens the popup that points to the adventure mode and ties its button to the adventure service.
 * Show ends as soon as the button is wired; the click comes later, through the subscription left
 * with the popup.
 */
#include "ui/popup/cardupgrade/CardToAdventurePopupController.h"

#include "adventure/AdventureService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupProvider.h"

namespace tobrins::ui::popup::cardupgrade {

CardToAdventurePopupController::CardToAdventurePopupController(
    PopupController& popups, tobrins::adventure::AdventureService* adventure)
    : popups_(popups), adventure_(adventure) {}

platform::task::Task<> CardToAdventurePopupController::Show() {
    CardToAdventurePopupProvider* popup = co_await popups_.ShowPopupOfType<CardToAdventurePopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    // The handler captures this local pointer and not the controller, so a click does not need the
    // controller to exist. The service itself must still be there when the button is pressed.
    tobrins::adventure::AdventureService* adventure = adventure_;
    popup->Owner().Disposables().Add(
        popup->OnGoToAdventureClicked().Subscribe([adventure](platform::reactive::Unit) {
            if (adventure == nullptr) {
                platform::log::Logger::Error("CardToAdventurePopup> There is no adventure mode to go to");
                return;
            }
            adventure->RunAdventureMode();
        }));
}

}  // namespace tobrins::ui::popup::cardupgrade
