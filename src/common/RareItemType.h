#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The rare items, upgraded with scrolls of their own type. Written by name; never renumber.
enum class RareItemType : std::int32_t {
    // No item.
    Undefined = 0,
    ObstacleReward = 1,
    CriticalHitChance = 2,
    MysteryBarrelGoldBonus = 3,
    WorkerLimit = 4,
};

inline void Describe(platform::reflect::EnumBuilder<RareItemType>& type) {
    type.Name("RareItemType")
        .Value("Undefined", RareItemType::Undefined)
        .Value("ObstacleReward", RareItemType::ObstacleReward)
        .Value("CriticalHitChance", RareItemType::CriticalHitChance)
        .Value("MysteryBarrelGoldBonus", RareItemType::MysteryBarrelGoldBonus)
        .Value("WorkerLimit", RareItemType::WorkerLimit)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
