#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::dailytasks {

// Opens the daily tasks popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class DailyTasksPopupController {
public:
    virtual ~DailyTasksPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    DailyTasksPopupController() = default;
    DailyTasksPopupController(const DailyTasksPopupController&) = default;
    DailyTasksPopupController& operator=(const DailyTasksPopupController&) = default;
};

}  // namespace tobrins::ui::popup::dailytasks
