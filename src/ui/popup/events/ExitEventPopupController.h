#pragma once

#include <functional>
#include <string>

#include "ui/popup/events/IExitEventPopupController.h"

namespace tobrins::events {
class IEventCalendar;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::events {

// The exit-event popup: the time left in the event and a button back to the main game. The mode
// switch clears the interface, so the popup is left for it to close.
class ExitEventPopupController final : public IExitEventPopupController {
public:
    struct Services {
        PopupController& popups;
        const tobrins::events::IEventCalendar& calendar;
        // The event the player is in.
        std::function<std::string()> availableEventId;
        // Starts the switch back to the main game; a switch already running ignores it.
        std::function<void()> runMainEvent;
    };

    explicit ExitEventPopupController(Services services) : services_(std::move(services)) {}

    platform::task::Task<> Show() override;

private:
    Services services_;
};

}  // namespace tobrins::ui::popup::events
