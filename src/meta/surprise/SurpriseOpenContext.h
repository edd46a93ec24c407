#pragma once

#include <cstdint>
#include <vector>

#include "config/SurpriseRewardData.h"
#include "meta/surprise/SurpriseInfo.h"

namespace tobrins::meta::surprise {

// The boxes one tap opened: the box tapped and, for a box that collects the rest, every box after it.
struct SurpriseOpenContext {
    SurpriseInfo Info;
    // The reward indexes opened, in box order.
    std::vector<std::int32_t> RewardIndexes;
    // Their rewards, in the same order.
    std::vector<config::SurpriseRewardData> RewardsGiven;

    friend bool operator==(const SurpriseOpenContext&, const SurpriseOpenContext&) = default;
};

// A finished surprise: how many boxes were opened, what they gave and its level number.
struct SurpriseCompleteData {
    std::int32_t OpeningCount = 0;
    std::vector<config::SurpriseRewardData> Rewards;
    std::int32_t Level = 0;

    friend bool operator==(const SurpriseCompleteData&, const SurpriseCompleteData&) = default;
};

}  // namespace tobrins::meta::surprise
