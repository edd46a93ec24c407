/*
 * Opens the jettons help popup and starts its animation once the showing has finished.
 */
#include "ui/popup/promotions/EventJettonsHelpPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/promotions/EventJettonsHelpPopupProvider.h"

namespace tobrins::ui::popup::promotions {

platform::task::Task<> EventJettonsHelpPopupController::Show() {
    EventJettonsHelpPopupProvider* popup = co_await popups_.ShowPopupOfType<EventJettonsHelpPopupProvider>();
    // Null means there is no popup to animate, and the task simply completes.
    if (popup != nullptr) {
        popup->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::promotions
