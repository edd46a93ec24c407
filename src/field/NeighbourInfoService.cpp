/*
 * Works out the cells around a grid cell, and the side a target lies on, from coordinates alone
 * without reading the field. Up is towards greater y.
 */
#include "field/NeighbourInfoService.h"

#include "common/DirectionExtensions.h"

namespace tobrins::field {

common::Int2 NeighbourInfoService::Step(common::Direction direction) {
    return common::DirectionExtensions::ToVector(direction);
}

std::array<common::Int2, 4> NeighbourInfoService::GetNeighbourCoords(common::Int2 origin) {
    return {origin + common::Int2{0, 1}, origin + common::Int2{-1, 0}, origin + common::Int2{1, 0},
            origin + common::Int2{0, -1}};
}

std::array<common::Int2, 8> NeighbourInfoService::GetNeighbourCoordsWithDiagonals(common::Int2 origin) {
    return {origin + common::Int2{0, 1},   origin + common::Int2{-1, 0}, origin + common::Int2{1, 0},
            origin + common::Int2{0, -1},  origin + common::Int2{-1, 1}, origin + common::Int2{1, 1},
            origin + common::Int2{-1, -1}, origin + common::Int2{1, -1}};
}

common::Direction NeighbourInfoService::GetDirection(common::Int2 origin, const Entity& target) {
    // The order of the target's cells decides: from {2, 2}, cells {4, 2} and {3, 2} give Right
    // through the second.
    for (const common::Int2& cell : target.Cells()) {
        common::Direction direction = common::Direction::Up;
        if (common::DirectionExtensions::TryToDirection(cell - origin, direction)) {
            return direction;
        }
    }
    // Callers cannot tell this from a target that really lies above.
    return common::Direction::Up;
}

}  // namespace tobrins::field
