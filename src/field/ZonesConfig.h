#pragma once

#include <cstdint>

#include "field/ZoneInfo.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::field {

// The zones behind the gates of each level: player level (counted from 1) to zone id to the
// zone's bonuses.
struct ZonesConfig
    : platform::json::OrderedMap<std::int32_t, platform::json::OrderedMap<std::int32_t, ZoneInfo>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::field
