/*
 * Joins the zone configs with the gates of the level data to tell what a zone needs to open and
 * which theme it has. The configs are fetched anew on every call, because the map being played
 * decides which set answers, so no config pointer is kept between calls. A zone without a config
 * gets a fallback value, and the logged sets hold its number so that repeated queries do not
 * repeat the error.
 */
#include "adventure/AdventureZoneInfoProvider.h"

#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "platform/log/Logger.h"

namespace tobrins::adventure {

AdventureZoneInfoProvider::AdventureZoneInfoProvider(const IAdventureConfigs& configs,
                                                     const AdventureLevelDataController& levelController)
    : configs_(configs), levelController_(levelController) {}

// Zero is a real answer, a zone that needs no excavated cells; only an empty result means closed.
std::optional<std::uint64_t> AdventureZoneInfoProvider::GetZoneUnlockValue(std::int32_t zoneIndex) const {
    const AdventureZoneVisualConfig* config = configs_.AdventureZoneConfigs().Query(zoneIndex);
    if (config == nullptr) {
        // A broken or missing config must not open the map: the zone waits for a config.
        if (loggedRequirements_.insert(zoneIndex).second) {
            platform::log::Logger::Error(
                "Adventure> ObstaclesCountRequirement config not found for region: {}; the zone stays closed",
                zoneIndex);
        }
        return std::nullopt;
    }
    // Must come before the unsigned cast: -1 would become 18446744073709551615.
    if (config->ObstaclesCountRequirement < 0) {
        if (loggedRequirements_.insert(zoneIndex).second) {
            platform::log::Logger::Error(
                "Adventure> ObstaclesCountRequirement {} of region {} is negative; the zone stays closed",
                config->ObstaclesCountRequirement, zoneIndex);
        }
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(config->ObstaclesCountRequirement);
}

common::AdventureVisualTypes AdventureZoneInfoProvider::GetVisualType(std::int32_t zoneIndex) const {
    const AdventureZoneVisualConfig* config = configs_.AdventureZoneConfigs().Query(zoneIndex);
    if (config == nullptr) {
        // A set of its own, so a zone already logged for its requirement is still logged here.
        if (loggedVisuals_.insert(zoneIndex).second) {
            platform::log::Logger::Error("Adventure> VisualType config for region: {}", zoneIndex);
        }
        return common::AdventureVisualTypes::Maya;
    }
    return config->VisualType;
}

platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> AdventureZoneInfoProvider::GetZonesInfo() const {
    platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> zones;
    for (const auto& [zoneNumber, gate] : levelController_.LevelData().ZoneGates) {
        // Copies the gate's state, so later gate changes do not show in a returned map.
        zones.insert_or_assign(zoneNumber, AdventureZoneInfo{gate.State, GetVisualType(zoneNumber)});
    }
    return zones;
}

}  // namespace tobrins::adventure
