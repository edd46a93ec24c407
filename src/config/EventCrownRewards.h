#pragma once

#include <cstdint>

#include "config/ConfigEntryList.h"
#include "config/EventRewardConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The crown rewards of one event difficulty: per place threshold, in ascending order as the config
// lists them, the rewards paid together for the places up to it. Entries that cannot be read are
// left out.
struct EventCrownRewards : platform::json::OrderedMap<std::int32_t, ConfigEntryList<EventRewardConfig>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
