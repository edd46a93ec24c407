#pragma once

#include <cstdint>
#include <filesystem>

#include "adventure/AdventureLevelData.h"

namespace tobrins::platform::device {
class RandomSource;
}  // namespace tobrins::platform::device

namespace tobrins::adventure {

// A developer's tool the game never calls: a small adventure map of five zones, in the map's own
// form, to try the mode out with.
class AdventureLevelDataCreator {
public:
    explicit AdventureLevelDataCreator(platform::device::RandomSource& random) : random_(random) {}

    // Field 5 by 50, zones 1 to 5 of three rows of five cells, their gates, a few premium cells each.
    AdventureLevelData CreateLevelData();
    // Rows y = 4 zone + 1 to 4 zone + 3, x = 3 to 7: gems where row and x differ in parity, wooden
    // chests elsewhere; all locked but the zone's first cell.
    static AdventureLevelData::ZoneCells CreateZoneEntities(std::int32_t zone);
    // Gate i at (5, 4 i); only zone 1's is open.
    static platform::json::OrderedMap<std::int32_t, BaseAdventureEntity> CreateZoneGates(std::int32_t count);
    // Three or four draws per zone, repeats allowed, each marking a cell premium.
    void RandomlyMarkEntitiesAsPremium(AdventureLevelData& levelData);

    // Writes the map as indented type-tagged JSON; false, logged, when the file cannot be written.
    static bool GenerateLevelDataJson(const AdventureLevelData& levelData, const std::filesystem::path& file);
    // Reads one back; throws when the file cannot be read or is no map.
    static AdventureLevelData LoadLevel(const std::filesystem::path& file);

private:
    platform::device::RandomSource& random_;
};

}  // namespace tobrins::adventure
