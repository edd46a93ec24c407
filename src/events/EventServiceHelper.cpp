/*
 * Connects the events service to the game scene through subscriptions that live from Initialize to
 * Dispose, and answers questions about events from the calendar and the server clock. Claimable
 * rewards are handled from two sides: the announcement opens the presentation window, and the wait
 * holds its caller until the service reports nothing left to claim.
 */
#include "events/EventServiceHelper.h"

#include <utility>

#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "events/IEventCalendar.h"
#include "platform/task/Waits.h"

namespace tobrins::events {

EventServiceHelper::EventServiceHelper(Sources sources) : sources_(std::move(sources)) {}

EventServiceHelper::~EventServiceHelper() {
    Dispose();
}

void EventServiceHelper::Initialize() {
    if (sources_.Events == nullptr) {
        return;
    }
    // The lambda captures the service pointer rather than this; the service has to outlive the
    // subscription.
    EventsService* events = sources_.Events;
    disposable_.Add(events->RunMainEventStream().Subscribe(
        [events](const platform::reactive::Unit&) { events->RunMainEvent(); }));
    const bool windowsReady =
        sources_.IsWindowControllerInitialized && sources_.IsWindowControllerInitialized();
    const bool hudReady = sources_.IsHudInitialized.has_value() && sources_.IsHudInitialized->Value();
    if (windowsReady && hudReady) {
        Announce(true);
        return;
    }
    if (sources_.IsHudInitialized.has_value()) {
        disposable_.Add(sources_.IsHudInitialized->Subscribe([this](bool ready) { Announce(ready); }));
    }
}

// The HUD subscription captures this, so it must be gone before the helper is; the destructor
// therefore comes through here as well.
void EventServiceHelper::Dispose() {
    disposable_.Clear();
}

void EventServiceHelper::Announce(bool hudReady) {
    // The reward flag is read at the moment of the call, not followed. Rewards that turn up later
    // open no window unless the HUD property notifies again.
    if (hudReady && sources_.Events != nullptr &&
        sources_.Events->HasRewardsToClaimAfterReloadStream().Value() && sources_.ShowPresentationWindow) {
        sources_.ShowPresentationWindow();
    }
}

bool EventServiceHelper::WillEventBeOverSoon() const {
    const std::optional<EventInfo> info = GetAvailableEventConfig();
    if (!info.has_value()) {
        return false;
    }
    const std::int64_t limit = sources_.DoNotAllowPurchasesLimit ? sources_.DoNotAllowPurchasesLimit() : 0;
    // Strictly less: with a limit of 600 seconds, 600 left gives false and 599 gives true. Past
    // the end the difference is negative, so with the limit at 0 only an event already over gives
    // true.
    return info->EndDate - common::ServerTime::CurrentUtc() < limit;
}

std::string EventServiceHelper::GetEventIconKey(common::EventType eventType) {
    using common::EventType;
    std::string suffix = "default";
    switch (eventType) {
        case EventType::Candy:
            suffix = "candy";
            break;
        case EventType::Desert:
            suffix = "desert";
            break;
        case EventType::Zombie:
            suffix = "zombie";
            break;
        case EventType::Space:
            suffix = "space";
            break;
        case EventType::Halloween:
            suffix = "halloween";
            break;
        case EventType::Christmas:
            suffix = "christmas";
            break;
        case EventType::Valentine:
            suffix = "valentine";
            break;
        case EventType::Easter:
            suffix = "easter";
            break;
        case EventType::Submarine:
            suffix = "submarine";
            break;
        case EventType::Dinoage:
            suffix = "dinoage";
            break;
        default:
            break;
    }
    return "event_buttom_icon_" + suffix;
}

bool EventServiceHelper::IsEventEndedOrNotExists(const std::string& eventId) const {
    EventInfo info;
    // Without a calendar each event counts as ended.
    if (sources_.Calendar == nullptr || !sources_.Calendar->TryGetEventInfo(eventId, info)) {
        return true;
    }
    return info.EndDate < common::ServerTime::CurrentUtc();
}

std::optional<EventInfo> EventServiceHelper::GetAvailableEventConfig() const {
    return sources_.Events != nullptr ? sources_.Events->AvailableEventInfo() : std::nullopt;
}

platform::task::Task<> EventServiceHelper::WaitToClaimRewardsIfNecessary() {
    if (sources_.Events == nullptr || !sources_.Events->HasRewardsToClaimAfterReloadStream().Value()) {
        co_return;
    }
    // Copied to a local so that the polled condition reads the service directly and does not
    // depend on the helper.
    EventsService* events = sources_.Events;
    co_await platform::task::WaitUntil(
        [events] { return !events->HasRewardsToClaimAfterReloadStream().Value(); });
}

}  // namespace tobrins::events
