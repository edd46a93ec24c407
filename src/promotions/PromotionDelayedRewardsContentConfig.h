#pragma once

#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "promotions/DelayedRewardsPromotionContentItemsConfig.h"

namespace tobrins::promotions {

// The contents of the delayed-rewards promotions: content id -> its packs in order. In JSON it is
// the map itself.
class PromotionDelayedRewardsContentConfig
    : public platform::json::OrderedMap<std::string, std::vector<DelayedRewardsPromotionContentItemsConfig>> {
};

}  // namespace tobrins::promotions
