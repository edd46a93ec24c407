#pragma once

#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::notifications {

class NotificationsInstructionsProvider;

// Whether the player wants to open the system settings: the stream of the popup's answer (true for ok).
// The caller takes the value it needs; the popup closes with its first answer.
class NotificationsInstructionsController {
public:
    explicit NotificationsInstructionsController(PopupController& popups) : popups_(popups) {}

    // Completes once the popup is open; empty when it cannot open.
    platform::task::Task<platform::reactive::Observable<bool>> Show();
    NotificationsInstructionsProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<NotificationsInstructionsProvider> popup_;
};

}  // namespace tobrins::ui::popup::notifications
