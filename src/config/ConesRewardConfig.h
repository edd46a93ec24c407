#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConfigEntryMap.h"
#include "config/ContentConfig.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward of a cones line and the cones it takes to reach it.
struct ConesRewardConfig : ContentConfig {
    static constexpr std::string_view EntryLogFeature = "Cones";

    std::int64_t ConesAmount = 0;
    // Its place on the line, counted from 1; equals its key in the line.
    std::int32_t RewardNumber = 0;

    // A reward without a kind would pay gems; it is left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const ConesRewardConfig&, const ConesRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesRewardConfig>& type) {
        type.Name("ConesRewardConfig")
            .Base<ContentConfig>()
            .Field("ConesAmount", &ConesRewardConfig::ConesAmount, "conesAmount")
            .Field("RewardNumber", &ConesRewardConfig::RewardNumber, "rewardNumber");
    }
};

// The rewards of a cones line by reward number.
using ConesRewardsConfig = ConfigEntryMap<std::int32_t, ConesRewardConfig>;

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ConesRewardConfig)
