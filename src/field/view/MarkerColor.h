#pragma once

namespace tobrins::field::view {

enum class MarkerColor {
    Undefined = 0,
    Green = 1,
    Orange = 2,
    Red = 3,
    Blue = 4,
};

}  // namespace tobrins::field::view
