#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "common/EntityType.h"
#include "common/WeightedBag.h"
#include "config/ChestRewardRandomDrop.h"
#include "config/ResourceRewardRandomDrop.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The older random rewards of plain rock on one player level: fixed weights for coins, elixir, a
// gem drop and two kinds of chest drop. All weights share one scale.
struct RandomLevelRewardFromRockFillOld {
    ResourceRewardRandomDrop RandomGemDrop;
    float RandomElixirDropWeight = 0.0f;
    float RandomCoinDropWeight = 0.0f;
    ChestRewardRandomDrop RandomWoodenChestDrop;
    ChestRewardRandomDrop RandomIronChestDrop;

    // The kinds of field entity a drop may be: coin, elixir, gem (worth the gem drop's amount) and
    // chest, in that order, each with its weight; the chest weighs as both chest drops together.
    common::WeightedBag<common::EntityType> GetBagForRandomReward() const;

    // Every wooden chest id with the wooden weight, then every iron one with the iron weight. An id
    // listed twice keeps its first weight; the repeat is logged and skipped.
    common::WeightedBag<std::string> GetBagForRandomChestReward() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RandomLevelRewardFromRockFillOld>& type) {
        using C = RandomLevelRewardFromRockFillOld;
        type.Name("RandomLevelRewardFromRockFillOld")
            .Field("RandomGemDrop", &C::RandomGemDrop, "randomGemDrop")
            .Field("RandomElixirDropWeight", &C::RandomElixirDropWeight, "randomElixirDropChance")
            .Field("RandomCoinDropWeight", &C::RandomCoinDropWeight, "randomCoinDropWeight")
            .Field("RandomWoodenChestDrop", &C::RandomWoodenChestDrop, "randomWoodenChestDrop")
            .Field("RandomIronChestDrop", &C::RandomIronChestDrop, "randomIronChestDrop");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RandomLevelRewardFromRockFillOld)
