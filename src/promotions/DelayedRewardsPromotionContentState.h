#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Where a pack of a delayed-rewards promotion stands; it only moves forward. Saved as its number;
// never renumber.
enum class DelayedRewardsPromotionContentState : std::int32_t {
    Locked = 1,
    // The player may claim it.
    Unlocked = 2,
    Claimed = 3,
};

inline void Describe(platform::reflect::EnumBuilder<DelayedRewardsPromotionContentState>& type) {
    type.Name("DelayedRewardsPromotionContentState")
        .Value("Locked", DelayedRewardsPromotionContentState::Locked)
        .Value("Unlocked", DelayedRewardsPromotionContentState::Unlocked)
        .Value("Claimed", DelayedRewardsPromotionContentState::Claimed);
}

}  // namespace tobrins::promotions
