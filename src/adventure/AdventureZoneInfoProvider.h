#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "adventure/IAdventureZoneInfoProvider.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class IAdventureConfigs;

// Answers per zone from the zone configs of the map the player plays, and lists the zones of the
// map with their states. A zone without a config is logged once a visit.
class AdventureZoneInfoProvider final : public IAdventureZoneInfoProvider {
public:
    AdventureZoneInfoProvider(const IAdventureConfigs& configs,
                              const AdventureLevelDataController& levelController);

    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zoneIndex) const override;
    common::AdventureVisualTypes GetVisualType(std::int32_t zoneIndex) const override;
    platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> GetZonesInfo() const override;

private:
    const IAdventureConfigs& configs_;
    const AdventureLevelDataController& levelController_;
    mutable std::set<std::int32_t> loggedRequirements_;
    mutable std::set<std::int32_t> loggedVisuals_;
};

}  // namespace tobrins::adventure
