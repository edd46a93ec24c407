/*
 * Answers which items belong to a player level by scanning the entry list from front to back, so
 * the list needs no sorting. Lookups of a single entry return a reference into the list or to the
 * shared default, while the item queries build new lists. The converter at the end maps the object
 * to a bare JSON list.
 */
#include "config/ItemsUnlockConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/json/Json.h"

namespace tobrins::config {

// The reference points into Entries, so changing that list can invalidate it.
const ItemUnlockConfig& ItemsUnlockConfig::Get(std::int32_t level) const {
    for (const ItemUnlockConfig& entry : Entries) {
        if (entry.Level == level) {
            return entry;
        }
    }
    return ItemUnlockConfig::Default();
}

std::vector<common::RareItemType> ItemsUnlockConfig::GetUnlockedRareItemsAtLevel(std::int32_t level) const {
    std::vector<common::RareItemType> items;
    for (const ItemUnlockConfig& entry : Entries) {
        // Strictly below: with entries at levels 3 and 5, asking for level 5 gives just the items
        // of level 3. An item listed in two such entries appears twice.
        if (entry.Level < level) {
            items.insert(items.end(), entry.RareItems.begin(), entry.RareItems.end());
        }
    }
    return items;
}

std::vector<common::LegendaryItemType> ItemsUnlockConfig::GetUnlockedLegendaryItemsAtLevel(
    std::int32_t level) const {
    std::vector<common::LegendaryItemType> items;
    for (const ItemUnlockConfig& entry : Entries) {
        if (entry.Level < level) {
            items.insert(items.end(), entry.LegendaryItems.begin(), entry.LegendaryItems.end());
        }
    }
    return items;
}

const ItemUnlockConfig& ItemsUnlockConfig::GetClosestToUnlock() const {
    const ItemUnlockConfig* closest = nullptr;
    for (const ItemUnlockConfig& entry : Entries) {
        // The strict comparison keeps the first entry among equal levels.
        if (closest == nullptr || entry.Level < closest->Level) {
            closest = &entry;
        }
    }
    return closest == nullptr ? ItemUnlockConfig::Default() : *closest;
}

void ItemsUnlockConfig::Describe(platform::reflect::TypeBuilder<ItemsUnlockConfig>& type) {
    type.Name("ItemsUnlockConfig")
        .TypeAttribute(platform::json::MakeConverter<ItemsUnlockConfig>(
            [](const ItemsUnlockConfig& config) { return platform::json::ToDom(config.Entries); },
            [](const platform::json::Value& json, ItemsUnlockConfig& config) {
                // A null document leaves the entries as they were.
                if (!json.IsNull()) {
                    // Emptied before reading, so the document's list replaces the old entries and
                    // does not mix with them.
                    config.Entries.clear();
                    platform::json::PopulateObject(json, config.Entries);
                }
            }));
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ItemsUnlockConfig)
