#include "field/MiningGameData.h"

#include "common/CardType.h"
#include "platform/reactive/Merge.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"

namespace tobrins::field {

namespace reactive = platform::reactive;

MiningGameData::MiningGameData(const state::SpecificConfigContainer& configs,
                               state::UserDataContainer& userData,
                               state::GlobalUserDataContainer& globalUserData)
    : configs_(configs), userData_(userData), globalUserData_(globalUserData) {}

float MiningGameData::WorkerDamageModifier() const {
    return configs_.Parameters.WorkerDamageModifier;
}

std::optional<std::string> MiningGameData::WizardCardId() const {
    const auto& wizards = configs_.Cards.GetCardsByType(common::CardType::Wizard);
    if (wizards.empty()) {
        return std::nullopt;
    }
    return wizards.front().Id;
}

std::int64_t MiningGameData::LastVisitTimeUtc() const {
    return userData_.Persistent().ReadOnly().LastVisitTimeUtc();
}

reactive::Observable<reactive::Unit> MiningGameData::BonusLevelChangedStream() const {
    const auto& resources = globalUserData_.GlobalResources().ReadOnly();
    return reactive::Merge(userData_.CardReadOnly().CardLevelChanged().AsUnitObservable(),
                           resources.RareItems.LevelChangedStream().AsUnitObservable(),
                           resources.LegendaryItems.LevelChangedStream().AsUnitObservable());
}

}  // namespace tobrins::field
