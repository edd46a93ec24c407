/*
 * Derives the gaps between neighbouring live events from the events config and finds the gap for a
 * time or an event id. GenerateTimers fills timers_ and the lookups read what it last stored, so
 * they find no event gap before its first run. The default gap is set in the constructor, and a
 * rebuild leaves it alone.
 */
#include "meta/cones/EventsTimerForConesGenerator.h"

#include <utility>
#include <vector>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"

namespace tobrins::meta::cones {

EventsTimerForConesGenerator::EventsTimerForConesGenerator(Services services)
    : services_(std::move(services)), timers_(common::ServerTime::CurrentUtc()) {}

void EventsTimerForConesGenerator::Initialize() {
    GenerateTimers();
}

const EventsTimers& EventsTimerForConesGenerator::GenerateTimers() {
    timers_.Clear();
    const config::EventsConfig* events = services_.Events ? services_.Events() : nullptr;
    if (events == nullptr) {
        return timers_;
    }
    // The config's order, not the dates': the calendar is written in the order the events follow.
    std::vector<const config::EventConfig*> ordered;
    ordered.reserve(events->size());
    for (const auto& entry : *events) {
        ordered.push_back(&entry.second);
    }
    // Events A, B and C give the gap A to B under A and B to C under B; the last event opens none.
    // Writing i + 1 < size() also covers an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        const config::EventConfig& from = *ordered[i];
        const config::EventConfig& to = *ordered[i + 1];
        if (!timers_.Add(from.Id, {from.Id, to.Id, from.EndDate, to.StartDate})) {
            platform::log::Logger::Error(
                "Cones> The events config opens a second gap after event {}; the first is kept", from.Id);
        }
    }
    return timers_;
}

bool EventsTimerForConesGenerator::TryGetEventIdForConesByTime(std::int64_t timestamp,
                                                               std::string& eventId) const {
    eventId.clear();
    for (const auto& [id, gap] : timers_.Gaps()) {
        // The end is exclusive: a gap from 100 to 200 holds 100 and 199, but not 200.
        if (gap.EndFrom <= timestamp && timestamp < gap.StartTo) {
            eventId = gap.From;
            break;
        }
    }
    return !eventId.empty();
}

bool EventsTimerForConesGenerator::TryGetEventIdByCurrentTime(std::string& eventId) const {
    return TryGetEventIdForConesByTime(common::ServerTime::CurrentUtc(), eventId);
}

bool EventsTimerForConesGenerator::TryGetTimerForConesEvent(const std::string& from,
                                                            userdata::EventTimer& timer) const {
    timer = timers_.Default();
    const events::EventState state =
        services_.EventState ? services_.EventState() : events::EventState::NoAvailableEvents;
    if (state != events::EventState::EventActiveButPlayerLevelIsLow) {
        const auto found = timers_.Gaps().find(from);
        if (found != timers_.Gaps().end()) {
            timer = found->second;
        }
    }
    // The default gap also answers a failed lookup, so success is read from the id the timer
    // carries.
    return timer.From == from;
}

}  // namespace tobrins::meta::cones
