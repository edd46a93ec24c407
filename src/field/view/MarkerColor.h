/*
 * Background colours of a marker; Undefined is the zero default.
 */
#pragma once

#include <cstdint>

namespace tobrins::field::view {

enum class MarkerColor : std::int32_t {
    Undefined = 0,
    Green = 1,
    Orange = 2,
    Red = 3,
    Blue = 4,
};

}  // namespace tobrins::field::view
