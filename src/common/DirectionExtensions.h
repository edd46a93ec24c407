#pragma once

#include "common/Direction.h"
#include "common/Int2.h"

namespace tobrins::common {

struct DirectionExtensions {
    // The one-cell step of a direction (up is +y). Undefined or an unknown value is a programming
    // error: std::logic_error "Unreachable code executed.".
    static Int2 ToVector(Direction direction);
    // Turns through Up, Down, Left, Right and back to Up; fails like ToVector.
    static Direction Next(Direction direction);
    // The direction of a one-cell step; false for anything else, with direction set to Up.
    static bool TryToDirection(Int2 vector, Direction& direction);
};

}  // namespace tobrins::common
