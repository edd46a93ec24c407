/*
 * Opens the popup and then feeds it: a countdown to the event's end and a subscription that turns
 * exit presses into the switch to the main game. If no popup comes back, neither is set up.
 */
#include "ui/popup/events/ExitEventPopupController.h"

#include "events/EventInfo.h"
#include "events/IEventCalendar.h"
#include "platform/reactive/Unit.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/events/ExitEventPopupProvider.h"

namespace tobrins::ui::popup::events {

platform::task::Task<> ExitEventPopupController::Show() {
    ExitEventPopupProvider* popup = co_await services_.popups.ShowPopupOfType<ExitEventPopupProvider>();
    if (popup == nullptr) {
        co_return;
    }
    const std::string eventId = services_.availableEventId ? services_.availableEventId() : std::string();
    tobrins::events::EventInfo info;
    // An event the calendar does not know leaves the countdown unstarted; the exit button is wired
    // all the same.
    if (services_.calendar.TryGetEventInfo(eventId, info)) {
        popup->StartEndTimer(info.EndDate);
    }
    // The lambda holds its own copy of runMainEvent instead of this, so a press does not depend on
    // the controller still being alive.
    popup->AddSubscription(popup->ExitClickStream().Subscribe(
        [runMainEvent = services_.runMainEvent](const platform::reactive::Unit&) {
            if (runMainEvent) {
                runMainEvent();
            }
        }));
}

}  // namespace tobrins::ui::popup::events
