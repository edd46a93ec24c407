#pragma once

#include <optional>
#include <string>

#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::config {
class CardsConfig;
}

namespace tobrins::balance {

class CardInfoProvider;
class IWorkerFacts;

// The wizard's damage boost of a tobrin. The wizard card is looked up on the first request that
// finds one and kept by id for the scene's life; while the configs hold none, every request looks
// again.
class EntityDamageBoosterInfoProvider {
public:
    // cardConfigs: the mode's cards config, which a reload fills anew in place; resource: the mode's
    // resource record, which holds the player's cards.
    EntityDamageBoosterInfoProvider(const config::CardsConfig& cardConfigs,
                                    userdata::IUserDataProxy<userdata::ResourceData>& resource,
                                    const CardInfoProvider& cards);
    EntityDamageBoosterInfoProvider(const EntityDamageBoosterInfoProvider&) = delete;
    EntityDamageBoosterInfoProvider& operator=(const EntityDamageBoosterInfoProvider&) = delete;

    // The tobrin stands by the wizard and the player holds the wizard card.
    bool IsWizardBoosted(const IWorkerFacts& worker) const;
    // 1 + the wizard card's parameter when boosted (true); 1 otherwise (false).
    bool TryGetWizardBoosterMultiplier(const IWorkerFacts& worker, float& multiplier) const;

private:
    const std::string* WizardCardId() const;

    const config::CardsConfig& cardConfigs_;
    userdata::IUserDataProxy<userdata::ResourceData>& resource_;
    const CardInfoProvider& cards_;
    mutable std::optional<std::string> wizardCardId_;
};

}  // namespace tobrins::balance
