#include "balance/RewardFromRockInfoProvider.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "ads/IAdsDoubleIncomeService.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/ChestSource.h"
#include "common/ListExtensions.h"
#include "common/RareItemType.h"
#include "common/Version.h"
#include "common/WeightedBag.h"
#include "config/SpecificConfigContainer.h"
#include "field/Chest.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/CrystalInRock.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "meta/chests/ChestContentInfoService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"
#include "userdata/BalanceVersionDataExtensions.h"
#include "userdata/GlobalUserDataContainer.h"
#include "userdata/UserDataContainer.h"

namespace tobrins::balance {

namespace {

using config::RandomLevelRewardType;
using platform::numeric::BigInteger;

const platform::log::FeatureLog& Log() {
    static const platform::log::FeatureLog log("RewardFromRockFill");
    return log;
}

std::string TypeName(RandomLevelRewardType type) {
    const auto value = static_cast<std::int64_t>(type);
    const std::string* name = platform::reflect::Registry::GetEnum<RandomLevelRewardType>().NameOf(value);
    return name != nullptr ? *name : std::to_string(value);
}

common::WeightedBag<RandomLevelRewardType>::UniformSource Uniform() {
    return common::WeightedBag<RandomLevelRewardType>::From(platform::device::RandomSource::Current());
}

}  // namespace

RewardFromRockInfoProvider::RewardFromRockInfoProvider(
    const config::SpecificConfigContainer& configs, userdata::UserDataContainer& userData,
    const IRewardFromRockFillFormulaInfo& formulaInfo, const ads::IAdsDoubleIncomeService& adsDoubleIncome,
    const IShaftWorkFacts& shaftWork, const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    meta::chests::ChestContentInfoService& chestContents,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
    userdata::GlobalUserDataContainer& globalUserData)
    : configs_(configs),
      userData_(userData),
      adsDoubleIncome_(adsDoubleIncome),
      shaftWork_(shaftWork),
      zones_(zones),
      formulaInfo_(formulaInfo),
      rareItems_(rareItems),
      chestContents_(chestContents),
      globalUserData_(globalUserData),
      historyFormulasCache_(historyWeightFormulaInfo) {}

std::int32_t RewardFromRockInfoProvider::CurrentLevel() {
    return userData_.Persistent().ReadOnly().Level() + 1;
}

const config::LevelRewardFromRockFill& RewardFromRockInfoProvider::CurrentLevelRewards() {
    const std::int32_t level = CurrentLevel();
    const auto& rewards = configs_.RewardFromRockFill.Rewards;
    const auto found = rewards.find(level);
    if (found == rewards.end()) {
        throw std::runtime_error("RewardFromRockFill> no rock rewards configured for level " +
                                 std::to_string(level));
    }
    return found->second;
}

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

userdata::HistoryData<RandomLevelRewardType>& RewardFromRockInfoProvider::History() {
    return userData_.GenericHistoryData().ReadWrite().RandomRewardsFromRockHistory;
}

bool RewardFromRockInfoProvider::IsOldBalance(const std::string& balanceVersion) {
    static const common::Version firstWithHistory{2, 13, 0, -1};
    // A text that is no version reads as 0.0, so it takes the older path.
    const common::Version version = common::Version::TryParse(balanceVersion).value_or(common::Version{});
    return version < firstWithHistory;
}

std::shared_ptr<field::Resource> RewardFromRockInfoProvider::CreateCommonConcreteEntity(
    const field::ResourceInRock& resourceInRock) {
    if (dynamic_cast<const field::GemInRock*>(&resourceInRock) != nullptr) {
        auto gem = std::make_shared<field::Gem>();
        gem->SetValue(BigInteger(ConcreteRewards().GemInRock));
        return gem;
    }
    if (dynamic_cast<const field::ElixirInRock*>(&resourceInRock) != nullptr) {
        const std::string& formula = configs_.RewardFromRockFill.ElixirInRockFormula;
        const auto& function = concreteElixirFormula_.Get(
            formula, [&] { return formulaInfo_.ParseElixirInRockFormula(formula); });
        auto elixir = std::make_shared<field::Elixir>();
        elixir->SetValue(function());
        return elixir;
    }
    if (dynamic_cast<const field::CrystalInRock*>(&resourceInRock) != nullptr) {
        auto crystal = std::make_shared<field::Crystal>();
        crystal->SetValue(BigInteger(ConcreteRewards().CrystalInRock));
        return crystal;
    }
    return nullptr;
}

std::string RewardFromRockInfoProvider::GetCommonChestId(const field::ChestInRock& chestInRock) {
    using common::ChestVisualType;
    const ChestVisualType visualType = chestInRock.VisualType();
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
    return common::ListExtensions::GetRandom(*ids);
}

std::shared_ptr<field::Entity> RewardFromRockInfoProvider::DrawRandomEntity(
    const field::Rock& rock, std::int64_t fillTime, std::optional<float> crownWeight) {
    const auto& view = globalUserData_.BalanceVersionData().ReadOnly();
    const auto current = userdata::BalanceVersionDataExtensions::GetCurrentBalance(view);
    if (IsOldBalance(current.CurrentVersion)) {
        return DrawOld(rock, fillTime, crownWeight);
    }
    return DrawWithHistory(rock, fillTime, crownWeight);
}

std::shared_ptr<field::Entity> RewardFromRockInfoProvider::DrawWithHistory(const field::Rock& rock,
                                                                           std::int64_t fillTime,
                                                                           std::optional<float> crownWeight) {
    const config::RandomLevelRewardWithHistory& rewards = RandomRewards();
    auto& history = History();
    const auto historyLength = static_cast<float>(history.Length());
    common::WeightedBag<RandomLevelRewardType> bag(Uniform());
    for (const auto& [type, formula] : rewards.Weights) {
        float weight = 0.0f;
        try {
            weight = historyFormulasCache_[formula](static_cast<float>(history.Count(type)), historyLength);
        } catch (const std::exception& error) {
            Log().Error("the weight of {} at level {} (\"{}\") failed, it weighs 0: {}", TypeName(type),
                        CurrentLevel(), formula, error.what());
        }
        bag.Add(type, weight);
    }
    if (crownWeight.has_value()) {
        if (bag.Contains(RandomLevelRewardType::Crown)) {
            Log().Warning("the weights of level {} list Crown; the event's crown chance is used instead",
                          CurrentLevel());
        }
        bag.Set(RandomLevelRewardType::Crown, *crownWeight);
    }

    RandomLevelRewardType type = RandomLevelRewardType::Undefined;
    if (!bag.GetFromBag(type)) {
        return nullptr;
    }
    std::shared_ptr<field::Entity> entity = CreateRandomEntity(type);
    if (type != RandomLevelRewardType::Crown) {
        history.Add(type, MaxHistoryLength);
    }

    switch (type) {
        case RandomLevelRewardType::Coin:
            static_cast<field::Resource&>(*entity).SetValue(CoinValue(rock, fillTime));
            break;
        case RandomLevelRewardType::Elixir:
            static_cast<field::Resource&>(*entity).SetValue(RandomElixirValue());
            break;
        case RandomLevelRewardType::Gem:
            static_cast<field::Resource&>(*entity).SetValue(rewards.GemDropCount);
            break;
        case RandomLevelRewardType::Crystal:
            static_cast<field::Resource&>(*entity).SetValue(rewards.CrystalDropCount);
            break;
        case RandomLevelRewardType::Crown:
            FillRandomCrown(static_cast<field::Crown&>(*entity), rock);
            break;
        default: {
            const auto found = rewards.ChestIds.find(type);
            if (found == rewards.ChestIds.end()) {
                throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                         " has no chest id for " + TypeName(type));
            }
            FillChest(*entity, found->second);
            break;
        }
    }
    return entity;
}

std::shared_ptr<field::Entity> RewardFromRockInfoProvider::CreateRandomEntity(RandomLevelRewardType type) {
    switch (type) {
        case RandomLevelRewardType::Coin:
            return std::make_shared<field::Coin>();
        case RandomLevelRewardType::Elixir:
            return std::make_shared<field::Elixir>();
        case RandomLevelRewardType::Gem:
            return std::make_shared<field::Gem>();
        case RandomLevelRewardType::Crown:
            return std::make_shared<field::Crown>();
        case RandomLevelRewardType::Crystal:
            return std::make_shared<field::Crystal>();
        case RandomLevelRewardType::WoodenChest:
        case RandomLevelRewardType::IronChest:
        case RandomLevelRewardType::ForgedChest:
        case RandomLevelRewardType::SilverChest:
            return std::make_shared<field::Chest>();
        default:
            throw std::out_of_range("Unexpected RandomLevelRewardType value. Value:" + TypeName(type));
    }
}

std::shared_ptr<field::Entity> RewardFromRockInfoProvider::DrawOld(const field::Rock& rock,
                                                                   std::int64_t fillTime,
                                                                   std::optional<float> crownWeight) {
    const auto& level = CurrentLevelRewards();
    if (!level.Random.has_value()) {
        throw std::runtime_error("RewardFromRockFill> level " + std::to_string(CurrentLevel()) +
                                 " has no random rewards");
    }
    const config::RandomLevelRewardFromRockFillOld& random = *level.Random;
    auto& source = platform::device::RandomSource::Current();
    // The config's bags come with generators of their own; the draws here use the seedable one.
    common::WeightedBag<std::shared_ptr<field::Entity>> bag(
        random.GetBagForRandomReward(), common::WeightedBag<std::shared_ptr<field::Entity>>::From(source));
    if (crownWeight.has_value()) {
        bag.Add(std::make_shared<field::Crown>(), *crownWeight);
    }
    std::shared_ptr<field::Entity> entity;
    if (!bag.GetFromBag(entity)) {
        return nullptr;
    }
    if (auto* crown = dynamic_cast<field::Crown*>(entity.get())) {
        FillRandomCrown(*crown, rock);
    } else if (auto* coin = dynamic_cast<field::Coin*>(entity.get())) {
        coin->SetValue(CoinValue(rock, fillTime));
    } else if (auto* elixir = dynamic_cast<field::Elixir*>(entity.get())) {
        elixir->SetValue(RandomElixirValue());
    } else if (dynamic_cast<field::Chest*>(entity.get()) != nullptr) {
        common::WeightedBag<std::string> chests(random.GetBagForRandomChestReward(),
                                                common::WeightedBag<std::string>::From(source));
        std::string chestId;
        if (!chests.GetFromBag(chestId)) {
            return nullptr;
        }
        FillChest(*entity, chestId);
    }
    return entity;
}

void RewardFromRockInfoProvider::FillChest(field::Entity& entity, const std::string& chestId) {
    auto& chest = static_cast<field::Chest&>(entity);
    chest.SetChestId(chestId);
    chest.SetSource(common::ChestSource::Rock);
    chest.SetRewards(chestContents_.GetRewards(chestId));
}

BigInteger RewardFromRockInfoProvider::CoinValue(const field::Rock& rock, std::int64_t fillTime) {
    return adsDoubleIncome_.CalculateIncomeInTimePoint(CalculateRandomCoinReward(rock), fillTime);
}

BigInteger RewardFromRockInfoProvider::RandomElixirValue() {
    const std::string& formula = configs_.RewardFromRockFill.RandomDropElixirFormula;
    return randomElixirFormula_.Get(formula,
                                    [&] { return formulaInfo_.ParseRandomDropElixirFormula(formula); })();
}

BigInteger RewardFromRockInfoProvider::CalculateRandomCoinReward(const field::Rock& rock) {
    const BigInteger income = shaftWork_.CalculateIncomeSumFromAutomatedShafts();
    if (income.IsZero()) {
        return BigInteger(configs_.Parameters.DefaultCoinReward);
    }
    const auto& coefficients = configs_.CoinRewardsFromRockFill.BaseCoefficients;
    const auto coefficient = coefficients.find(rock.Level());
    if (coefficient == coefficients.end()) {
        throw std::runtime_error("RewardFromRockFill> no base coin coefficient for rock level " +
                                 std::to_string(rock.Level()));
    }
    const std::string& formula = configs_.CoinRewardsFromRockFill.RewardFormula;
    const auto& function =
        randomCoinsFormula_.Get(formula, [&] { return formulaInfo_.ParseCoinRewardFormula(formula); });
    return function(income, coefficient->second, shaftWork_.AutomatedShaftsCount(),
                    shaftWork_.AllShaftsCount(), rareItems_.GetBonus(common::RareItemType::ObstacleReward),
                    zones_.RockGoldBonus());
}

}  // namespace tobrins::balance
