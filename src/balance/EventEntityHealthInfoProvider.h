#pragma once

#include "balance/MainEntityDamageAndHealthInfoProvider.h"

namespace tobrins::config {
class EventConfigContainer;
}

namespace tobrins::balance {

// Health and damage in live events: the main balance lists, and for the kinds they have no list
// for (keys and crowns in rock) the event's own. Campaign modifiers never apply here.
class EventEntityHealthInfoProvider final : public MainEntityDamageAndHealthInfoProvider {
public:
    EventEntityHealthInfoProvider(const config::SpecificConfigContainer& configs,
                                  const config::EventConfigContainer& eventConfigs, const IZonesFacts& zones,
                                  const LegendaryItemsInfoProvider& legendaryItems,
                                  const RareItemsInfoProvider& rareItems, ads::CampaignsService& campaigns,
                                  const EntityDamageBoosterInfoProvider& booster);

    bool TryGetHealth(const field::FilledEntity* entity, float& health) const override;

private:
    const config::EventConfigContainer& eventConfigs_;
};

}  // namespace tobrins::balance
