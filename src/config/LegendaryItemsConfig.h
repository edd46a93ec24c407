#pragma once

#include "common/LegendaryItemType.h"
#include "config/LegendaryItemConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The legendary items by type. In JSON it is the map itself, keyed by item type.
class LegendaryItemsConfig
    : public platform::json::OrderedMap<common::LegendaryItemType, LegendaryItemConfig> {
public:
    // The item's config; an empty one (no type, no levels; logged) for a type the config lacks.
    const LegendaryItemConfig& GetSafe(common::LegendaryItemType type) const;
};

}  // namespace tobrins::config
