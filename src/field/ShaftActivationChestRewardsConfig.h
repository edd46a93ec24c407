#pragma once

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"

namespace tobrins::field {

// The chest a shaft gives when it is activated, by the player level (counted from 1) it is
// activated at.
struct ShaftActivationChestRewardsConfig : platform::json::OrderedMap<std::int32_t, std::string> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::field
