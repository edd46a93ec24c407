#pragma once

#include <cstdint>

namespace tobrins::common {

// The platforms a config row applies to. Stored in configs by value: never renumber.
enum class TobrinsPlatform : std::int32_t {
    None = 0,
    Any = 1,
    Android = 2,
    iOs = 3,
};

}  // namespace tobrins::common
