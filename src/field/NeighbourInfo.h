#pragma once

#include <memory>

#include "common/Direction.h"

namespace tobrins::field {

// An entity found next to a cell, and the side it was found on, seen from the cell.
// `auto [direction, neighbour] = info;` takes it apart.
template <typename T>
struct NeighbourInfo {
    const common::Direction Direction;
    const std::shared_ptr<T> Neighbour;
};

}  // namespace tobrins::field
