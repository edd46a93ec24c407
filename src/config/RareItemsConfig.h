#pragma once

#include "common/RareItemType.h"
#include "config/RareItemConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The rare items by type. In JSON it is the map itself, keyed by item type.
class RareItemsConfig : public platform::json::OrderedMap<common::RareItemType, RareItemConfig> {
public:
    // The item's config; an empty one (no type, no levels; logged) for a type the config lacks.
    const RareItemConfig& GetSafe(common::RareItemType type) const;
};

}  // namespace tobrins::config
