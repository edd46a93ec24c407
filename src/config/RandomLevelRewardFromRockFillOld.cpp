/*
 * Turns the fixed drop weights of one level into two weighted bags: one for the kind of drop and
 * one for the chest id. A chest result from the first bag says nothing about which chest it is;
 * the second bag holds the ids for that.
 */
#include "config/RandomLevelRewardFromRockFillOld.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& RandomLevelRewardFromRockFillOldLog() {
    static const platform::log::FeatureLog log("RewardFromRockFill");
    return log;
}

// Gives every id the whole Chance instead of sharing it out: two ids under a chance of 3 weigh 3
// each.
void AddChests(common::WeightedBag<std::string>& bag, const ChestRewardRandomDrop& drop) {
    for (const std::string& chestId : drop.ChestIds) {
        // The bag may already hold ids from an earlier call, so an id listed as both wooden and
        // iron keeps the wooden weight.
        if (bag.Contains(chestId)) {
            RandomLevelRewardFromRockFillOldLog().Error(
                "the chest \"{}\" is listed more than once among the random chest drops; only its first "
                "weight counts",
                chestId);
            continue;
        }
        bag.Add(chestId, drop.Chance);
    }
}

}  // namespace

common::WeightedBag<common::EntityType> RandomLevelRewardFromRockFillOld::GetBagForRandomReward() const {
    common::WeightedBag<common::EntityType> bag;
    bag.Add(common::EntityType::Coin, RandomCoinDropWeight);
    bag.Add(common::EntityType::Elixir, RandomElixirDropWeight);
    bag.Add(common::EntityType::Gem, RandomGemDrop.Chance);
    // Chances of 3 and 1 make the chest weigh 4 against the other kinds.
    bag.Add(common::EntityType::Chest, RandomWoodenChestDrop.Chance + RandomIronChestDrop.Chance);
    return bag;
}

common::WeightedBag<std::string> RandomLevelRewardFromRockFillOld::GetBagForRandomChestReward() const {
    common::WeightedBag<std::string> bag;
    // Wooden goes first, which decides whose weight a shared id keeps.
    AddChests(bag, RandomWoodenChestDrop);
    AddChests(bag, RandomIronChestDrop);
    return bag;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::RandomLevelRewardFromRockFillOld)
