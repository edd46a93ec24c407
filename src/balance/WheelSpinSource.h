#pragma once

#include <cstdint>

namespace tobrins::balance {

// What the wheel window spent a spin from.
enum class WheelSpinSource : std::int32_t {
    Undefined = 0,
    Free = 1,
    Ads = 2,
};

}  // namespace tobrins::balance
