#pragma once

#include <cstdint>

namespace tobrins::common {

// A step on the grid; up is +y. Stored by value: never renumber.
enum class Direction : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Undefined = 4,
};

}  // namespace tobrins::common
