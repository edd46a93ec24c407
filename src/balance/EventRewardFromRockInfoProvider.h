#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "balance/IEventRewardFromRockFormulaInfo.h"
#include "balance/RewardFromRockInfoProvider.h"

namespace tobrins::config {
struct EventRewardFromRockFillConfig;
}

namespace tobrins::balance {

class FormulaEngine;

// The rock rewards of a live event: the main game's, plus keys and crowns in rock and random crown
// drops. Dropped crowns never enter the reward history.
class EventRewardFromRockInfoProvider final : public RewardFromRockInfoProvider {
public:
    // eventRewards: the event config container's slot of the event's rock rewards, which a reload
    // fills with a new config (none when the event has none).
    EventRewardFromRockInfoProvider(
        const Configs& configs, const std::shared_ptr<config::EventRewardFromRockFillConfig>& eventRewards,
        const IEventRewardFromRockFormulaInfo& formulaInfo, const Records& records,
        const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
        const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
        const IHistoryWeightFormulaInfo& historyWeightFormulaInfo, FormulaEngine& formulaEngine);

    // std::runtime_error "Unexpected resource in rock \"<kind>\"" for a kind no mode has.
    RockReward GetConcreteReward(common::EntityType inRockKind, std::int32_t row,
                                 IRockRewardEntities& entities) override;
    std::string GetChestId(common::ChestVisualType visualType) override;
    std::optional<RockReward> GetRandomReward(const RockFacts& rock, std::int64_t fillTime,
                                              IRockRewardEntities& entities) override;

private:
    std::optional<platform::numeric::BigInteger> RandomCrownValue(const RockFacts& rock) override;
    const config::EventRewardFromRockFillConfig& EventRewards() const;
    // Runs `function`, compiled from `formula`, in the zone of the entity's row.
    platform::numeric::BigInteger CalculateCrownReward(
        std::int32_t row, const IRewardFromRockFillFormulaInfo::AmountFunction& function,
        const std::string& formula, bool concrete);

    const std::shared_ptr<config::EventRewardFromRockFillConfig>& eventRewards_;
    const IEventRewardFromRockFormulaInfo& eventFormulaInfo_;
    FormulaEngine& formulaEngine_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> concreteCrownFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> randomCrownFormula_;
};

}  // namespace tobrins::balance
