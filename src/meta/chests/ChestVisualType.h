#pragma once

#include <cstdint>

namespace tobrins::meta::chests {

// The look and rank of a chest. Stored in saved files and configs by value: never renumber.
// Its member names are part of the chest sprite keys.
enum class ChestVisualType : std::int32_t {
    Wooden = 0,
    Forged = 1,
    Iron = 2,
    Silver = 3,
    Golden = 4,
    Royal = 5,
    Super = 6,
    Mega = 7,
};

}  // namespace tobrins::meta::chests
