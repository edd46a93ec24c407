#pragma once

#include <cstdint>

namespace tobrins::field::view {

// Which edge of a button carries its badge.
enum class MarkersContainerMode : std::int32_t {
    Undefined = 0,
    LeftMarker = 1,
    RightMarker = 2,
};

}  // namespace tobrins::field::view
