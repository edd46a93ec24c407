/*
 * Opens the info popup through the popup controller and starts its animation once it is there.
 */
#include "ui/popup/dailytasks/DailyTasksInfoPopupController.h"

#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"

namespace tobrins::ui::popup::dailytasks {

platform::task::Task<> DailyTasksInfoPopupController::Show() {
    DailyTasksInfoPopupProvider* popup = co_await popups_.ShowPopupOfType<DailyTasksInfoPopupProvider>();
    // The failure is only logged: the task completes normally, and the caller is not told.
    if (popup == nullptr) {
        platform::log::Logger::Error("DailyTasksInfoPopupController> The info popup did not open");
        co_return;
    }
    popup->Show();
}

}  // namespace tobrins::ui::popup::dailytasks
