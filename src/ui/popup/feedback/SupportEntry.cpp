/*
 * Sends a support request to the help desk's FAQ or, when the desk is disabled, to a newly created
 * feedback form controller.
 */
#include "ui/popup/feedback/SupportEntry.h"

#include <memory>

#include "analytics/HelpDeskService.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/feedback/FeedbackPopupController.h"

namespace tobrins::ui::popup::feedback {

void ShowSupport(analytics::HelpDeskService& helpDesk, PopupController& popups) {
    if (helpDesk.IsEnabled()) {
        helpDesk.ShowFAQ();
        return;
    }
    const std::shared_ptr<FeedbackPopupController> controller =
        popups.CreateController<FeedbackPopupController>();
    // Creation can yield no controller; the request then ends with a log entry and no form.
    if (controller == nullptr) {
        platform::log::Logger::Error("Feedback> No feedback form can be built in this scene");
        return;
    }
    // The form keeps its controller while it is open.
    controller->Show().Forget();
}

}  // namespace tobrins::ui::popup::feedback
