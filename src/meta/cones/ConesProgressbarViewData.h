#pragma once

#include <cstdint>
#include <string>

#include "common/ChestVisualType.h"
#include "config/UniversalRewardType.h"

namespace tobrins::meta::cones {

// The next reward of the cones line as the bar shows it: a picture (by sprite name), or the chest
// model when the reward is a chest.
struct ConesRewardViewData {
    std::string RewardImage;
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    common::ChestVisualType ChestType{};

    friend bool operator==(const ConesRewardViewData&, const ConesRewardViewData&) = default;
};

// The premium pass of the cones line: whether the player has it and the multiplier it gives.
struct ConesPremiumViewData {
    bool HasPremium = false;
    std::string ConesMultiplier;

    friend bool operator==(const ConesPremiumViewData&, const ConesPremiumViewData&) = default;
};

// What the HUD's cones bar shows of the cones line.
struct ConesProgressbarViewData {
    std::int64_t Current = 0;
    std::int64_t NextReward = 0;
    // Unix seconds of the game clock.
    std::int64_t EndTime = 0;
    bool AllClaimed = false;
    bool WithoutPremium = false;
    bool IsConesEventActive = false;
    bool IsPreFinalState = false;
    ConesRewardViewData RewardViewData;
    ConesPremiumViewData PremiumViewData;

    friend bool operator==(const ConesProgressbarViewData&, const ConesProgressbarViewData&) = default;
};

}  // namespace tobrins::meta::cones
