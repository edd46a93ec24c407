#pragma once

#include <cstdint>

#include "meta/PortalReward.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::meta {

// The portal rewards by player level (counted from 1).
struct PortalRewardConfig : platform::json::OrderedMap<std::int32_t, PortalReward> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::meta
