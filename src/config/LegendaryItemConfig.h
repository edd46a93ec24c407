#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/LegendaryItemType.h"
#include "config/LegendaryItemLevelConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A legendary item, upgraded with mystery pages; its levels are 0-based.
struct LegendaryItemConfig {
    common::LegendaryItemType Type = common::LegendaryItemType::Undefined;
    std::vector<LegendaryItemLevelConfig> Levels;

    // Locale tokens and the sprite name, with the type's member name inserted.
    std::string NameToken() const;
    std::string DescriptionToken() const;
    std::string ParameterToken() const;
    std::string ParameterFormattingToken() const;
    std::string Icon() const;

    // The last level's index; -1 for an item without levels.
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(Levels.size()) - 1; }
    // The level moved into the item's levels; the all-zero default (logged) when it has none.
    const LegendaryItemLevelConfig& GetLevelSafe(std::int32_t level) const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LegendaryItemConfig>& type) {
        type.Name("LegendaryItemConfig")
            .Field("Type", &LegendaryItemConfig::Type, "type")
            .Field("Levels", &LegendaryItemConfig::Levels, "levels");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::LegendaryItemConfig)
