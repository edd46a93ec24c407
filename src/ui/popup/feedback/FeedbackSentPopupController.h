#pragma once

#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::feedback {

class FeedbackSentPopupProvider;

// Tells the player the feedback reached the makers; its continue button closes it.
class FeedbackSentPopupController {
public:
    explicit FeedbackSentPopupController(PopupController& popups) : popups_(popups) {}

    void Show();
    // Completes once the popup is open.
    platform::task::Task<> ShowAsync();
    FeedbackSentPopupProvider* Popup() const { return popup_.Get(); }

private:
    PopupController& popups_;
    platform::ui::ComponentRef<FeedbackSentPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::feedback
