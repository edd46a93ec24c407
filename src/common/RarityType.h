#pragma once

#include <cstdint>

namespace tobrins::common {

// Stored in saved files and configs by value: never renumber.
enum class RarityType : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Magical = 6,
};

}  // namespace tobrins::common
