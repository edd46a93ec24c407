#pragma once

#include <cstdint>

#include "config/ContentConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

// The compass bonus rewards of the adventure map: a number of compasses collected to the reward
// it brings, in ascending order. In JSON it is the map itself.
class AdventureBonusRewardsConfig : public platform::json::OrderedMap<std::int32_t, config::ContentConfig> {
public:
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::adventure
