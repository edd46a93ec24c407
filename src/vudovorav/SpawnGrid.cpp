/*
 * Sizes a grid from an area, turns an item's number into a cell and a world position, and builds
 * the shuffled list of kinds to spawn. ForArea gives at least one cell each way, which CellOf
 * relies on when it divides by the layer size. PositionOf leaves the layer out, so items in the
 * same cell of different layers get the same point.
 */
#include "vudovorav/SpawnGrid.h"

#include <algorithm>
#include <cmath>

#include "common/IEnumerableExtensions.h"
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

namespace {

std::int32_t CellsAcross(float length, const char* what) {
    // NaN compares false with everything, so without this check it would pass both tests below and
    // reach the cast, which is undefined for it.
    const float cells = std::isfinite(length) ? std::floor(length / SpawnGrid::CellSize) : 0.0f;
    if (cells < 1.0f) {
        VudovoravLog().Error("A spawn area {} {} is under one cell ({}) and is taken as one cell", length,
                             what, SpawnGrid::CellSize);
        return 1;
    }
    // Past this many cells every item still finds a cell of its own.
    return cells > static_cast<float>(MaxSpawnedItems) ? MaxSpawnedItems : static_cast<std::int32_t>(cells);
}

}  // namespace

SpawnGrid SpawnGrid::ForArea(float width, float depth) {
    return {CellsAcross(width, "wide"), CellsAcross(depth, "deep")};
}

SpawnGrid::Cell SpawnGrid::CellOf(std::int32_t n) const {
    // With 4 columns and 3 rows a layer holds 12, so item 17 is number 5 in its layer: column 1,
    // row 1, layer 1.
    const std::int32_t perLayer = CellsPerLayer();
    const std::int32_t inLayer = n % perLayer;
    return {inLayer % Columns, inLayer / Columns, n / perLayer};
}

platform::engine::Vector3 SpawnGrid::PositionOf(const platform::engine::Vector3& areaCentre,
                                                std::int32_t n) const {
    const Cell cell = CellOf(n);
    const float half = CellSize / 2.0f;
    // Measured from the whole cells rather than the area's own size, so the grid stays centred
    // when the area is no multiple of a cell. Two columns put their centres 0.125 either side of
    // the middle.
    const platform::engine::Vector3 corner{areaCentre.x - half * static_cast<float>(Columns),
                                           areaCentre.y - half * static_cast<float>(Rows), areaCentre.z};
    return corner + platform::engine::Vector3{CellSize * static_cast<float>(cell.Column) + half,
                                              CellSize * static_cast<float>(cell.Row) + half, 0.0f};
}

std::vector<config::VudovoravCollectorResourceType> ListSpawnKinds(
    const platform::json::OrderedMap<config::VudovoravCollectorResourceType, std::int32_t>& resources,
    platform::device::RandomSource& random) {
    std::vector<config::VudovoravCollectorResourceType> kinds;
    for (const auto& [kind, count] : resources) {
        if (count < 0) {
            VudovoravLog().Error("A spawner count of {} for {} is taken as none", count,
                                 static_cast<int>(kind));
            continue;
        }
        // The list never outgrows MaxSpawnedItems, so room never drops below 0. With 2000 items
        // listed and a count of 100, 48 go in.
        const auto room = static_cast<std::int32_t>(MaxSpawnedItems - kinds.size());
        if (count > room) {
            VudovoravLog().Error("A spawner makes at most {} items; the rest of {} is left out",
                                 MaxSpawnedItems, static_cast<int>(kind));
        }
        kinds.insert(kinds.end(), static_cast<std::size_t>(std::min(count, room)), kind);
    }
    std::vector<config::VudovoravCollectorResourceType> shuffled;
    shuffled.reserve(kinds.size());
    for (const config::VudovoravCollectorResourceType kind :
         common::IEnumerableExtensions::Shuffle(kinds, random)) {
        shuffled.push_back(kind);
    }
    return shuffled;
}

}  // namespace tobrins::vudovorav
