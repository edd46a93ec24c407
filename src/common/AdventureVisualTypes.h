#pragma once

#include <cstdint>

namespace tobrins::common {

// The regions of the adventure, each with its own look. Stored by value: never renumber.
enum class AdventureVisualTypes : std::int32_t {
    Maya = 0,
    Vikings = 1,
    Celts = 2,
    Japan = 3,
    Greece = 4,
    France = 5,
    Russia = 6,
    England = 7,
};

}  // namespace tobrins::common
