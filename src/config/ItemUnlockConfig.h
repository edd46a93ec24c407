/*
 * Pairs a player level with the rare and legendary items tied to it, as a plain reflected value
 * that can be compared and described field by field.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The items that unlock at one player level.
struct ItemUnlockConfig {
    std::int32_t Level = 0;
    std::vector<common::RareItemType> RareItems;
    std::vector<common::LegendaryItemType> LegendaryItems;

    // Level 0 and no items: the answer where no entry fits.
    static const ItemUnlockConfig& Default() {
        // A function-local static, so the returned reference stays valid after the call, and
        // repeated calls share one object.
        static const ItemUnlockConfig none;
        return none;
    }

    // Compares the level and both lists; the same items in another order make two entries unequal.
    friend bool operator==(const ItemUnlockConfig&, const ItemUnlockConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ItemUnlockConfig>& type) {
        type.Name("ItemUnlockConfig")
            .Field("Level", &ItemUnlockConfig::Level, "level")
            .Field("RareItems", &ItemUnlockConfig::RareItems, "rareItems")
            .Field("LegendaryItems", &ItemUnlockConfig::LegendaryItems, "legendaryItems");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ItemUnlockConfig)
