#pragma once

#include <cstdint>

namespace tobrins::common {

// How a field entity's view presents it.
enum class VisualState : std::int32_t {
    Default = 0,
    ReadyForActivation = 1,
    Active = 2,
};

}  // namespace tobrins::common
