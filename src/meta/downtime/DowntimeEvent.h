#pragma once

#include <cstdint>

namespace tobrins::meta::downtime {

// The player was away: how long (never below 0) and when the last visit ended (Unix seconds).
struct DowntimeEvent {
    std::int64_t DowntimeSeconds = 0;
    std::int64_t LastVisitTimeUtc = 0;
};

}  // namespace tobrins::meta::downtime
