#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/ConfigEntryMap.h"
#include "config/SurpriseRewardData.h"
#include "meta/SurpriseOpeningData.h"
#include "meta/SurprisePoints.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::meta {

// The portal surprise of a mode: what opening each reward costs, how the player's surprise level
// is scored, and the rewards with their chances per level.
struct SurpriseConfig {
    template <typename V>
    using ByNumber = platform::json::OrderedMap<std::int32_t, V>;

    // By opening index: the price of the first box opened, the second, ...
    ByNumber<SurpriseOpeningData> RewardOpenPrice;
    SurprisePoints Points;
    // Opening index → reward index → weight (a formula text); the boxes draw in this order.
    ByNumber<ByNumber<std::string>> Probabilities;
    // Level number → reward index → reward.
    ByNumber<config::ConfigEntryMap<std::int32_t, config::SurpriseRewardData>> Rewards;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SurpriseConfig>& type) {
        type.Name("SurpriseConfig")
            .Field("RewardOpenPrice", &SurpriseConfig::RewardOpenPrice, "rewardOpenPrice")
            .Field("Points", &SurpriseConfig::Points, "points")
            .Field("Probabilities", &SurpriseConfig::Probabilities, "probabilities")
            .Field("Rewards", &SurpriseConfig::Rewards, "rewards");
    }
};

}  // namespace tobrins::meta

TOBRINS_REFLECT_EXTERN(tobrins::meta::SurpriseConfig)
