#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The coins that filled rock gives: a formula over base coefficients keyed by number.
struct CoinRewardsFromRockFillConfig {
    std::map<std::int32_t, float> BaseCoefficients;
    std::string RewardFormula;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CoinRewardsFromRockFillConfig>& type) {
        type.Name("CoinRewardsFromRockFillConfig")
            .Field("BaseCoefficients", &CoinRewardsFromRockFillConfig::BaseCoefficients, "baseCoefficients")
            .Field("RewardFormula", &CoinRewardsFromRockFillConfig::RewardFormula, "rewardFormula");
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::CoinRewardsFromRockFillConfig)
