#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/EventsConfig.h"
#include "events/EventState.h"
#include "meta/cones/EventsTimers.h"
#include "userdata/EventTimer.h"

namespace tobrins::meta::cones {

// The gaps between live events in which cones lines run, built from the events config at each
// scene start, and the default gap of the player's first line (timed from construction).
class EventsTimerForConesGenerator {
public:
    struct Services {
        // The events of the application config, in the config's order; none before the first load.
        std::function<const config::EventsConfig*()> Events;
        // The live-event state now.
        std::function<events::EventState()> EventState;
    };

    explicit EventsTimerForConesGenerator(Services services);
    EventsTimerForConesGenerator(const EventsTimerForConesGenerator&) = delete;
    EventsTimerForConesGenerator& operator=(const EventsTimerForConesGenerator&) = delete;

    void Initialize();
    void Dispose() {}

    // Rebuilds the gaps from the events config: one per pair of consecutive events, under the id of
    // the first. An id met twice keeps its first gap (logged).
    const EventsTimers& GenerateTimers();
    const EventsTimers& Timers() const { return timers_; }

    // The opening event id of the first gap (in calendar order) with EndFrom <= timestamp < StartTo;
    // the default gap is not searched.
    bool TryGetEventIdForConesByTime(std::int64_t timestamp, std::string& eventId) const;
    bool TryGetEventIdByCurrentTime(std::string& eventId) const;
    // The gap of an event id, or "Default"'s. A real id resolves only when it has a gap and the
    // player's level is not too low for the running event; on failure timer holds the default gap.
    bool TryGetTimerForConesEvent(const std::string& from, userdata::EventTimer& timer) const;

private:
    Services services_;
    EventsTimers timers_;
};

}  // namespace tobrins::meta::cones
