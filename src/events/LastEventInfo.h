#pragma once

#include <cstdint>
#include <optional>

#include "userdata/CoolnessEventData.h"

namespace tobrins::events {

// What the player did in the last ended event, for the coolness.
struct LastEventInfo {
    std::int32_t AdCount = 0;
    std::int32_t KeysCount = 0;
    std::optional<userdata::CoolnessEventData> CoolnessEventData;

    friend bool operator==(const LastEventInfo&, const LastEventInfo&) = default;
};

// The same for the older coolness model, which reads no gems.
struct OldLastEventInfo {
    std::int32_t AdCount = 0;
    std::int32_t KeysCount = 0;

    friend bool operator==(const OldLastEventInfo&, const OldLastEventInfo&) = default;
};

}  // namespace tobrins::events
