#pragma once

#include "platform/task/Task.h"

namespace tobrins::events {
class EventsService;
}
namespace tobrins::ui::popup {
class PopupController;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::popup::adventure {

// One showing of the compass info popup: what compasses are for, and a button to the live event
// that gives them (its rating window while its rewards wait to be claimed).
class AdventureCompassInfoPopupController {
public:
    AdventureCompassInfoPopupController(PopupController& popupController,
                                        const tobrins::events::EventsService& eventsService,
                                        window::WindowController& windowController);
    virtual ~AdventureCompassInfoPopupController() = default;

    // Completes once the popup is open and wired; at once when it cannot open.
    virtual platform::task::Task<> Show();

protected:
    // For doubles that count showings (the HUD's tests): Show does nothing.
    AdventureCompassInfoPopupController() = default;

private:
    void OnToEventClicked();

    PopupController* popupController_ = nullptr;
    const tobrins::events::EventsService* eventsService_ = nullptr;
    window::WindowController* windowController_ = nullptr;
};

}  // namespace tobrins::ui::popup::adventure
