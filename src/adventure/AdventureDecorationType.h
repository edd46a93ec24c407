/*
 * Pairs each scenery piece with a fixed number and registers its name for reflection.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::adventure {

// The scenery pieces of the adventure map. Stored by value: never renumber.
enum class AdventureDecorationType : std::int32_t {
    // Numbers run on across the name groups, so they cannot be worked out from the name:
    // Deco_1_2_1 is 6 and Deco_2_1_1 is 9. A new piece takes an unused number, even when its name
    // belongs to an earlier group.
    Deco_1_1_1 = 1,
    Deco_1_1_2 = 2,
    Deco_1_1_3 = 3,
    Deco_1_1_4 = 4,
    Deco_1_1_5 = 5,
    Deco_1_2_1 = 6,
    Deco_1_2_2 = 7,
    Deco_1_2_3 = 8,
    Deco_2_1_1 = 9,
    Deco_2_1_2 = 10,
    Deco_2_1_3 = 11,
};

// The list is kept by hand: a new enumerator needs its own line here to be registered under a
// name.
inline void Describe(platform::reflect::EnumBuilder<AdventureDecorationType>& type) {
    type.Name("AdventureDecorationType")
        .Value("Deco_1_1_1", AdventureDecorationType::Deco_1_1_1)
        .Value("Deco_1_1_2", AdventureDecorationType::Deco_1_1_2)
        .Value("Deco_1_1_3", AdventureDecorationType::Deco_1_1_3)
        .Value("Deco_1_1_4", AdventureDecorationType::Deco_1_1_4)
        .Value("Deco_1_1_5", AdventureDecorationType::Deco_1_1_5)
        .Value("Deco_1_2_1", AdventureDecorationType::Deco_1_2_1)
        .Value("Deco_1_2_2", AdventureDecorationType::Deco_1_2_2)
        .Value("Deco_1_2_3", AdventureDecorationType::Deco_1_2_3)
        .Value("Deco_2_1_1", AdventureDecorationType::Deco_2_1_1)
        .Value("Deco_2_1_2", AdventureDecorationType::Deco_2_1_2)
        .Value("Deco_2_1_3", AdventureDecorationType::Deco_2_1_3);
}

}  // namespace tobrins::adventure
