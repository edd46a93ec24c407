#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ConesRewardConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One cones reward line: its rewards, how cones drop while it runs, and its premium offer.
// The id comes first so that a line can be written as {"line_1"} where only its id matters.
struct ConesLineOfAwards {
    // Equals the line's key among the lines.
    std::string Id;
    ConesRewardsConfig RewardsConfig{};
    // Seconds.
    std::int64_t LineDuration = 0;
    std::string FormulaForConesIssue{};
    // Bounds of the seconds between two cone drops.
    std::int32_t MinTimer = 0;
    std::int32_t MaxTimer = 0;
    // The key of the line's premium offer.
    std::string PremiumConfigId{};

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesLineOfAwards>& type) {
        type.Name("ConesLineOfAwards")
            .Field("RewardsConfig", &ConesLineOfAwards::RewardsConfig, "rewardsLine")
            .Field("Id", &ConesLineOfAwards::Id, "lineId")
            .Field("LineDuration", &ConesLineOfAwards::LineDuration, "lineDuration")
            .Field("FormulaForConesIssue", &ConesLineOfAwards::FormulaForConesIssue, "formulaForConesIssue")
            .Field("MinTimer", &ConesLineOfAwards::MinTimer, "minConesTimer")
            .Field("MaxTimer", &ConesLineOfAwards::MaxTimer, "maxConesTimer")
            .Field("PremiumConfigId", &ConesLineOfAwards::PremiumConfigId, "conesPremiumId");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ConesLineOfAwards)
