/*
 * Decides what the player gets from a filled rock. A rock with known contents gets its reward from
 * CommonConcreteReward or GetCommonChestId, while DrawRandomReward picks a kind by weight, with or
 * without a history of earlier draws depending on the balance version. Both draws ask the caller's
 * entities object to make what lies on the field and share the same coin, elixir and crown
 * calculations. Rewards are looked up by the player's current level, and a level without the
 * needed section throws. Formulas are parsed through caches, and only a failing weight formula is
 * caught and logged.
 */
#include "balance/RewardFromRockInfoProvider.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "ads/IAdsDoubleIncomeService.h"
#include "balance/BalanceVersionDataExtensions.h"
#include "balance/CoinRewardsFromRockFillConfig.h"
#include "balance/IRockRewardEntities.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillConfig.h"
#include "common/ListExtensions.h"
#include "common/RareItemType.h"
#include "common/Version.h"
#include "common/WeightedBag.h"
#include "config/ParametersConfig.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::balance {

namespace {

using common::EntityType;
using config::RandomLevelRewardType;
using platform::numeric::BigInteger;

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
const platform::log::FeatureLog& RewardFromRockInfoProviderLog() {
    static const platform::log::FeatureLog log("RewardFromRockFill");
    return log;
}

// Used in log and error texts, so a value without a registered name must not fail here: it comes
// out as its number.
std::string TypeName(RandomLevelRewardType type) {
    const auto value = static_cast<std::int64_t>(type);
    const std::string* name = platform::reflect::Registry::GetEnum<RandomLevelRewardType>().NameOf(value);
    return name != nullptr ? *name : std::to_string(value);
}

// The current source is asked for on every call and not stored, so each bag draws from the one in
// force when it is built.
common::WeightedBag<RandomLevelRewardType>::UniformSource Uniform() {
    return common::WeightedBag<RandomLevelRewardType>::From(platform::device::RandomSource::Current());
}

// The field entity a drawn kind lies on the field as.
EntityType EntityOf(RandomLevelRewardType type) {
    // The four chest kinds share one entity, so the entity alone no longer tells which chest was
    // drawn; DrawWithHistory keeps the drawn type to find the chest id. Undefined and unlisted
    // values throw.
    switch (type) {
        case RandomLevelRewardType::Coin:
            return EntityType::Coin;
        case RandomLevelRewardType::Elixir:
            return EntityType::Elixir;
        case RandomLevelRewardType::Gem:
            return EntityType::Gem;
        case RandomLevelRewardType::Crown:
            return EntityType::Crown;
        case RandomLevelRewardType::Crystal:
            return EntityType::Crystal;
        case RandomLevelRewardType::WoodenChest:
        case RandomLevelRewardType::IronChest:
        case RandomLevelRewardType::ForgedChest:
        case RandomLevelRewardType::SilverChest:
            return EntityType::Chest;
        default:
            throw std::out_of_range("Unexpected RandomLevelRewardType value. Value:" + TypeName(type));
    }
}

// For rewards that are a plain amount; the chest id stays empty.
RockReward Resource(EntityType kind, BigInteger amount) {
    return RockReward{kind, std::move(amount), {}};
}

}  // namespace

RewardFromRockInfoProvider::RewardFromRockInfoProvider(
    const Configs& configs, const Records& records, const IRewardFromRockFillFormulaInfo& formulaInfo,
    const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
    const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo)
    : configs_(configs),
      records_(records),
      adsDoubleIncome_(adsDoubleIncome),
      shaftWork_(shaftWork),
      zones_(zones),
      formulaInfo_(formulaInfo),
      rareItems_(rareItems),
      historyFormulasCache_(historyWeightFormulaInfo) {}

// The record counts levels from 0 and the config from 1: a stored 4 looks up the rewards of level
// 5.
std::int32_t RewardFromRockInfoProvider::CurrentLevel() {
    return records_.Persistent.ReadOnly().Level() + 1;
}

const LevelRewardFromRockFill& RewardFromRockInfoProvider::CurrentLevelRewards() {
    const std::int32_t level = CurrentLevel();
    const auto& rewards = configs_.RewardFromRockFill.Rewards;
    // The level must match exactly. There is no fallback to a lower level, so with rewards for 1
    // to 10 a player at level 11 gets the exception.
    const auto found = rewards.find(level);
    if (found == rewards.end()) {
        throw std::runtime_error("RewardFromRockFill> no rock rewards configured for level " +
                                 std::to_string(level));
    }
    return found->second;
}

// The section is optional in the config and demanded only here, so a level needs it only once the
// draw with history is used on it.
const config::RandomLevelRewardWithHistory& RewardFromRockInfoProvider::RandomRewards() {
    const auto& level = CurrentLevelRewards();
    if (!level.RandomWithHistory.has_value()) {
        throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                 " has no randomWithHistory rewards");
    }
    return *level.RandomWithHistory;
}

const config::ConcreteLevelRewardFromRockFill& RewardFromRockInfoProvider::ConcreteRewards() {
    const auto& level = CurrentLevelRewards();
    if (!level.Concrete.has_value()) {
        throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                 " has no concrete rewards");
    }
    return *level.Concrete;
}

// Returned by reference from the write access, so that the draw's Add reaches the player's record
// and not a copy.
userdata::HistoryData<RandomLevelRewardType>& RewardFromRockInfoProvider::History() {
    return records_.GenericHistory.ReadWrite().RandomRewardsFromRockHistory;
}

bool RewardFromRockInfoProvider::IsOldBalance(const std::string& balanceVersion) {
    static const common::Version firstWithHistory{2, 13, 0, -1};
    // A text that is no version reads as 0.0, so it takes the older path.
    const common::Version version = common::Version::TryParse(balanceVersion).value_or(common::Version{});
    // Strictly below 2.13.0 counts as old: 2.12.5 takes the older draw, 2.14.0 the one with
    // history.
    return version < firstWithHistory;
}

// Handles gems, elixir and crystals enclosed in rock. For any other kind it returns nothing and
// makes no entity, which leaves the caller free to treat that kind in another way.
std::optional<RockReward> RewardFromRockInfoProvider::CommonConcreteReward(EntityType inRockKind,
                                                                           IRockRewardEntities& entities) {
    if (inRockKind == EntityType::GemInRock) {
        entities.Make(EntityType::Gem);
        return Resource(EntityType::Gem, BigInteger(ConcreteRewards().GemInRock));
    }
    if (inRockKind == EntityType::ElixirInRock) {
        const std::string& formula = configs_.RewardFromRockFill.ElixirInRockFormula;
        // The formula text is the key and the parser is passed as a callback, so the cache decides
        // when parsing is needed.
        const auto& function = concreteElixirFormula_.Get(
            formula, [&] { return formulaInfo_.ParseElixirInRockFormula(formula); });
        entities.Make(EntityType::Elixir);
        return Resource(EntityType::Elixir, function());
    }
    if (inRockKind == EntityType::CrystalInRock) {
        entities.Make(EntityType::Crystal);
        return Resource(EntityType::Crystal, BigInteger(ConcreteRewards().CrystalInRock));
    }
    return std::nullopt;
}

std::string RewardFromRockInfoProvider::GetCommonChestId(common::ChestVisualType visualType) {
    using common::ChestVisualType;
    // Points at the config's own list to avoid copying it. The level's rewards are fetched inside
    // the matching case, so an unsupported chest type is reported as such before any level lookup.
    const std::vector<std::string>* ids = nullptr;
    switch (visualType) {
        case ChestVisualType::Wooden:
            ids = &ConcreteRewards().WoodenChestsInRock;
            break;
        case ChestVisualType::Forged:
            ids = &ConcreteRewards().ForgedChestsInRock;
            break;
        case ChestVisualType::Iron:
            ids = &ConcreteRewards().IronChestsInRock;
            break;
        case ChestVisualType::Silver:
            ids = &ConcreteRewards().SilverChestsInRock;
            break;
        case ChestVisualType::Golden:
            ids = &ConcreteRewards().GoldenChestInRock;
            break;
        default:
            throw std::runtime_error("Unsupported concrete reward for chest " +
                                     std::to_string(static_cast<std::int32_t>(visualType)));
    }
    // The list may name several chests for one look, and one of them is picked at random.
    return common::ListExtensions::GetRandom(*ids);
}

std::optional<RockReward> RewardFromRockInfoProvider::DrawRandomReward(const RockFacts& rock,
                                                                       std::int64_t fillTime,
                                                                       std::optional<float> crownWeight,
                                                                       IRockRewardEntities& entities) {
    // The version is read for each draw, so a change of balance takes effect with the next rock.
    // An empty result from either path means that nothing was drawn.
    const auto& view = records_.BalanceVersion.ReadOnly();
    const auto current = BalanceVersionDataExtensions::GetCurrentBalance(view);
    if (IsOldBalance(current.CurrentVersion)) {
        return DrawOld(rock, fillTime, crownWeight, entities);
    }
    return DrawWithHistory(rock, fillTime, crownWeight, entities);
}

std::optional<RockReward> RewardFromRockInfoProvider::DrawWithHistory(const RockFacts& rock,
                                                                      std::int64_t fillTime,
                                                                      std::optional<float> crownWeight,
                                                                      IRockRewardEntities& entities) {
    const config::RandomLevelRewardWithHistory& rewards = RandomRewards();
    auto& history = History();
    // Read once before the loop so that all kinds are weighed against the same length. If 2 of 10
    // remembered draws were coins, the coin formula gets 2 and 10.
    const auto historyLength = static_cast<float>(history.Length());
    common::WeightedBag<RandomLevelRewardType> bag(Uniform());
    for (const auto& [type, formula] : rewards.Weights) {
        // Starts at 0 so that a formula that throws leaves its kind without weight, while the
        // others are still weighed and can be drawn.
        float weight = 0.0f;
        try {
            weight = historyFormulasCache_[formula](static_cast<float>(history.Count(type)), historyLength);
        } catch (const std::exception& error) {
            RewardFromRockInfoProviderLog().Error(
                "the weight of {} at level {} (\"{}\") failed, it weighs 0: {}", TypeName(type),
                CurrentLevel(), formula, error.what());
        }
        bag.Add(type, weight);
    }
    if (crownWeight.has_value()) {
        if (bag.Contains(RandomLevelRewardType::Crown)) {
            RewardFromRockInfoProviderLog().Warning(
                "the weights of level {} list Crown; the event's crown chance is used instead",
                CurrentLevel());
        }
        // Set and not Add, so that the event's chance replaces a listed one: with 5 in the config
        // and 2 from the event, the crown weighs 2.
        bag.Set(RandomLevelRewardType::Crown, *crownWeight);
    }

    RandomLevelRewardType type = RandomLevelRewardType::Undefined;
    // Leaves before an entity is made or the history is touched, so a draw without a result has no
    // effect on later weights.
    if (!bag.GetFromBag(type)) {
        return std::nullopt;
    }
    RockReward reward;
    reward.Kind = EntityOf(type);
    entities.Make(reward.Kind);
    // The crown's weight comes from the event and not from the history, so crowns are not
    // recorded. After nine other draws and one crown the history holds nine entries (if its bound
    // allows), and the other formulas see no change.
    if (type != RandomLevelRewardType::Crown) {
        history.Add(type, MaxHistoryLength);
    }

    switch (type) {
        case RandomLevelRewardType::Coin:
            reward.Amount = CoinValue(rock, fillTime);
            break;
        case RandomLevelRewardType::Elixir:
            reward.Amount = RandomElixirValue();
            break;
        case RandomLevelRewardType::Gem:
            reward.Amount = rewards.GemDropCount;
            break;
        case RandomLevelRewardType::Crystal:
            reward.Amount = rewards.CrystalDropCount;
            break;
        case RandomLevelRewardType::Crown:
            reward.Amount = RandomCrownValue(rock);
            break;
        // Only the four chest kinds get here, since EntityOf has already thrown for everything
        // else. The id is looked up by the drawn type because reward.Kind just says Chest.
        default: {
            const auto found = rewards.ChestIds.find(type);
            if (found == rewards.ChestIds.end()) {
                throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                         " has no chest id for " + TypeName(type));
            }
            reward.ChestId = found->second;
            break;
        }
    }
    return reward;
}

// The draw for balances before 2.13.0. It neither reads nor extends the history, so its weights
// depend on the config and the crown chance alone.
std::optional<RockReward> RewardFromRockInfoProvider::DrawOld(const RockFacts& rock, std::int64_t fillTime,
                                                              std::optional<float> crownWeight,
                                                              IRockRewardEntities& entities) {
    const auto& level = CurrentLevelRewards();
    if (!level.Random.has_value()) {
        throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                 " has no random rewards");
    }
    const config::RandomLevelRewardFromRockFillOld& random = *level.Random;
    auto& source = platform::device::RandomSource::Current();
    // The config's bags come with generators of their own; the draws here use the seedable one.
    common::WeightedBag<EntityType> bag(random.GetBagForRandomReward(),
                                        common::WeightedBag<EntityType>::From(source));
    // Every candidate is made before the draw, the one drawn is the reward.
    for (const auto& [kind, weight] : bag) {
        entities.Make(kind);
    }
    if (crownWeight.has_value()) {
        // The crown joins after the loop over the config's bag, so its entity has to be made
        // separately to be ready before the draw like the others.
        entities.Make(EntityType::Crown);
        bag.Add(EntityType::Crown, *crownWeight);
    }
    EntityType kind{};
    if (!bag.GetFromBag(kind)) {
        return std::nullopt;
    }
    RockReward reward;
    reward.Kind = kind;
    switch (kind) {
        case EntityType::Crown:
            reward.Amount = RandomCrownValue(rock);
            break;
        case EntityType::Coin:
            reward.Amount = CoinValue(rock, fillTime);
            break;
        case EntityType::Elixir:
            reward.Amount = RandomElixirValue();
            break;
        case EntityType::Gem:
            reward.Amount = BigInteger(random.RandomGemDrop.Amount);
            break;
        case EntityType::Chest: {
            // A chest takes a second draw for its id. If Chest weighs 2 of 10 and an id weighs 1
            // of 4 in this bag, that id comes up in 5 percent of all draws.
            common::WeightedBag<std::string> chests(random.GetBagForRandomChestReward(),
                                                    common::WeightedBag<std::string>::From(source));
            // Without an id there is no chest to give, so the whole draw counts as empty although
            // a kind was picked.
            if (!chests.GetFromBag(reward.ChestId)) {
                return std::nullopt;
            }
            break;
        }
        default:
            break;
    }
    return reward;
}

BigInteger RewardFromRockInfoProvider::CoinValue(const RockFacts& rock, std::int64_t fillTime) {
    // The base reward is worked out first and then adjusted for the moment the rock was filled,
    // which the caller passes in, and not for the moment of this call.
    return adsDoubleIncome_.CalculateIncomeInTimePoint(CalculateRandomCoinReward(rock), fillTime);
}

BigInteger RewardFromRockInfoProvider::RandomElixirValue() {
    const std::string& formula = configs_.RewardFromRockFill.RandomDropElixirFormula;
    // The cache holds the parsed function, not an amount; the call at the end evaluates it anew
    // for each reward.
    return randomElixirFormula_.Get(formula,
                                    [&] { return formulaInfo_.ParseRandomDropElixirFormula(formula); })();
}

BigInteger RewardFromRockInfoProvider::CalculateRandomCoinReward(const RockFacts& rock) {
    const BigInteger income = shaftWork_.CalculateIncomeSumFromAutomatedShafts();
    // Without income from automated shafts the formula is skipped for a fixed reward. The test
    // comes before the coefficient lookup, so such a player gets coins even on a rock level that
    // has no coefficient.
    if (income.IsZero()) {
        return BigInteger(configs_.Parameters.DefaultCoinReward);
    }
    const auto& coefficients = configs_.CoinRewardsFromRockFill.BaseCoefficients;
    // Keyed by the rock's level, not the player's, and again only an exact match will do.
    const auto coefficient = coefficients.find(rock.Level);
    if (coefficient == coefficients.end()) {
        throw std::runtime_error("RewardFromRockFill> no base coin coefficient for rock level " +
                                 std::to_string(rock.Level));
    }
    const std::string& formula = configs_.CoinRewardsFromRockFill.RewardFormula;
    const auto& function =
        randomCoinsFormula_.Get(formula, [&] { return formulaInfo_.ParseCoinRewardFormula(formula); });
    // The order must match the names in ParseCoinRewardFormula: with 3 of 12 shafts automated,
    // automatedMines is 3 and allMines is 12. The item and zone bonuses are read at this point, so
    // a change to them shows in the next reward.
    return function(income, coefficient->second, shaftWork_.AutomatedShaftsCount(),
                    shaftWork_.AllShaftsCount(), rareItems_.GetBonus(common::RareItemType::ObstacleReward),
                    zones_.RockGoldBonus());
}

}  // namespace tobrins::balance
