#pragma once

#include <cstdint>

#include "config/ConfigEntryList.h"
#include "config/EventRewardConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The crown rewards of one event difficulty under the server's real rating: per place threshold,
// the rewards paid together, as in EventCrownRewards. Entries that cannot be read are left out.
struct EventCrownRewardsRealRating
    : platform::json::OrderedMap<std::int32_t, ConfigEntryList<EventRewardConfig>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
