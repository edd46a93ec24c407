#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::balance {

// Why a mystery barrel came and how its reward is drawn. Saved by number: never renumber.
enum class MysteryBarrelType : std::int32_t {
    Undefined = 0,
    Emergency = 1,
    Ads = 2,
    Regular = 3,
    Trash = 4,
};

inline void Describe(platform::reflect::EnumBuilder<MysteryBarrelType>& type) {
    type.Name("MysteryBarrelType")
        .Value("Undefined", MysteryBarrelType::Undefined)
        .Value("Emergency", MysteryBarrelType::Emergency)
        .Value("Ads", MysteryBarrelType::Ads)
        .Value("Regular", MysteryBarrelType::Regular)
        .Value("Trash", MysteryBarrelType::Trash);
}

}  // namespace tobrins::balance
