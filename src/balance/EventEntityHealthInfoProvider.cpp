#include "balance/EventEntityHealthInfoProvider.h"

#include "config/EventConfigContainer.h"
#include "config/SpecificConfigContainer.h"

namespace tobrins::balance {

EventEntityHealthInfoProvider::EventEntityHealthInfoProvider(const config::SpecificConfigContainer& configs,
                                                             const config::EventConfigContainer& eventConfigs,
                                                             const IZonesFacts& zones,
                                                             const LegendaryItemsInfoProvider& legendaryItems,
                                                             const RareItemsInfoProvider& rareItems,
                                                             ads::CampaignsService& campaigns,
                                                             const EntityDamageBoosterInfoProvider& booster)
    : MainEntityDamageAndHealthInfoProvider(configs, zones, legendaryItems, rareItems, nullptr, nullptr,
                                            campaigns, nullptr, booster),
      eventConfigs_(eventConfigs) {}

bool EventEntityHealthInfoProvider::TryGetHealth(const field::FilledEntity* entity, float& health) const {
    if (Configs().DamageAndHealth.TryGetHealth(entity, health)) {
        return true;
    }
    const auto& eventHealth = eventConfigs_.DamageAndHealth();
    if (eventHealth == nullptr) {
        health = 0.0f;
        return false;
    }
    return eventHealth->TryGetHealth(entity, health);
}

}  // namespace tobrins::balance
