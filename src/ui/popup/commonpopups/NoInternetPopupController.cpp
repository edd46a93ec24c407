/*
 * Shows the no-connection popup, either detached from the caller or as a task that lasts until the
 * popup is closed.
 */
#include "ui/popup/commonpopups/NoInternetPopupController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

void NoInternetPopupController::Show() {
    ShowAndAwaitClose().Forget();
}

platform::task::Task<> NoInternetPopupController::ShowAndAwaitClose() {
    NoInternetPopupProvider* popup = co_await popups_.ShowPopupOfType<NoInternetPopupProvider>();
    popup_.Reset(popup);
    // Without a popup the task completes at once.
    if (popup != nullptr) {
        co_await popup->AwaitClose();
    }
}

}  // namespace tobrins::ui::popup::commonpopups
