#pragma once

#include "common/RarityType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// Rarities are written by name in saved files and configs; numbers are still read.
inline void Describe(platform::reflect::EnumBuilder<RarityType>& type) {
    type.Name("RarityType")
        .Value("Common", RarityType::Common)
        .Value("Uncommon", RarityType::Uncommon)
        .Value("Rare", RarityType::Rare)
        .Value("Epic", RarityType::Epic)
        .Value("Legendary", RarityType::Legendary)
        .Value("Mythical", RarityType::Mythical)
        .Value("Magical", RarityType::Magical)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
