#pragma once

#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::notifications {

class NotificationsPermissionProvider;

// Whether the player wants notifications: the stream of the popup's answer (true for yes).
// The caller takes the value it needs; the popup closes with its first answer.
class NotificationsPermissionController {
public:
    explicit NotificationsPermissionController(PopupController& popups) : popups_(popups) {}

    // Completes once the popup is open; empty when it cannot open.
    platform::task::Task<platform::reactive::Observable<bool>> Show();
    NotificationsPermissionProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<NotificationsPermissionProvider> popup_;
};

}  // namespace tobrins::ui::popup::notifications
