#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "balance/RewardFromRockInfoProvider.h"

namespace tobrins::balance {

// The rock rewards of the main game. Keys and crowns in rock are not part of it (an error); a crown
// that the main game's weights draw stays worth 0.
class MainRewardFromRockFillInfoProvider final : public RewardFromRockInfoProvider {
public:
    MainRewardFromRockFillInfoProvider(const Configs& configs, const Records& records,
                                       const IRewardFromRockFillFormulaInfo& formulaInfo,
                                       const ads::IAdsDoubleIncomeService& adsDoubleIncome,
                                       const IShaftWorkFacts& shaftWork, const IZonesFacts& zones,
                                       const RareItemsInfoProvider& rareItems,
                                       const IHistoryWeightFormulaInfo& historyWeightFormulaInfo);

    // std::runtime_error "Unexpected resource in rock type." for a kind the main game does not have.
    RockReward GetConcreteReward(common::EntityType inRockKind, std::int32_t row,
                                 IRockRewardEntities& entities) override;
    std::string GetChestId(common::ChestVisualType visualType) override;
    std::optional<RockReward> GetRandomReward(const RockFacts& rock, std::int64_t fillTime,
                                              IRockRewardEntities& entities) override;

private:
    std::optional<platform::numeric::BigInteger> RandomCrownValue(const RockFacts& rock) override;
};

}  // namespace tobrins::balance
