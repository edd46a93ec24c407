#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "config/ShaftBonusLevelConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The bonus levels of the shafts, per player level and shaft type, and the formula of the elixir
// that a bonus level pays.
struct ShaftBonusLevelsConfig {
    using ShaftBonusLevels =
        platform::json::OrderedMap<common::ShaftType, std::vector<ShaftBonusLevelConfig>>;

    std::string ElixirRewardFormula;
    // Player level (counted from 1) to the bonus levels of each shaft type, in config order.
    platform::json::OrderedMap<std::int32_t, ShaftBonusLevels> Levels;

    // The bonus levels of a shaft type at a player level. A level that does not list the type is
    // reported as an error and answered with the first level, in config order, that does; false
    // only when no level lists it.
    bool TryGetShaftBonusLevelConfigs(std::int32_t gameLevelNum, common::ShaftType shaftType,
                                      std::vector<ShaftBonusLevelConfig>& configs) const;

    friend bool operator==(const ShaftBonusLevelsConfig&, const ShaftBonusLevelsConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftBonusLevelsConfig>& type) {
        type.Name("ShaftBonusLevelsConfig")
            .Field("ElixirRewardFormula", &ShaftBonusLevelsConfig::ElixirRewardFormula, "elixirRewardFormula")
            .Field("Levels", &ShaftBonusLevelsConfig::Levels, "levels");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShaftBonusLevelsConfig)
