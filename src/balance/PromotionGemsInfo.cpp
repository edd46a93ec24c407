/*
 * Compares two gem promotions by value and renders one as text, both of which work for a promotion
 * without a config.
 */
#include "balance/PromotionGemsInfo.h"

#include "platform/json/Json.h"

namespace tobrins::balance {

bool operator==(const PromotionGemsInfo& left, const PromotionGemsInfo& right) {
    // Sharing one config object, or both having none, settles equality without comparing members;
    // null against non-null is unequal, and neither side is dereferenced.
    const bool sameConfig = left.PromotionConfig == right.PromotionConfig ||
                            (left.PromotionConfig != nullptr && right.PromotionConfig != nullptr &&
                             *left.PromotionConfig == *right.PromotionConfig);
    return sameConfig && left.SegmentId == right.SegmentId;
}

std::string PromotionGemsInfo::ToString() const {
    const std::string config = PromotionConfig != nullptr ? platform::json::ToJson(*PromotionConfig) : "null";
    return "PromotionGemsInfo { PromotionConfig = " + config + ", SegmentId = " + SegmentId + " }";
}

}  // namespace tobrins::balance
