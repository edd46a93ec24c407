#pragma once

#include "platform/task/Task.h"
#include "ui/popup/jettonsshop/EventJettonsHelpPopupController.h"

namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Opens the help popup of the live event's jettons: earned on the field, spent in the event's shop and starts
// its reveal. One controller per showing; the event windows ask the factory for it by the
// jettons' interface.
class EventJettonsHelpPopupController final : public jettonsshop::EventJettonsHelpPopupController {
public:
    explicit EventJettonsHelpPopupController(PopupController& popups) : popups_(popups) {}
    EventJettonsHelpPopupController(const EventJettonsHelpPopupController&) = delete;
    EventJettonsHelpPopupController& operator=(const EventJettonsHelpPopupController&) = delete;

    // Completes once the popup is shown (at once when it cannot open).
    platform::task::Task<> Show() override;

private:
    PopupController& popups_;
};

}  // namespace tobrins::ui::popup::promotions
