#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::jettonsshop {

// Opens the help popup of the event jettons: what the event windows call. The game's controller
// (the promotions' help popups) is registered with the factory under this interface.
class EventJettonsHelpPopupController {
public:
    virtual ~EventJettonsHelpPopupController() = default;

    // Completes once the view is open.
    virtual platform::task::Task<> Show() = 0;

protected:
    EventJettonsHelpPopupController() = default;
    EventJettonsHelpPopupController(const EventJettonsHelpPopupController&) = default;
    EventJettonsHelpPopupController& operator=(const EventJettonsHelpPopupController&) = default;
};

}  // namespace tobrins::ui::popup::jettonsshop
