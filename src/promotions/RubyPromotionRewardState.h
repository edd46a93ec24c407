#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Where one reward of the ruby pass stands; it only moves forward. Saved as its number; never
// renumber.
enum class RubyPromotionRewardState : std::int32_t {
    LevelLocked = 1,
    // The player's level reached it; claimable (a premium one once the track is bought).
    LevelUnlocked = 2,
    Claimed = 3,
};

inline void Describe(platform::reflect::EnumBuilder<RubyPromotionRewardState>& type) {
    type.Name("RubyPromotionRewardState")
        .Value("LevelLocked", RubyPromotionRewardState::LevelLocked)
        .Value("LevelUnlocked", RubyPromotionRewardState::LevelUnlocked)
        .Value("Claimed", RubyPromotionRewardState::Claimed);
}

}  // namespace tobrins::promotions
