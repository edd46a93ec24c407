#pragma once

#include <string>

#include "platform/json/OrderedMap.h"
#include "promotions/MegaPromotionBonusRewardConfig.h"

namespace tobrins::promotions {

// The bonus rewards of the mega promotions by mega promotion id. In JSON it is the map itself.
class MegaPromotionsBonusRewardsConfig
    : public platform::json::OrderedMap<std::string, MegaPromotionBonusRewardsConfig> {};

}  // namespace tobrins::promotions
