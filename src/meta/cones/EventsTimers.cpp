/*
 * Keeps at most one gap per event id, the first one added, beside a default gap of fixed length.
 */
#include "meta/cones/EventsTimers.h"

#include <utility>

namespace tobrins::meta::cones {

EventsTimers::EventsTimers(std::int64_t now)
    : default_{DefaultId, DefaultId, now, now + DefaultDurationSeconds} {}

bool EventsTimers::Add(const std::string& fromEventId, userdata::EventTimer gap) {
    return gaps_.try_emplace(fromEventId, std::move(gap)).second;
}

}  // namespace tobrins::meta::cones
