#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/EventType.h"
#include "events/EventInfo.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"

namespace tobrins::events {

class EventsService;
class IEventCalendar;

// The game scene's side of the live events, in both modes: goes back to the main game when the
// events service asks, announces rewards that wait to be claimed once the HUD is up, and answers
// small questions about the available event.
//
// A helper without sources (the default constructor) has nothing to claim: its wait completes at
// once, and it announces nothing.
class EventServiceHelper {
public:
    // What the scene gives the helper; the window stack and the HUD live above the features.
    struct Sources {
        EventsService* Events = nullptr;
        const IEventCalendar* Calendar = nullptr;
        // The scene's window stack is initialised.
        std::function<bool()> IsWindowControllerInitialized;
        // The HUD is initialised; its changes are followed until it is.
        std::optional<platform::reactive::ReadOnlyReactiveProperty<bool>> IsHudInitialized;
        // Opens the event presentation window (not awaited).
        std::function<void()> ShowPresentationWindow;
        // Seconds before an event's end from which no real-money purchase is offered.
        std::function<std::int64_t()> DoNotAllowPurchasesLimit;
    };

    EventServiceHelper() = default;
    explicit EventServiceHelper(Sources sources);
    virtual ~EventServiceHelper();
    EventServiceHelper(const EventServiceHelper&) = delete;
    EventServiceHelper& operator=(const EventServiceHelper&) = delete;

    void Initialize();
    void Dispose();

    // Less than the purchase limit is left of the available event; false without one. Virtual so
    // that the real-money gate's tests can stand at an event's end.
    virtual bool WillEventBeOverSoon() const;
    // "event_buttom_icon_" and the type's suffix ("default" for a type without an icon).
    static std::string GetEventIconKey(common::EventType eventType);
    // The calendar has no such event, or it ended before now (an end equal to now has not).
    bool IsEventEndedOrNotExists(const std::string& eventId) const;
    // The calendar entry of the available event; none when there is none.
    std::optional<EventInfo> GetAvailableEventConfig() const;

    // Completes at once unless end-of-event rewards wait to be claimed after a reload; then it
    // completes, checked frame by frame, once they are.
    virtual platform::task::Task<> WaitToClaimRewardsIfNecessary();

private:
    void Announce(bool hudReady);

    Sources sources_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::events
