/*
 * Opens the instructions popup and hands its answer stream to the caller; popup_ is set before the
 * null check, so a failed opening also clears the popup of an earlier one.
 */
#include "ui/popup/notifications/NotificationsInstructionsController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/notifications/NotificationsInstructionsProvider.h"

namespace tobrins::ui::popup::notifications {

platform::task::Task<platform::reactive::Observable<bool>> NotificationsInstructionsController::Show() {
    NotificationsInstructionsProvider* popup =
        co_await popups_.ShowPopupOfType<NotificationsInstructionsProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return platform::reactive::Observable<bool>();
    }
    co_return popup->ShowAppSettingsStream();
}

}  // namespace tobrins::ui::popup::notifications
