/*
 * Decides whether the wizard boosts a tobrin's damage and by how much.
 * TryGetWizardBoosterMultiplier relies on IsWizardBoosted, which checks the tobrin first and then
 * looks for the card from WizardCardId among the player's cards.
 */
#include "balance/EntityDamageBoosterInfoProvider.h"

#include "balance/CardInfoProvider.h"
#include "balance/IWorkerFacts.h"
#include "config/CardsConfig.h"

namespace tobrins::balance {

EntityDamageBoosterInfoProvider::EntityDamageBoosterInfoProvider(
    const config::CardsConfig& cardConfigs, userdata::IUserDataProxy<userdata::ResourceData>& resource,
    const CardInfoProvider& cards)
    : cardConfigs_(cardConfigs), resource_(resource), cards_(cards) {}

const std::string* EntityDamageBoosterInfoProvider::WizardCardId() const {
    if (!wizardCardId_.has_value()) {
        const auto& wizards = cardConfigs_.GetCardsByType(common::CardType::Wizard);
        if (wizards.empty()) {
            return nullptr;
        }
        // The first wizard card stands for all of them. The id is copied because a config reload
        // may replace the list it came from.
        wizardCardId_ = wizards.front().Id;
    }
    return &*wizardCardId_;
}

bool EntityDamageBoosterInfoProvider::IsWizardBoosted(const IWorkerFacts& worker) const {
    if (!worker.IsBoostedByWizard()) {
        return false;
    }
    const std::string* id = WizardCardId();
    return id != nullptr && resource_.ReadOnly().Cards.ContainsKey(*id);
}

bool EntityDamageBoosterInfoProvider::TryGetWizardBoosterMultiplier(const IWorkerFacts& worker,
                                                                    float& multiplier) const {
    if (!IsWizardBoosted(worker)) {
        multiplier = 1.0f;
        return false;
    }
    // A card parameter of 0.5 gives a multiplier of 1.5.
    multiplier = cards_.CalculateParameter(common::CardType::Wizard) + 1.0f;
    return true;
}

}  // namespace tobrins::balance
