#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::activateshafts {

class ActivateShaftsPopupProvider;

// The popup that reminds the player to activate the remaining shafts before a gate or the portal.
//
// Declared here with what the activation requests call; the popup itself comes with the field
// popups.
class IActivateShaftsPopupController {
public:
    virtual ~IActivateShaftsPopupController() = default;

    // Completes once the popup is shown, with its view; the view lives while the popup is open,
    // so the caller gives it its texts in the continuation. None when the popup could not open.
    virtual platform::task::Task<ActivateShaftsPopupProvider*> Show() = 0;

protected:
    IActivateShaftsPopupController() = default;
    IActivateShaftsPopupController(const IActivateShaftsPopupController&) = default;
    IActivateShaftsPopupController& operator=(const IActivateShaftsPopupController&) = default;
};

}  // namespace tobrins::ui::popup::activateshafts
