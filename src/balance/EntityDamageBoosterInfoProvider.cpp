#include "balance/EntityDamageBoosterInfoProvider.h"

#include "balance/CardInfoProvider.h"
#include "config/SpecificConfigContainer.h"
#include "field/Worker.h"
#include "userdata/UserDataContainer.h"

namespace tobrins::balance {

EntityDamageBoosterInfoProvider::EntityDamageBoosterInfoProvider(
    const config::SpecificConfigContainer& configs, userdata::UserDataContainer& userData,
    const CardInfoProvider& cards)
    : configs_(configs), userData_(userData), cards_(cards) {}

const std::string* EntityDamageBoosterInfoProvider::WizardCardId() const {
    if (!wizardCardId_.has_value()) {
        const auto& wizards = configs_.Cards.GetCardsByType(common::CardType::Wizard);
        if (wizards.empty()) {
            return nullptr;
        }
        wizardCardId_ = wizards.front().Id;
    }
    return &*wizardCardId_;
}

bool EntityDamageBoosterInfoProvider::IsWizardBoosted(const field::Worker& worker) const {
    if (!worker.IsBoostedByWizard()) {
        return false;
    }
    const std::string* id = WizardCardId();
    return id != nullptr && userData_.Resource().ReadOnly().Cards.ContainsKey(*id);
}

bool EntityDamageBoosterInfoProvider::TryGetWizardBoosterMultiplier(const field::Worker& worker,
                                                                    float& multiplier) const {
    if (!IsWizardBoosted(worker)) {
        multiplier = 1.0f;
        return false;
    }
    multiplier = cards_.CalculateParameter(common::CardType::Wizard) + 1.0f;
    return true;
}

}  // namespace tobrins::balance
