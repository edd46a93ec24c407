#pragma once

#include <memory>

#include "platform/task/Task.h"

namespace tobrins::field {
class Portal;
}

namespace tobrins::ui::popup::portal {

// The popup that opens the portal and starts the portal sequence towards the next level.
//
// Declared here with what the activation requests call; the popup itself comes with the field
// popups.
class PortalOpenPopupController {
public:
    virtual ~PortalOpenPopupController() = default;

    // Runs until the popup has closed; callers do not wait for it.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Portal> portal) = 0;

protected:
    PortalOpenPopupController() = default;
    PortalOpenPopupController(const PortalOpenPopupController&) = default;
    PortalOpenPopupController& operator=(const PortalOpenPopupController&) = default;
};

}  // namespace tobrins::ui::popup::portal
