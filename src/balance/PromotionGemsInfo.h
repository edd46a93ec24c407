#pragma once

#include <memory>
#include <string>

#include "promotions/BaseShopPromotionConfig.h"

namespace tobrins::balance {

// A gem promotion as it started for the player: the promotion and the segment it is shown in.
struct PromotionGemsInfo {
    std::shared_ptr<const promotions::BaseShopPromotionConfig> PromotionConfig;
    std::string SegmentId;

    // Equal promotions (by their members) in the same segment.
    friend bool operator==(const PromotionGemsInfo& left, const PromotionGemsInfo& right);

    // "PromotionGemsInfo { PromotionConfig = {...}, SegmentId = a }"
    std::string ToString() const;
};

}  // namespace tobrins::balance
