#include "config/RandomLevelRewardFromRockFillOld.h"

#include "platform/reflect/InstantiateType.h"

#include "field/Chest.h"
#include "field/Coin.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("RewardFromRockFill");
    return log;
}

void AddChests(common::WeightedBag<std::string>& bag, const ChestRewardRandomDrop& drop) {
    for (const std::string& chestId : drop.ChestIds) {
        if (bag.Contains(chestId)) {
            Log().Error(
                "the chest \"{}\" is listed more than once among the random chest drops; only its first "
                "weight counts",
                chestId);
            continue;
        }
        bag.Add(chestId, drop.Chance);
    }
}

}  // namespace

common::WeightedBag<std::shared_ptr<field::Entity>> RandomLevelRewardFromRockFillOld::GetBagForRandomReward()
    const {
    common::WeightedBag<std::shared_ptr<field::Entity>> bag;
    bag.Add(std::make_shared<field::Coin>(), RandomCoinDropWeight);
    bag.Add(std::make_shared<field::Elixir>(), RandomElixirDropWeight);
    auto gem = std::make_shared<field::Gem>();
    gem->SetValue(platform::numeric::BigInteger(RandomGemDrop.Amount));
    bag.Add(std::move(gem), RandomGemDrop.Chance);
    bag.Add(std::make_shared<field::Chest>(), RandomWoodenChestDrop.Chance + RandomIronChestDrop.Chance);
    return bag;
}

common::WeightedBag<std::string> RandomLevelRewardFromRockFillOld::GetBagForRandomChestReward() const {
    common::WeightedBag<std::string> bag;
    AddChests(bag, RandomWoodenChestDrop);
    AddChests(bag, RandomIronChestDrop);
    return bag;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::RandomLevelRewardFromRockFillOld)
