#pragma once

#include "platform/task/Task.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Opens the help popup of the live event's jettons: earned on the field, spent in the event's shop and starts
// its reveal. One controller per showing.
class EventJettonsHelpPopupController {
public:
    explicit EventJettonsHelpPopupController(PopupController& popups) : popups_(popups) {}
    virtual ~EventJettonsHelpPopupController() = default;
    EventJettonsHelpPopupController(const EventJettonsHelpPopupController&) = delete;
    EventJettonsHelpPopupController& operator=(const EventJettonsHelpPopupController&) = delete;

    // Completes once the popup is shown (at once when it cannot open).
    virtual platform::task::Task<> Show();

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::promotions
