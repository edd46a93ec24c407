#pragma once

#include <cstdint>

namespace tobrins::common {

// Stored in saved files and configs by value: never renumber (the smithy came before the
// thirteenth shaft, hence its place).
enum class ShaftType : std::int32_t {
    First = 0,
    Second = 1,
    Third = 2,
    Fourth = 3,
    Fifth = 4,
    Sixth = 5,
    Seventh = 6,
    Eighth = 7,
    Ninth = 8,
    Tenth = 9,
    Eleventh = 10,
    Twelfth = 11,
    Smithy = 12,
    Thirteenth = 13,
    Fourteenth = 14,
    Fifteenth = 15,
    Sixteenth = 16,
    Seventeenth = 17,
};

}  // namespace tobrins::common
