#pragma once

#include <optional>
#include <string>

namespace tobrins::config {
class SpecificConfigContainer;
}
namespace tobrins::field {
class Worker;
}
namespace tobrins::userdata {
class UserDataContainer;
}

namespace tobrins::balance {

class CardInfoProvider;

// The wizard's damage boost of a tobrin. The wizard card is looked up on the first request that
// finds one and kept by id for the scene's life; while the configs hold none, every request looks
// again.
class EntityDamageBoosterInfoProvider {
public:
    EntityDamageBoosterInfoProvider(const config::SpecificConfigContainer& configs,
                                    userdata::UserDataContainer& userData, const CardInfoProvider& cards);
    EntityDamageBoosterInfoProvider(const EntityDamageBoosterInfoProvider&) = delete;
    EntityDamageBoosterInfoProvider& operator=(const EntityDamageBoosterInfoProvider&) = delete;

    // The tobrin stands by the wizard and the player holds the wizard card.
    bool IsWizardBoosted(const field::Worker& worker) const;
    // 1 + the wizard card's parameter when boosted (true); 1 otherwise (false).
    bool TryGetWizardBoosterMultiplier(const field::Worker& worker, float& multiplier) const;

private:
    const std::string* WizardCardId() const;

    const config::SpecificConfigContainer& configs_;
    userdata::UserDataContainer& userData_;
    const CardInfoProvider& cards_;
    mutable std::optional<std::string> wizardCardId_;
};

}  // namespace tobrins::balance
