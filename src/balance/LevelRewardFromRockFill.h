/*
 * Groups up to three independent kinds of rock reward for one level and describes them to the
 * reflection system, each under its member name and a lower-case name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>

#include "config/ConcreteLevelRewardFromRockFill.h"
#include "config/RandomLevelRewardFromRockFillOld.h"
#include "config/RandomLevelRewardWithHistory.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// The rewards hidden in the rock of one player level. A level may leave any part out.
struct LevelRewardFromRockFill {
    // An empty optional means the part was left out, which differs from a present part with
    // default values; check before dereferencing.
    std::optional<config::ConcreteLevelRewardFromRockFill> Concrete;
    std::optional<config::RandomLevelRewardWithHistory> RandomWithHistory;
    std::optional<config::RandomLevelRewardFromRockFillOld> Random;

    // The defaulted parameter makes this a template, so its body is instantiated only where it is
    // used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LevelRewardFromRockFill>& type) {
        type.Name("LevelRewardFromRockFill")
            .Field("Concrete", &LevelRewardFromRockFill::Concrete, "concrete")
            .Field("RandomWithHistory", &LevelRewardFromRockFill::RandomWithHistory, "randomWithHistory")
            .Field("Random", &LevelRewardFromRockFill::Random, "random");
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::LevelRewardFromRockFill)
