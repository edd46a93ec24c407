#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "balance/GenericHistoryData.h"
#include "balance/HistoryFormulasCache.h"
#include "balance/IHistoryWeightFormulaInfo.h"
#include "balance/IRewardFromRockFillFormulaInfo.h"
#include "balance/KeptFormula.h"
#include "balance/LevelRewardFromRockFill.h"
#include "balance/RockFacts.h"
#include "balance/RockReward.h"
#include "common/ChestVisualType.h"
#include "common/EntityType.h"
#include "config/RandomLevelRewardType.h"
#include "config/RandomLevelRewardWithHistory.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/HistoryData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
}
namespace tobrins::config {
struct ParametersConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

struct CoinRewardsFromRockFillConfig;
class IRockRewardEntities;
class IShaftWorkFacts;
class IZonesFacts;
class RareItemsInfoProvider;
struct RewardFromRockFillConfig;

// What filled rock turns into, for one mode: the fixed resource of an in-rock item, the chest of a
// chest rock, and the random reward of plain rock. Random rewards are drawn from the process-wide
// RandomSource (seedable), weighted by how often each kind came lately (balance 2.13.0 on) or by
// fixed weights (older balances). The answers are plain data; the field makes the entities
// (IRockRewardEntities says when) and rolls a drawn chest's contents.
//
// Every per-level lookup uses the player's level number (index + 1). A level the config does not
// list, a missing block or a missing chest id throws std::runtime_error naming what is missing; the
// filled-entity logic logs it and puts nothing in the rock's place.
class RewardFromRockInfoProvider {
public:
    static constexpr int MaxHistoryLength = 100;

    struct Configs {
        // Each filled anew in place by a reload.
        const balance::RewardFromRockFillConfig& RewardFromRockFill;
        const balance::CoinRewardsFromRockFillConfig& CoinRewardsFromRockFill;
        const config::ParametersConfig& Parameters;
    };
    struct Records {
        userdata::IUserDataProxy<userdata::PersistentData>& Persistent;
        userdata::IUserDataProxy<balance::GenericHistoryData>& GenericHistory;
        // The global record of the player's balance versions.
        userdata::IUserDataProxy<userdata::BalanceVersionData>& BalanceVersion;
    };

    virtual ~RewardFromRockInfoProvider() = default;
    RewardFromRockInfoProvider(const RewardFromRockInfoProvider&) = delete;
    RewardFromRockInfoProvider& operator=(const RewardFromRockInfoProvider&) = delete;

    // The resource an in-rock item of the kind holds, with its configured amount; row: the item's,
    // for a crown's zone. The entity is asked for before its amount is valued. std::runtime_error
    // for a kind the mode does not have.
    virtual RockReward GetConcreteReward(common::EntityType inRockKind, std::int32_t row,
                                         IRockRewardEntities& entities) = 0;
    // A random chest id of those configured for the chest's visual kind at the current level.
    virtual std::string GetChestId(common::ChestVisualType visualType) = 0;
    // The reward a filled rock turns into, drawn for the current level: coins (valued at the fill
    // time, so doubled when doubled income runs then), elixir, gems, crystals, crowns or a chest.
    // None when nothing can be drawn (every weight 0).
    virtual std::optional<RockReward> GetRandomReward(const RockFacts& rock, std::int64_t fillTime,
                                                      IRockRewardEntities& entities) = 0;

    // The player's level number in the mode.
    std::int32_t CurrentLevel();
    const config::RandomLevelRewardWithHistory& RandomRewards();
    // Through the record's read-write view: every use marks the record dirty.
    userdata::HistoryData<config::RandomLevelRewardType>& History();

    // Below this balance version plain rock draws with the older fixed weights.
    static bool IsOldBalance(const std::string& balanceVersion);

protected:
    RewardFromRockInfoProvider(const Configs& configs, const Records& records,
                               const IRewardFromRockFillFormulaInfo& formulaInfo,
                               const ads::IAdsDoubleIncomeService& adsDoubleIncome,
                               const IShaftWorkFacts& shaftWork, const IZonesFacts& zones,
                               const RareItemsInfoProvider& rareItems,
                               const IHistoryWeightFormulaInfo& historyWeightFormulaInfo);

    const LevelRewardFromRockFill& CurrentLevelRewards();
    const config::ConcreteLevelRewardFromRockFill& ConcreteRewards();

    // Gems, elixir and crystals in rock, as both modes give them; none for another kind.
    std::optional<RockReward> CommonConcreteReward(common::EntityType inRockKind,
                                                   IRockRewardEntities& entities);
    // The same in both modes; throws for a chest kind that never hides in rock.
    std::string GetCommonChestId(common::ChestVisualType visualType);

    // The random reward of plain rock. crownWeight: a live event's own chance of a crown drop.
    std::optional<RockReward> DrawRandomReward(const RockFacts& rock, std::int64_t fillTime,
                                               std::optional<float> crownWeight,
                                               IRockRewardEntities& entities);
    // The value of a randomly dropped crown; the main game gives none (the crown stays worth 0).
    virtual std::optional<platform::numeric::BigInteger> RandomCrownValue(const RockFacts& rock) = 0;

    platform::numeric::BigInteger CalculateRandomCoinReward(const RockFacts& rock);

    const Configs configs_;
    const Records records_;
    const ads::IAdsDoubleIncomeService& adsDoubleIncome_;
    const IShaftWorkFacts& shaftWork_;
    const IZonesFacts& zones_;

private:
    std::optional<RockReward> DrawWithHistory(const RockFacts& rock, std::int64_t fillTime,
                                              std::optional<float> crownWeight,
                                              IRockRewardEntities& entities);
    std::optional<RockReward> DrawOld(const RockFacts& rock, std::int64_t fillTime,
                                      std::optional<float> crownWeight, IRockRewardEntities& entities);
    platform::numeric::BigInteger CoinValue(const RockFacts& rock, std::int64_t fillTime);
    platform::numeric::BigInteger RandomElixirValue();

    const IRewardFromRockFillFormulaInfo& formulaInfo_;
    const RareItemsInfoProvider& rareItems_;
    HistoryFormulasCache historyFormulasCache_;
    // Each kept with its text: a balance-version reload brings new configs into the same scene.
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> concreteElixirFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> randomElixirFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::CoinRewardFunction> randomCoinsFormula_;
};

}  // namespace tobrins::balance
