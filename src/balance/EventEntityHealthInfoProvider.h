#pragma once

#include "balance/MainEntityDamageAndHealthInfoProvider.h"

namespace tobrins::balance {

class IEventDamageAndHealthConfigProvider;

// Health and damage in live events: the main balance lists, and for the kinds they have no list
// for (keys and crowns in rock) the event's own. Campaign modifiers never apply here.
class EventEntityHealthInfoProvider final : public MainEntityDamageAndHealthInfoProvider {
public:
    // damageAndHealth and parameters: the mode's configs, which a reload fills anew in place.
    EventEntityHealthInfoProvider(const balance::DamageAndHealthConfig& damageAndHealth,
                                  const config::ParametersConfig& parameters,
                                  const IEventDamageAndHealthConfigProvider& eventConfigs,
                                  const IZonesFacts& zones, const LegendaryItemsInfoProvider& legendaryItems,
                                  const RareItemsInfoProvider& rareItems, ads::CampaignsService& campaigns,
                                  const EntityDamageBoosterInfoProvider& booster);

    bool TryGetHealth(const IFilledEntityFacts* entity, float& health) const override;

private:
    const IEventDamageAndHealthConfigProvider& eventConfigs_;
};

}  // namespace tobrins::balance
