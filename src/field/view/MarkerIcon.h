/*
 * Icons a marker can show; None is the zero default.
 */
#pragma once

#include <cstdint>

namespace tobrins::field::view {

enum class MarkerIcon : std::int32_t {
    None = 0,
    Exclamation = 1,
    Check = 2,
    Loading = 3,
};

}  // namespace tobrins::field::view
