#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The look and rank of a chest. Stored in saved files and configs by value: never renumber.
// Its member names are part of the chest sprite keys and name tokens.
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

// Written by name in configs; numbers are still read.
inline void Describe(platform::reflect::EnumBuilder<ChestVisualType>& type) {
    type.Name("ChestVisualType")
        .Value("Wooden", ChestVisualType::Wooden)
        .Value("Forged", ChestVisualType::Forged)
        .Value("Iron", ChestVisualType::Iron)
        .Value("Silver", ChestVisualType::Silver)
        .Value("Golden", ChestVisualType::Golden)
        .Value("Royal", ChestVisualType::Royal)
        .Value("Super", ChestVisualType::Super)
        .Value("Mega", ChestVisualType::Mega)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
