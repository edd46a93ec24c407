#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// What unlocks a pack of a delayed-rewards promotion. Configs and records write it by name; never
// renumber.
enum class DelayedRewardsPromotionContentRequirementType : std::int32_t {
    // Calendar days since the purchase; 1 is the purchase day.
    Days = 1,
    // The 1-based level number.
    Level = 2,
};

inline void Describe(platform::reflect::EnumBuilder<DelayedRewardsPromotionContentRequirementType>& type) {
    type.Name("DelayedRewardsPromotionContentRequirementType")
        .Value("Days", DelayedRewardsPromotionContentRequirementType::Days)
        .Value("Level", DelayedRewardsPromotionContentRequirementType::Level)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
