/*
 * Opens the permission popup and passes on its yes-or-no stream; when the popup does not open, the
 * caller gets a default-made stream and Popup() returns null.
 */
#include "ui/popup/notifications/NotificationsPermissionController.h"

#include "ui/popup/PopupController.h"
#include "ui/popup/notifications/NotificationsPermissionProvider.h"

namespace tobrins::ui::popup::notifications {

platform::task::Task<platform::reactive::Observable<bool>> NotificationsPermissionController::Show() {
    NotificationsPermissionProvider* popup =
        co_await popups_.ShowPopupOfType<NotificationsPermissionProvider>();
    popup_.Reset(popup);
    if (popup == nullptr) {
        co_return platform::reactive::Observable<bool>();
    }
    co_return popup->EnableNotificationsStream();
}

}  // namespace tobrins::ui::popup::notifications
