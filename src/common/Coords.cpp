/*
 * Converts positions between grid cells, the level plane and the world's ground, setting the
 * height to zero or dropping it. GridToWorld and PreciseWorldToGrid are inverses through the
 * shared CellSize and Offset, while WorldToGrid floors without the offset: the centre of cell 3
 * lies 3.5 cells in and gives 3 either way.
 */
#include "common/Coords.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/Constants.h"

namespace tobrins::common {

namespace {

constexpr platform::engine::Vector3 CellSize = Constants::Cell::Size;

// A plain cast of an out-of-range float to int is undefined; a stray position must not be.
std::int32_t FloorToCell(float value) {
    const double floored = std::floor(static_cast<double>(value));
    // NaN compares false with both limits below and would otherwise reach the cast.
    if (std::isnan(floored)) {
        return 0;
    }
    // Both limits are exact as doubles; as a float the upper one would round up to 2147483648,
    // which does not fit the result.
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (floored <= kMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (floored >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(floored);
}

}  // namespace

Coords::Vector3 Coords::LevelToWorld(Float2 levelPosition) {
    return {levelPosition.x, 0.0f, levelPosition.y};
}

Float2 Coords::WorldToLevel(Vector3 worldPosition) {
    return {worldPosition.x, worldPosition.z};
}

Coords::Vector3 Coords::GridToWorld(Int2 position) {
    return {CellSize.x * static_cast<float>(position.x) + CellSize.x * Offset, 0.0f,
            CellSize.y * static_cast<float>(position.y) + CellSize.y * Offset};
}

Int2 Coords::WorldToGrid(Vector3 position) {
    return {FloorToCell(position.x / CellSize.x), FloorToCell(position.z / CellSize.y)};
}

Float2 Coords::PreciseWorldToGrid(Vector3 position) {
    return {position.x / CellSize.x - Offset, position.z / CellSize.y - Offset};
}

}  // namespace tobrins::common
