/*
 * Names the kinds of random reward and describes them to reflection, so that JSON carries the
 * member name instead of the number. The enum and the list in Describe have to change together.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The kinds of random reward that filled rock gives. Written by name; never renumber.
enum class RandomLevelRewardType : std::int32_t {
    // Zero, so a value-initialized reward type is Undefined and not a real reward.
    Undefined = 0,
    Coin = 1,
    Elixir = 2,
    Gem = 3,
    Crown = 4,
    WoodenChest = 5,
    IronChest = 6,
    ForgedChest = 7,
    SilverChest = 8,
    Crystal = 9,
};

// A new kind needs its own Value entry here; the enum member alone does not give reflection a name
// for it.
inline void Describe(platform::reflect::EnumBuilder<RandomLevelRewardType>& type) {
    type.Name("RandomLevelRewardType")
        .Value("Undefined", RandomLevelRewardType::Undefined)
        .Value("Coin", RandomLevelRewardType::Coin)
        .Value("Elixir", RandomLevelRewardType::Elixir)
        .Value("Gem", RandomLevelRewardType::Gem)
        .Value("Crown", RandomLevelRewardType::Crown)
        .Value("WoodenChest", RandomLevelRewardType::WoodenChest)
        .Value("IronChest", RandomLevelRewardType::IronChest)
        .Value("ForgedChest", RandomLevelRewardType::ForgedChest)
        .Value("SilverChest", RandomLevelRewardType::SilverChest)
        .Value("Crystal", RandomLevelRewardType::Crystal)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
