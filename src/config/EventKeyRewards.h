#pragma once

#include <cstdint>

#include "config/ConfigEntryMap.h"
#include "config/EventRewardConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The key rewards of one event difficulty: per event level (from 1), the reward for each number of
// keys collected on it, in config order. Entries that cannot be read are left out.
struct EventKeyRewards
    : platform::json::OrderedMap<std::int32_t, ConfigEntryMap<std::int32_t, EventRewardConfig>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
