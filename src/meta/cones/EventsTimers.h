#pragma once

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"
#include "userdata/EventTimer.h"

namespace tobrins::meta::cones {

// The gaps between consecutive live events of the calendar, by the id of the event whose end opens
// each, in calendar order; and the gap of the player's very first cones line, which is none of them.
class EventsTimers {
public:
    static constexpr const char* DefaultId = "Default";
    // The first line's gap lasts 48 hours.
    static constexpr std::int64_t DefaultDurationSeconds = 172800;

    // The default gap opens at now (Unix seconds of the game clock).
    explicit EventsTimers(std::int64_t now);

    const userdata::EventTimer& Default() const { return default_; }
    const platform::json::OrderedMap<std::string, userdata::EventTimer>& Gaps() const { return gaps_; }

    void Clear() { gaps_.clear(); }
    // False, and nothing added, when a gap is already kept under the id.
    bool Add(const std::string& fromEventId, userdata::EventTimer gap);

private:
    userdata::EventTimer default_;
    platform::json::OrderedMap<std::string, userdata::EventTimer> gaps_;
};

}  // namespace tobrins::meta::cones
