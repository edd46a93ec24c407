#pragma once

#include <cstdint>
#include <optional>

#include "adventure/AdventureZoneInfo.h"
#include "common/AdventureVisualTypes.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::adventure {

// What the adventure's rules and views ask about a zone.
class IAdventureZoneInfoProvider {
public:
    virtual ~IAdventureZoneInfoProvider() = default;

    // The number of cells the whole map must have had excavated before the zone opens; none for a
    // zone without a config, which then stays closed.
    virtual std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zoneIndex) const = 0;
    // The zone's theme; Maya for a zone without a config.
    virtual common::AdventureVisualTypes GetVisualType(std::int32_t zoneIndex) const = 0;
    // One entry per gate of the map, in the map's gate order: the gate's state and the zone's theme.
    virtual platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> GetZonesInfo() const = 0;

protected:
    IAdventureZoneInfoProvider() = default;
    IAdventureZoneInfoProvider(const IAdventureZoneInfoProvider&) = default;
    IAdventureZoneInfoProvider& operator=(const IAdventureZoneInfoProvider&) = default;
};

}  // namespace tobrins::adventure
