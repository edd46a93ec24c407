#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/SurpriseRewardData.h"
#include "meta/SurpriseConfig.h"
#include "meta/surprise/SurpriseInfo.h"

namespace tobrins::meta::surprise {

// Reads the surprise config for the popup: the next box and the rewards of all boxes.
class SurpriseInfoProvider {
public:
    // The mode's config, filled anew in place on a reload.
    explicit SurpriseInfoProvider(const SurpriseConfig& config) : config_(config) {}

    // The box of the opening index with its reward and price; past box 4 only the arguments. None
    // for a config that lacks the box (reported).
    std::optional<SurpriseInfo> GetInfo(std::int32_t openingIndex, std::int32_t level,
                                        const std::vector<std::int32_t>& rewardsIndexes,
                                        std::int32_t totalPoints) const;
    // The reward of each index, in the given order. Throws std::out_of_range for a level or an
    // index the config lacks.
    std::vector<config::SurpriseRewardData> GetRewardsList(
        std::int32_t level, const std::vector<std::int32_t>& rewardsIndexes) const;

private:
    const SurpriseConfig& config_;
};

}  // namespace tobrins::meta::surprise
