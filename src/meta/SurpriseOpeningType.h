#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::meta {

// How the player pays to open a surprise reward. Written by name; never renumber.
enum class SurpriseOpeningType : std::int32_t {
    Undefined = 0,
    Free = 1,
    Ads = 2,
    Gems = 3,
};

inline void Describe(platform::reflect::EnumBuilder<SurpriseOpeningType>& type) {
    type.Name("SurpriseOpeningType")
        .Value("Undefined", SurpriseOpeningType::Undefined)
        .Value("Free", SurpriseOpeningType::Free)
        .Value("Ads", SurpriseOpeningType::Ads)
        .Value("Gems", SurpriseOpeningType::Gems)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::meta
