#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/RareItemType.h"
#include "config/RareItemLevelConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A rare item, upgraded with scrolls of its type and crystals; its levels are 0-based.
struct RareItemConfig {
    common::RareItemType Type = common::RareItemType::Undefined;
    // A formula text.
    std::string RandomScrollFormula;
    std::vector<RareItemLevelConfig> Levels;

    // Locale tokens and the sprite name, with the type's member name inserted.
    std::string NameToken() const;
    std::string DescriptionToken() const;
    std::string ParameterToken() const;
    std::string ParameterFormattingToken() const;
    std::string Icon() const;

    // The last level's index; -1 for an item without levels.
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(Levels.size()) - 1; }
    // The level moved into the item's levels; the all-zero default (logged) when it has none.
    const RareItemLevelConfig& GetLevelSafe(std::int32_t level) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RareItemConfig>& type) {
        type.Name("RareItemConfig")
            .Field("Type", &RareItemConfig::Type, "type")
            .Field("RandomScrollFormula", &RareItemConfig::RandomScrollFormula, "randomScrollFormula")
            .Field("Levels", &RareItemConfig::Levels, "levels");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RareItemConfig)
