/*
 * Fits the shared rock reward logic of the base class to the main game. Each override hands its
 * work to a base helper or gives a fixed answer, and the class adds no state of its own.
 */
#include "balance/MainRewardFromRockFillInfoProvider.h"

#include <stdexcept>

namespace tobrins::balance {

MainRewardFromRockFillInfoProvider::MainRewardFromRockFillInfoProvider(
    const Configs& configs, const Records& records, const IRewardFromRockFillFormulaInfo& formulaInfo,
    const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
    const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo)
    : RewardFromRockInfoProvider(configs, records, formulaInfo, adsDoubleIncome, shaftWork, zones, rareItems,
                                 historyWeightFormulaInfo) {}

// The row is left unnamed because it plays no part here: the kind and the entities alone are
// passed on.
RockReward MainRewardFromRockFillInfoProvider::GetConcreteReward(common::EntityType inRockKind, std::int32_t,
                                                                 IRockRewardEntities& entities) {
    std::optional<RockReward> reward = CommonConcreteReward(inRockKind, entities);
    // An empty result means that the common rules do not cover this kind. It ends in an exception,
    // so callers never receive a made-up reward.
    if (!reward.has_value()) {
        throw std::runtime_error("Unexpected resource in rock type.");
    }
    return *std::move(reward);
}

std::string MainRewardFromRockFillInfoProvider::GetChestId(common::ChestVisualType visualType) {
    return GetCommonChestId(visualType);
}

std::optional<RockReward> MainRewardFromRockFillInfoProvider::GetRandomReward(const RockFacts& rock,
                                                                              std::int64_t fillTime,
                                                                              IRockRewardEntities& entities) {
    return DrawRandomReward(rock, fillTime, std::nullopt, entities);
}

// The answer is the same for every rock, so the parameter is unused.
std::optional<platform::numeric::BigInteger> MainRewardFromRockFillInfoProvider::RandomCrownValue(
    const RockFacts&) {
    return std::nullopt;
}

}  // namespace tobrins::balance
