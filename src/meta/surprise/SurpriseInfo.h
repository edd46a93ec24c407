#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/SurpriseRewardData.h"
#include "meta/SurpriseOpeningData.h"

namespace tobrins::meta::surprise {

// The box of a surprise that would be opened next.
struct SurpriseInfo {
    // 1 to 4; 5 or more: every box is open.
    std::int32_t OpeningIndex = 0;
    // The level number of the surprise (the finished level's index + 1).
    std::int32_t Level = 0;
    // The reward index in the box; -1 once every box is open.
    std::int32_t RewardIndex = -1;
    std::optional<config::SurpriseRewardData> RewardData;
    // The price of opening the box; none once every box is open.
    std::optional<SurpriseOpeningData> OpeningData;
    // The drawn reward indexes, box 1 first.
    std::vector<std::int32_t> RewardsIndexes;
    std::int32_t TotalPoints = 0;

    friend bool operator==(const SurpriseInfo&, const SurpriseInfo&) = default;
};

}  // namespace tobrins::meta::surprise
