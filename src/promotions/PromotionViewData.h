#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "promotions/PromotionRewardViewData.h"

namespace tobrins::promotions {

// What an offer's views show of one promotion.
struct PromotionViewData {
    std::string PromotionId;
    std::string Price;
    std::string OldPrice;
    // Unix seconds of the server clock.
    std::int64_t EndTime = 0;
    // The locale key of the offer's title.
    std::string Title;
    std::vector<PromotionRewardViewData> Rewards;
};

}  // namespace tobrins::promotions
