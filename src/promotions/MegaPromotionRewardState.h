#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Where a bonus reward slot of a mega promotion stands. Saved by name; never renumber.
enum class MegaPromotionRewardState : std::int32_t {
    Closed = 0,
    // Its timer runs.
    Opening = 1,
    // The player may claim it.
    Open = 2,
    Claimed = 3,
};

inline void Describe(platform::reflect::EnumBuilder<MegaPromotionRewardState>& type) {
    type.Name("MegaPromotionRewardState")
        .Value("Closed", MegaPromotionRewardState::Closed)
        .Value("Opening", MegaPromotionRewardState::Opening)
        .Value("Open", MegaPromotionRewardState::Open)
        .Value("Claimed", MegaPromotionRewardState::Claimed)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
