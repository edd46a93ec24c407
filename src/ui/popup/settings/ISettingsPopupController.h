#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::settings {

// Opens the settings popup.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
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
