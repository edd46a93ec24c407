#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::commonpopups {

class BasicPopupProvider;

// Shows the basic popup and waits for its OK button.
class BasicPopupController {
public:
    explicit BasicPopupController(PopupController& popups) : popups_(popups) {}

    // Completes at the next click of the OK button, which also closes the popup; at once when the
    // popup cannot open.
    platform::task::Task<> Show();
    BasicPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<BasicPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::commonpopups
