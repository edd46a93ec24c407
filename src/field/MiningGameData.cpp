/*
 * Answers each question by going straight to a config or record handed to the constructor. The
 * object keeps only references and caches nothing, so what it was built from must outlive it.
 */
#include "field/MiningGameData.h"

#include "common/CardType.h"
#include "config/CardsConfig.h"
#include "config/ParametersConfig.h"
#include "field/ICardsResourceProvider.h"
#include "platform/reactive/Merge.h"

namespace tobrins::field {

namespace reactive = platform::reactive;

MiningGameData::MiningGameData(const config::ParametersConfig& parameters, const config::CardsConfig& cards,
                               userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                               ICardsResourceProvider& playerCards,
                               userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources)
    : parameters_(parameters),
      cards_(cards),
      persistent_(persistent),
      playerCards_(playerCards),
      globalResources_(globalResources) {}

float MiningGameData::WorkerDamageModifier() const {
    return parameters_.WorkerDamageModifier;
}

std::optional<std::string> MiningGameData::WizardCardId() const {
    const auto& wizards = cards_.GetCardsByType(common::CardType::Wizard);
    // A config without wizards is a normal case and gives nullopt. Otherwise the first one listed
    // stands for the whole type, so the order of the list matters.
    if (wizards.empty()) {
        return std::nullopt;
    }
    return wizards.front().Id;
}

std::int64_t MiningGameData::LastVisitTimeUtc() const {
    return persistent_.ReadOnly().LastVisitTimeUtc();
}

reactive::Observable<reactive::Unit> MiningGameData::BonusLevelChangedStream() const {
    // The item records are looked up when the stream is asked for, not at each event. The three
    // sources are reduced to units: a listener learns that some bonus level changed, not which.
    const auto& resources = globalResources_.ReadOnly();
    return reactive::Merge(playerCards_.CardReadOnly().CardLevelChanged().AsUnitObservable(),
                           resources.RareItems.LevelChangedStream().AsUnitObservable(),
                           resources.LegendaryItems.LevelChangedStream().AsUnitObservable());
}

}  // namespace tobrins::field
