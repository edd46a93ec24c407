#pragma once

#include "common/Float2.h"
#include "common/Int2.h"
#include "platform/engine/Vector3.h"

namespace tobrins::common {

// Conversions between grid cells, the flat level plane and world space. The level plane is the
// world's ground: level (x, y) is world (x, 0, z = y). A cell's centre lies half a cell inside it;
// the cell's extent is Constants::Cell::Size (x across, y along the ground's depth).
struct Coords {
    using Vector3 = platform::engine::Vector3;

    static constexpr float Offset = 0.5f;

    static Vector3 LevelToWorld(Float2 levelPosition);
    static Float2 WorldToLevel(Vector3 worldPosition);
    // The centre of the cell on the ground.
    static Vector3 GridToWorld(Int2 position);
    // The cell that contains the point (floored, so points left of or below the grid give
    // negative cells). Points beyond the integer range are clamped to it.
    static Int2 WorldToGrid(Vector3 position);
    // The fractional cell, with cell centres at whole numbers.
    static Float2 PreciseWorldToGrid(Vector3 position);
};

}  // namespace tobrins::common
