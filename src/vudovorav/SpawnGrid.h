#pragma once

#include <cstdint>
#include <vector>

#include "config/VudovoravCollectorResourceType.h"
#include "platform/engine/Vector3.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::vudovorav {

// The cells a spawner lays its items on: columns across the track, rows along it. Items beyond
// one layer start on the cells of the first again and are pushed apart by the physics.
struct SpawnGrid {
    static constexpr float CellSize = 0.25f;

    std::int32_t Columns = 1;
    std::int32_t Rows = 1;

    // The grid of an area `width` across and `depth` along the track. An area under one cell wide
    // or deep (or no number at all) is logged and taken as one cell that way.
    static SpawnGrid ForArea(float width, float depth);

    std::int32_t CellsPerLayer() const { return Columns * Rows; }

    struct Cell {
        std::int32_t Column = 0;
        std::int32_t Row = 0;
        // How many full layers lie under the item.
        std::int32_t Layer = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // The cell of the n-th item (from 0).
    Cell CellOf(std::int32_t n) const;

    // The centre of the n-th item's cell in an area centred on `areaCentre`.
    platform::engine::Vector3 PositionOf(const platform::engine::Vector3& areaCentre, std::int32_t n) const;
};

// One spawner never makes more items than this, whatever its config asks for.
inline constexpr std::int32_t MaxSpawnedItems = 2048;

// Each kind repeated by its count, all shuffled. Counts below zero are logged and taken as none; a
// total above MaxSpawnedItems is logged and cut there.
std::vector<config::VudovoravCollectorResourceType> ListSpawnKinds(
    const platform::json::OrderedMap<config::VudovoravCollectorResourceType, std::int32_t>& resources,
    platform::device::RandomSource& random);

// Vault items come five at a time, with a pause to let them settle after each batch.
inline constexpr std::int32_t VaultSpawnBatch = 5;
inline constexpr std::int32_t VaultSettleFrames = 10;
inline constexpr double VaultFreezeDelaySeconds = 2.0;
// An item at or under this squared speed has settled.
inline constexpr float SettledSquaredSpeed = 0.001f;

// True after the item that ends a batch (`created` items made so far).
constexpr bool EndsVaultBatch(std::int32_t created) {
    return created > 0 && created % VaultSpawnBatch == 0;
}

}  // namespace tobrins::vudovorav
