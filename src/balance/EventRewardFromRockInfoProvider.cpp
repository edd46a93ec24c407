/*
 * Adds keys and crowns to the rock rewards that the base class already handles. Concrete rewards
 * try the base's common kinds first and then the event's own; random ones hand the base a crown
 * weight and leave the draw to it. Both crown paths meet in CalculateCrownReward, which runs the
 * compiled formula in the zone of the rock's row. The event config is read anew on each call, so
 * its absence shows up at the moment of use.
 */
#include "balance/EventRewardFromRockInfoProvider.h"

#include <stdexcept>

#include "balance/FormulaEngine.h"
#include "balance/IRockRewardEntities.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "config/EnumName.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

// The one formula reader serves twice: the base gets it for the common rewards, and it is kept
// here under its event interface for the crown formulas. The config slot is held as a reference to
// the shared pointer, not as a copy of it, so a config put there later is seen; the slot itself
// must outlive this object.
EventRewardFromRockInfoProvider::EventRewardFromRockInfoProvider(
    const Configs& configs, const std::shared_ptr<config::EventRewardFromRockFillConfig>& eventRewards,
    const IEventRewardFromRockFormulaInfo& formulaInfo, const Records& records,
    const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
    const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo, FormulaEngine& formulaEngine)
    : RewardFromRockInfoProvider(configs, records, formulaInfo, adsDoubleIncome, shaftWork, zones, rareItems,
                                 historyWeightFormulaInfo),
      eventRewards_(eventRewards),
      eventFormulaInfo_(formulaInfo),
      formulaEngine_(formulaEngine) {}

const config::EventRewardFromRockFillConfig& EventRewardFromRockInfoProvider::EventRewards() const {
    const auto& config = eventRewards_;
    if (config == nullptr) {
        throw std::runtime_error("RewardFromRockFill> the live event has no rock reward config");
    }
    return *config;
}

RockReward EventRewardFromRockInfoProvider::GetConcreteReward(common::EntityType inRockKind, std::int32_t row,
                                                              IRockRewardEntities& entities) {
    if (std::optional<RockReward> reward = CommonConcreteReward(inRockKind, entities)) {
        return *std::move(reward);
    }
    // Keys need no formula: a KeyInRock of 3 in the config gives 3 keys whatever the row.
    if (inRockKind == common::EntityType::KeyInRock) {
        entities.Make(common::EntityType::Key);
        return RockReward{
            common::EntityType::Key, platform::numeric::BigInteger(EventRewards().KeyInRock), {}};
    }
    if (inRockKind == common::EntityType::CrownInRock) {
        const std::string& formula = EventRewards().CrownInRockFormula;
        const auto& function = concreteCrownFormula_.Get(
            formula, [&] { return eventFormulaInfo_.ParseCrownInRockFormula(formula); });
        entities.Make(common::EntityType::Crown);
        return RockReward{common::EntityType::Crown, CalculateCrownReward(row, function, formula, true), {}};
    }
    throw std::runtime_error("Unexpected resource in rock \"" + config::EnumName::Of(inRockKind) + "\"");
}

std::string EventRewardFromRockInfoProvider::GetChestId(common::ChestVisualType visualType) {
    return GetCommonChestId(visualType);
}

std::optional<RockReward> EventRewardFromRockInfoProvider::GetRandomReward(const RockFacts& rock,
                                                                           std::int64_t fillTime,
                                                                           IRockRewardEntities& entities) {
    // Stays empty when the event has no config. The draw then goes on without crowns, whereas a
    // concrete key or crown throws in the same state.
    std::optional<float> crownWeight;
    if (const auto& config = eventRewards_; config != nullptr) {
        crownWeight = config->RandomCrownDropChance;
    } else {
        platform::log::Logger::Error(
            "RewardFromRockFill> the live event has no rock reward config; no crown drops");
    }
    return DrawRandomReward(rock, fillTime, crownWeight, entities);
}

// Uses the throwing accessor, so it needs a loaded config. The zone comes from the rock's own row,
// as it does for concrete crowns.
std::optional<platform::numeric::BigInteger> EventRewardFromRockInfoProvider::RandomCrownValue(
    const RockFacts& rock) {
    const std::string& formula = EventRewards().RandomDropCrownFormula;
    const auto& function = randomCrownFormula_.Get(
        formula, [&] { return eventFormulaInfo_.ParseRandomDropCrownFormula(formula); });
    return CalculateCrownReward(rock.Row, function, formula, false);
}

platform::numeric::BigInteger EventRewardFromRockInfoProvider::CalculateCrownReward(
    std::int32_t row, const IRewardFromRockFillFormulaInfo::AmountFunction& function,
    const std::string& formula, bool concrete) {
    // The handle releases the zone on every way out, errors included.
    const auto zone = formulaEngine_.OverrideZoneIndex(zones_.ZoneIndexAtRow(row));
    // Must run while the zone handle lives: the formula takes no arguments and sees the row only
    // through entity.ZoneIndex.
    platform::numeric::BigInteger result = function();
    // Logged before the handle goes, so the zone shown is the one the formula was computed with.
    platform::log::Logger::Log(
        "PRUVO2-3976 {}result: {} entity.ZoneIndex: {} user.Persistent.Level:{} "
        "shaft.ActivatedShaftsCount:{}\n "
        "formula: {}",
        concrete ? "CalculateConcreteCrownReward " : "CalculateRandomCrownReward ", result.ToString(),
        formulaEngine_.EntityZoneIndex(), formulaEngine_.Level(), shaftWork_.ActivatedShaftsCount(), formula);
    return result;
}

}  // namespace tobrins::balance
