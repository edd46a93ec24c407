#pragma once

#include <cstdint>
#include <string>

#include "common/EventType.h"

namespace tobrins::events {

// A local notification about a live event for the notification scheduler: its start, or the
// reminder that it ends soon.
struct EventNotificationData {
    // Local time (Unix seconds shifted by the zone's offset at that instant).
    std::int64_t Time = 0;
    bool IsStart = false;
    common::EventType Type = common::EventType::None;
    std::string EventId;

    friend bool operator==(const EventNotificationData&, const EventNotificationData&) = default;
};

}  // namespace tobrins::events
