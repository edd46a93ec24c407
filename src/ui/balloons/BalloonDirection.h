#pragma once

#include <cstdint>

namespace tobrins::ui::balloons {

// Where a balloon's body lies relative to the point it speaks about.
enum class BalloonDirection : std::int32_t {
    // Centred on the point, without a tip.
    Middle = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
};

}  // namespace tobrins::ui::balloons
