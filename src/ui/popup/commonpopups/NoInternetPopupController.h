#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::commonpopups {

class NoInternetPopupProvider;

// Tells the player there is no connection.
class NoInternetPopupController {
public:
    explicit NoInternetPopupController(PopupController& popups) : popups_(popups) {}

    void Show();
    // Completes at the next click of the close button, which also closes the popup.
    platform::task::Task<> ShowAndAwaitClose();
    NoInternetPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<NoInternetPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::commonpopups
