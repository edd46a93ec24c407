#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::dailytasks {

// One showing of the daily tasks' info popup, over the daily tasks popup.
class DailyTasksInfoPopupController {
public:
    explicit DailyTasksInfoPopupController(PopupController& popups) : popups_(popups) {}

    // Completes once the popup is open and its pictures have started to pop in.
    platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::dailytasks
