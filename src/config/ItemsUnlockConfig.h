#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "config/ItemUnlockConfig.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The player levels at which items unlock. In JSON it is the list itself.
class ItemsUnlockConfig {
public:
    ItemsUnlockConfig() = default;
    explicit ItemsUnlockConfig(std::vector<ItemUnlockConfig> entries) : Entries(std::move(entries)) {}

    std::vector<ItemUnlockConfig> Entries;

    // The first entry of exactly that level, else the default (level 0, no items).
    const ItemUnlockConfig& Get(std::int32_t level) const;
    // The items of every entry below the level, in list order.
    std::vector<common::RareItemType> GetUnlockedRareItemsAtLevel(std::int32_t level) const;
    std::vector<common::LegendaryItemType> GetUnlockedLegendaryItemsAtLevel(std::int32_t level) const;
    // The entry of the lowest level (the earlier among equals), else the default.
    const ItemUnlockConfig& GetClosestToUnlock() const;

    static void Describe(platform::reflect::TypeBuilder<ItemsUnlockConfig>& type);
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ItemsUnlockConfig)
