#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "balance/IEventRewardFromRockFormulaInfo.h"
#include "balance/RewardFromRockInfoProvider.h"

namespace tobrins::config {
class EventConfigContainer;
struct EventRewardFromRockFillConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class FormulaEngine;

// The rock rewards of a live event: the main game's, plus keys and crowns in rock and random crown
// drops. Dropped crowns never enter the reward history.
class EventRewardFromRockInfoProvider final : public RewardFromRockInfoProvider {
public:
    EventRewardFromRockInfoProvider(
        const config::SpecificConfigContainer& configs, const config::EventConfigContainer& eventConfigs,
        const IEventRewardFromRockFormulaInfo& formulaInfo, userdata::UserDataContainer& userData,
        const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
        const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
        meta::chests::ChestContentInfoService& chestContents,
        const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
        userdata::GlobalUserDataContainer& globalUserData, FormulaEngine& formulaEngine);

    // std::runtime_error "Unexpected resource in rock \"<type>\"" for a kind no mode has.
    std::shared_ptr<field::Resource> GetConcreteEntity(const field::ResourceInRock& resourceInRock) override;
    std::string GetChestId(const field::ChestInRock& chestInRock) override;
    std::shared_ptr<field::Entity> GetRandomEntity(const field::Rock& filledRock,
                                                   std::int64_t fillTime) override;

private:
    void FillRandomCrown(field::Crown& crown, const field::Rock& rock) override;
    const config::EventRewardFromRockFillConfig& EventRewards() const;
    // Runs `function`, compiled from `formula`, in the zone of `entity`.
    platform::numeric::BigInteger CalculateCrownReward(
        const field::Entity& entity, const IRewardFromRockFillFormulaInfo::AmountFunction& function,
        const std::string& formula, bool concrete);

    const config::EventConfigContainer& eventConfigs_;
    const IEventRewardFromRockFormulaInfo& eventFormulaInfo_;
    FormulaEngine& formulaEngine_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> concreteCrownFormula_;
    KeptFormula<IRewardFromRockFillFormulaInfo::AmountFunction> randomCrownFormula_;
};

}  // namespace tobrins::balance
