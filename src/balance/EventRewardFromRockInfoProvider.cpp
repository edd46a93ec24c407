#include "balance/EventRewardFromRockInfoProvider.h"

#include <stdexcept>
#include <typeinfo>

#include "balance/FormulaEngine.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "config/EventConfigContainer.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "field/Crown.h"
#include "field/CrownInRock.h"
#include "field/Key.h"
#include "field/KeyInRock.h"
#include "field/ResourceSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

EventRewardFromRockInfoProvider::EventRewardFromRockInfoProvider(
    const config::SpecificConfigContainer& configs, const config::EventConfigContainer& eventConfigs,
    const IEventRewardFromRockFormulaInfo& formulaInfo, userdata::UserDataContainer& userData,
    const ads::IAdsDoubleIncomeService& adsDoubleIncome, const IShaftWorkFacts& shaftWork,
    const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    meta::chests::ChestContentInfoService& chestContents,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
    userdata::GlobalUserDataContainer& globalUserData, FormulaEngine& formulaEngine)
    : RewardFromRockInfoProvider(configs, userData, formulaInfo, adsDoubleIncome, shaftWork, zones, rareItems,
                                 chestContents, historyWeightFormulaInfo, globalUserData),
      eventConfigs_(eventConfigs),
      eventFormulaInfo_(formulaInfo),
      formulaEngine_(formulaEngine) {}

const config::EventRewardFromRockFillConfig& EventRewardFromRockInfoProvider::EventRewards() const {
    const auto& config = eventConfigs_.RewardFromRockFill();
    if (config == nullptr) {
        throw std::runtime_error("RewardFromRockFill> the live event has no rock reward config");
    }
    return *config;
}

std::shared_ptr<field::Resource> EventRewardFromRockInfoProvider::GetConcreteEntity(
    const field::ResourceInRock& resourceInRock) {
    if (std::shared_ptr<field::Resource> resource = CreateCommonConcreteEntity(resourceInRock)) {
        return resource;
    }
    if (dynamic_cast<const field::KeyInRock*>(&resourceInRock) != nullptr) {
        auto key = std::make_shared<field::Key>();
        key->SetValue(platform::numeric::BigInteger(EventRewards().KeyInRock));
        return key;
    }
    if (dynamic_cast<const field::CrownInRock*>(&resourceInRock) != nullptr) {
        const std::string& formula = EventRewards().CrownInRockFormula;
        const auto& function = concreteCrownFormula_.Get(
            formula, [&] { return eventFormulaInfo_.ParseCrownInRockFormula(formula); });
        auto crown = std::make_shared<field::Crown>();
        crown->SetValue(CalculateCrownReward(resourceInRock, function, formula, true));
        crown->SetSource(field::ResourceSource::ResourceInRock);
        return crown;
    }
    throw std::runtime_error("Unexpected resource in rock \"" +
                             platform::engine::TypeNameOf(typeid(resourceInRock)) + "\"");
}

std::string EventRewardFromRockInfoProvider::GetChestId(const field::ChestInRock& chestInRock) {
    return GetCommonChestId(chestInRock);
}

std::shared_ptr<field::Entity> EventRewardFromRockInfoProvider::GetRandomEntity(const field::Rock& filledRock,
                                                                                std::int64_t fillTime) {
    std::optional<float> crownWeight;
    if (const auto& config = eventConfigs_.RewardFromRockFill(); config != nullptr) {
        crownWeight = config->RandomCrownDropChance;
    } else {
        platform::log::Logger::Error(
            "RewardFromRockFill> the live event has no rock reward config; no crown drops");
    }
    return DrawRandomEntity(filledRock, fillTime, crownWeight);
}

void EventRewardFromRockInfoProvider::FillRandomCrown(field::Crown& crown, const field::Rock& rock) {
    const std::string& formula = EventRewards().RandomDropCrownFormula;
    const auto& function = randomCrownFormula_.Get(
        formula, [&] { return eventFormulaInfo_.ParseRandomDropCrownFormula(formula); });
    crown.SetValue(CalculateCrownReward(rock, function, formula, false));
    crown.SetSource(field::ResourceSource::Rock);
}

platform::numeric::BigInteger EventRewardFromRockInfoProvider::CalculateCrownReward(
    const field::Entity& entity, const IRewardFromRockFillFormulaInfo::AmountFunction& function,
    const std::string& formula, bool concrete) {
    // The handle releases the zone on every way out, errors included.
    const auto zone = formulaEngine_.OverrideZoneIndex(zones_.ZoneIndexAtRow(entity.GridPosition().y));
    platform::numeric::BigInteger result = function();
    platform::log::Logger::Log(
        "PRUVO2-3976 {}result: {} entity.ZoneIndex: {} user.Persistent.Level:{} "
        "shaft.ActivatedShaftsCount:{}\n "
        "formula: {}",
        concrete ? "CalculateConcreteCrownReward " : "CalculateRandomCrownReward ", result.ToString(),
        formulaEngine_.EntityZoneIndex(), formulaEngine_.Level(), shaftWork_.ActivatedShaftsCount(), formula);
    return result;
}

}  // namespace tobrins::balance
