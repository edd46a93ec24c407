#pragma once

#include <cstdint>
#include <string>

namespace tobrins::shop {

// A promotion that has been bought, as the promotions processor announces it.
struct PromotionBoughtData {
    std::string PromotionId;
    std::string ContentId;
    // True for a real-money purchase.
    bool IsForeRealMoney = false;
    std::int64_t Price = 0;

    friend bool operator==(const PromotionBoughtData&, const PromotionBoughtData&) = default;
};

}  // namespace tobrins::shop
