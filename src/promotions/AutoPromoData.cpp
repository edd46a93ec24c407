/*
 * Counts auto promos per level and zone in nested maps. Questions use find, so an unknown level or
 * zone gives 0 and adds no entry.
 */
#include "promotions/AutoPromoData.h"

namespace tobrins::promotions {

std::int32_t AutoPromoData::GetCountAutoPromoOnLevel(std::int32_t level) const {
    const auto zones = ReceivedAutoPromoData.find(level);
    if (zones == ReceivedAutoPromoData.end()) {
        return 0;
    }
    // Summed in 64 bits, then capped: two zones at 2000000000 give 2147483647 instead of
    // overflowing.
    std::int64_t sum = 0;
    for (const auto& [zone, count] : zones->second) {
        sum += count;
    }
    return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

std::int32_t AutoPromoData::GetCountAutoPromoOnZone(std::int32_t level, std::int32_t zone) const {
    const auto zones = ReceivedAutoPromoData.find(level);
    if (zones == ReceivedAutoPromoData.end()) {
        return 0;
    }
    const auto count = zones->second.find(zone);
    return count == zones->second.end() ? 0 : count->second;
}

void AutoPromoData::SetNewAutoPromo(std::int32_t level, std::int32_t zone) {
    // A missing level or zone is created with count 0, so its first promo makes it 1.
    std::int32_t& count = ReceivedAutoPromoData[level][zone];
    if (count < INT32_MAX) {
        ++count;
    }
}

}  // namespace tobrins::promotions
