#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::feedback {

class FeedbackRequestPopupProvider;

// Offers writing feedback; the caller decides where the leave feedback button leads.
class FeedbackRequestPopupController {
public:
    explicit FeedbackRequestPopupController(PopupController& popups) : popups_(popups) {}

    // Once the popup is open: the clicks of its leave feedback button, each of which also closes
    // it. Empty when the popup cannot open.
    platform::task::Task<platform::reactive::Observable<platform::reactive::Unit>> Show();
    FeedbackRequestPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<FeedbackRequestPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::feedback
