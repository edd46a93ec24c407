#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::settings {

// Opens the settings popup: what the HUD's settings button calls, through the popup controller
// factory (SettingsPopupController answers it).
class ISettingsPopupController {
public:
    virtual ~ISettingsPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    ISettingsPopupController() = default;
    ISettingsPopupController(const ISettingsPopupController&) = default;
    ISettingsPopupController& operator=(const ISettingsPopupController&) = default;
};

}  // namespace tobrins::ui::popup::settings
