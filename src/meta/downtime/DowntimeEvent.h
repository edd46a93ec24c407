#pragma once

#include <cstdint>

namespace tobrins::meta::downtime {

// The player was away: how long (never below 0) and from which visit stamp it was measured (Unix
// seconds of the game clock).
struct DowntimeEvent {
    std::int64_t DowntimeSeconds = 0;
    std::int64_t LastVisitTimeUtc = 0;

    friend bool operator==(const DowntimeEvent&, const DowntimeEvent&) = default;
};

}  // namespace tobrins::meta::downtime
