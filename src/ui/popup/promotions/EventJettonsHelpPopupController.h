#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Opens the help popup of the live event's jettons: earned on the field, spent in the event's shop and starts
// its reveal. One controller per showing; the scene registers it with the factory behind the
// jettons' interface, which the event windows ask for.
class EventJettonsHelpPopupController final {
public:
    explicit EventJettonsHelpPopupController(PopupController& popups) : popups_(popups) {}
    EventJettonsHelpPopupController(const EventJettonsHelpPopupController&) = delete;
    EventJettonsHelpPopupController& operator=(const EventJettonsHelpPopupController&) = delete;

    // Completes once the popup is shown (at once when it cannot open).
    platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::promotions
