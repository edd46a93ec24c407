#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::events {

// In a live event: offers to leave it for the main game.
//
// Declared here with what the HUD calls; the feature registers its controller with the factory
// when it lands. Until then the factory builds none and the HUD's click opens nothing.
class IExitEventPopupController {
public:
    virtual ~IExitEventPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    IExitEventPopupController() = default;
    IExitEventPopupController(const IExitEventPopupController&) = default;
    IExitEventPopupController& operator=(const IExitEventPopupController&) = default;
};

}  // namespace tobrins::ui::popup::events
