#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "balance/LevelRewardFromRockFill.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// What filled rock gives in a mode, by player level, and the formulas of the elixir it holds.
struct RewardFromRockFillConfig {
    std::map<std::int32_t, LevelRewardFromRockFill> Rewards;
    // The elixir in an elixir rock.
    std::string ElixirInRockFormula;
    // The elixir of a random drop from plain rock.
    std::string RandomDropElixirFormula;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RewardFromRockFillConfig>& type) {
        type.Name("RewardFromRockFillConfig")
            .Field("Rewards", &RewardFromRockFillConfig::Rewards, "rewards")
            .Field("ElixirInRockFormula", &RewardFromRockFillConfig::ElixirInRockFormula,
                   "elixirInRockFormula")
            .Field("RandomDropElixirFormula", &RewardFromRockFillConfig::RandomDropElixirFormula,
                   "randomDropElixirFormula");
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::RewardFromRockFillConfig)
