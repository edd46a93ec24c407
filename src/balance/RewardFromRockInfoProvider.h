#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "balance/HistoryFormulasCache.h"
#include "balance/IHistoryWeightFormulaInfo.h"
#include "balance/IRewardFromRockFillFormulaInfo.h"
#include "balance/KeptFormula.h"
#include "config/LevelRewardFromRockFill.h"
#include "config/RandomLevelRewardType.h"
#include "config/RandomLevelRewardWithHistory.h"
#include "field/ChestInRock.h"
#include "field/Entity.h"
#include "field/IConcreteRewardFromRockFillProvider.h"
#include "field/IRandomRewardFromRockFillProvider.h"
#include "field/Resource.h"
#include "field/ResourceInRock.h"
#include "field/Rock.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/HistoryData.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
}
namespace tobrins::config {
class SpecificConfigContainer;
}
namespace tobrins::field {
class Crown;
}  // namespace tobrins::field
namespace tobrins::meta::chests {
class ChestContentInfoService;
}
namespace tobrins::userdata {
class GlobalUserDataContainer;
class UserDataContainer;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class IShaftWorkFacts;
class IZonesFacts;
class RareItemsInfoProvider;

// What filled rock turns into, for one mode: the fixed resource of an in-rock item, the chest of a
// chest rock, and the random reward of plain rock. Random rewards are drawn from the process-wide
// RandomSource (seedable), weighted by how often each kind came lately (balance 2.13.0 on) or by
// fixed weights (older balances).
//
// Every per-level lookup uses the player's level number (index + 1). A level the config does not
// list, a missing block or a missing chest id throws std::runtime_error naming what is missing; the
// filled-entity logic logs it and puts nothing in the rock's place.
class RewardFromRockInfoProvider : public field::IConcreteRewardFromRockFillProvider,
                                   public field::IRandomRewardFromRockFillProvider {
public:
    static constexpr int MaxHistoryLength = 100;

    ~RewardFromRockInfoProvider() override = default;
    RewardFromRockInfoProvider(const RewardFromRockInfoProvider&) = delete;
    RewardFromRockInfoProvider& operator=(const RewardFromRockInfoProvider&) = delete;

    std::shared_ptr<field::Resource> GetConcreteEntity(const field::ResourceInRock& resourceInRock) override =
        0;
    std::string GetChestId(const field::ChestInRock& chestInRock) override = 0;
    std::shared_ptr<field::Entity> GetRandomEntity(const field::Rock& filledRock,
                                                   std::int64_t fillTime) override = 0;

    // The player's level number in the mode.
    std::int32_t CurrentLevel();
    const config::RandomLevelRewardWithHistory& RandomRewards();
    // Through the record's read-write view: every use marks the record dirty.
    userdata::HistoryData<config::RandomLevelRewardType>& History();

    // Below this balance version plain rock draws with the older fixed weights.
    static bool IsOldBalance(const std::string& balanceVersion);

protected:
    RewardFromRockInfoProvider(const config::SpecificConfigContainer& configs,
                               userdata::UserDataContainer& userData,
                               const IRewardFromRockFillFormulaInfo& formulaInfo,
                               const ads::IAdsDoubleIncomeService& adsDoubleIncome,
                               const IShaftWorkFacts& shaftWork, const IZonesFacts& zones,
                               const RareItemsInfoProvider& rareItems,
                               meta::chests::ChestContentInfoService& chestContents,
                               const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
                               userdata::GlobalUserDataContainer& globalUserData);

    const config::LevelRewardFromRockFill& CurrentLevelRewards();
    const config::ConcreteLevelRewardFromRockFill& ConcreteRewards();

    // Gems, elixir and crystals in rock, as both modes give them; none for another kind.
    std::shared_ptr<field::Resource> CreateCommonConcreteEntity(const field::ResourceInRock& resourceInRock);
    // The same in both modes; throws for a chest kind that never hides in rock.
    std::string GetCommonChestId(const field::ChestInRock& chestInRock);

    // The random reward of plain rock. crownWeight: a live event's own chance of a crown drop.
    std::shared_ptr<field::Entity> DrawRandomEntity(const field::Rock& rock, std::int64_t fillTime,
                                                    std::optional<float> crownWeight);
    // The value of a randomly dropped crown; the main game leaves it at 0.
    virtual void FillRandomCrown(field::Crown& crown, const field::Rock& rock) = 0;

    platform::numeric::BigInteger CalculateRandomCoinReward(const field::Rock& rock);

    const config::SpecificConfigContainer& configs_;
    userdata::UserDataContainer& userData_;
    const ads::IAdsDoubleIncomeService& adsDoubleIncome_;
    const IShaftWorkFacts& shaftWork_;
    const IZonesFacts& zones_;

private:
    std::shared_ptr<field::Entity> DrawWithHistory(const field::Rock& rock, std::int64_t fillTime,
                                                   std::optional<float> crownWeight);
    std::shared_ptr<field::Entity> DrawOld(const field::Rock& rock, std::int64_t fillTime,
                                           std::optional<float> crownWeight);
    std::shared_ptr<field::Entity> CreateRandomEntity(config::RandomLevelRewardType type);
    void FillChest(field::Entity& chest, const std::string& chestId);
    platform::numeric::BigInteger CoinValue(const field::Rock& rock, std::int64_t fillTime);
    platform::numeric::BigInteger RandomElixirValue();

    const IRewardFromRockFillFormulaInfo& formulaInfo_;
    const RareItemsInfoProvider& rareItems_;
    meta::chests::ChestContentInfoService& chestContents_;
    userdata::GlobalUserDataContainer& globalUserData_;
    HistoryFormulasCache historyFormulasCache_;
    // Each kept with its text: a balance-version reload brings new configs into the same scene.
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> concreteElixirFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> randomElixirFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::CoinRewardFunction> randomCoinsFormula_;
};

}  // namespace tobrins::balance
