/*
 * Defines the resource kinds and their JSON names. VudovoravConfig keys its points by these values
 * and VudovoravHeapConfig its amounts, while VudovoravCollectorResourceTypeExtensions sorts them
 * into coins, boosters and reward resources.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// What the vudovorav game's collectors and heaps hold. Never renumber.
enum class VudovoravCollectorResourceType : std::int32_t {
    // Neither a coin nor a booster, so IsRewardResource answers true for it; a caller that wants
    // real resources only has to test for it separately.
    Undefined = 0,
    Coins = 1,
    MegaCoins = 2,
    CommonRunes = 3,
    UncommonRunes = 4,
    RareRunes = 5,
    LegendaryRunes = 6,
    Rubies = 7,
    Dust = 8,
    Tokens = 9,
    Scrolls = 10,
    Books = 11,
    // The three boosts are listed one by one in IsBooster. A new boost that is not added there
    // would count as a reward resource.
    TimeBoost = 12,
    SpeedBoost = 13,
    MagnetBoost = 14,
    Crystalls = 15,
};

inline void Describe(platform::reflect::EnumBuilder<VudovoravCollectorResourceType>& type) {
    using Type = VudovoravCollectorResourceType;
    // Each text is the name used in JSON, so a new kind needs a line here too.
    type.Name("VudovoravCollectorResourceType")
        .Value("Undefined", Type::Undefined)
        .Value("Coins", Type::Coins)
        .Value("MegaCoins", Type::MegaCoins)
        .Value("CommonRunes", Type::CommonRunes)
        .Value("UncommonRunes", Type::UncommonRunes)
        .Value("RareRunes", Type::RareRunes)
        .Value("LegendaryRunes", Type::LegendaryRunes)
        .Value("Rubies", Type::Rubies)
        .Value("Dust", Type::Dust)
        .Value("Tokens", Type::Tokens)
        .Value("Scrolls", Type::Scrolls)
        .Value("Books", Type::Books)
        .Value("TimeBoost", Type::TimeBoost)
        .Value("SpeedBoost", Type::SpeedBoost)
        .Value("MagnetBoost", Type::MagnetBoost)
        .Value("Crystalls", Type::Crystalls)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
