#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup::jettonsshop {

// Opens the help popup of the event jettons.
//
// Declared here with what the event windows call; the feature registers its controller with the
// factory when it lands. Until then the factory builds none and the help button opens nothing.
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
