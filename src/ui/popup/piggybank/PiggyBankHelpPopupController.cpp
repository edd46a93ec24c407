/*
 * Asks the popup controller for the help view, waits for it and starts it.
 */
#include "ui/popup/piggybank/PiggyBankHelpPopupController.h"

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"

namespace tobrins::ui::popup::piggybank {

platform::task::Task<> PiggyBankHelpPopupController::Show() {
    PiggyBankHelpPopupProvider* popup = co_await popups_.ShowPopupOfType<PiggyBankHelpPopupProvider>();
    // Without a view the error is logged and the task ends normally, so the awaiting caller gets
    // no exception.
    if (popup == nullptr) {
        platform::log::Logger::Error("PiggyBankHelpPopupController not found!");
        co_return;
    }
    popup->Show();
}

}  // namespace tobrins::ui::popup::piggybank
