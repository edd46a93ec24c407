#pragma once

#include <cstdint>

#include "adventure/AdventureZoneVisualConfig.h"
#include "common/AdventureVisualTypes.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

// The looks and unlock rules of the adventure zones, of the old map: zone number to its config. In
// JSON it is the map itself.
class AdventureZoneConfigs : public platform::json::OrderedMap<std::int32_t, AdventureZoneVisualConfig> {
public:
    using OrderedMap::OrderedMap;

    // The zone's config; null when it has none.
    const AdventureZoneVisualConfig* Query(std::int32_t region) const;
    // The first config, in map order, of the theme; null when none has it.
    const AdventureZoneVisualConfig* Query(common::AdventureVisualTypes visualType) const;
};

}  // namespace tobrins::adventure
