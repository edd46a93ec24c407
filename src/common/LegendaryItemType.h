#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The legendary items, upgraded with mystery pages. Written by number; never renumber.
enum class LegendaryItemType : std::int32_t {
    // No item.
    Undefined = 0,
    GeneratorSpeed = 1,
    GeneratorIncome = 2,
    CriticalHitDamageBonus = 3,
};

inline void Describe(platform::reflect::EnumBuilder<LegendaryItemType>& type) {
    type.Name("LegendaryItemType")
        .Value("Undefined", LegendaryItemType::Undefined)
        .Value("GeneratorSpeed", LegendaryItemType::GeneratorSpeed)
        .Value("GeneratorIncome", LegendaryItemType::GeneratorIncome)
        .Value("CriticalHitDamageBonus", LegendaryItemType::CriticalHitDamageBonus);
}

}  // namespace tobrins::common
