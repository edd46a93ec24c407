/*
 * Converts between grid directions and one-cell vectors, and steps through the four directions in
 * a fixed cycle. ToVector and Next share one throwing helper, reached by Undefined and by numbers
 * outside the enum, while TryToDirection reports failure through its return value.
 */
#include "common/DirectionExtensions.h"

#include <stdexcept>

namespace tobrins::common {

namespace {

// Being noreturn, it lets the callers end after their switch without a return value.
[[noreturn]] void Unreachable() {
    throw std::logic_error("Unreachable code executed.");
}

}  // namespace

Int2 DirectionExtensions::ToVector(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1};
        case Direction::Down:
            return {0, -1};
        case Direction::Left:
            return {-1, 0};
        case Direction::Right:
            return {1, 0};
        case Direction::Undefined:
            break;
    }
    Unreachable();
}

Direction DirectionExtensions::Next(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Left;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Up;
        case Direction::Undefined:
            break;
    }
    Unreachable();
}

// The inverse of ToVector, matching exact unit steps: {-1, 0} gives Left, while {0, 0}, {1, 1} and
// {2, 0} give false.
bool DirectionExtensions::TryToDirection(Int2 vector, Direction& direction) {
    direction = Direction::Up;
    if (vector == Int2{-1, 0}) {
        direction = Direction::Left;
    } else if (vector == Int2{1, 0}) {
        direction = Direction::Right;
    } else if (vector == Int2{0, -1}) {
        direction = Direction::Down;
    } else if (vector == Int2{0, 1}) {
        direction = Direction::Up;
    } else {
        return false;
    }
    return true;
}

}  // namespace tobrins::common
