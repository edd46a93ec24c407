#pragma once

#include <cstdint>
#include <limits>

namespace tobrins::userdata {

// a + b, held at the ends of the 64-bit range: saved times and configured durations are not
// trusted to stay small enough to add.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

}  // namespace tobrins::userdata
