/*
 * Finds an entity's health in a live event. It reuses the main provider's config lookup and falls
 * back to the event's own damage and health config for what that lookup does not resolve.
 */
#include "balance/EventEntityHealthInfoProvider.h"

#include "balance/DamageAndHealthConfig.h"
#include "balance/DamageAndHealthModifierConfig.h"
#include "balance/IEventDamageAndHealthConfigProvider.h"
#include "config/EventDamageAndHealthConfig.h"

namespace tobrins::balance {

namespace {

// Campaign modifiers scale the main game's health only.
const balance::DamageAndHealthModifierConfig& NoModifiers() {
    // Static, so the reference passed to the base constructor stays valid for the provider's whole
    // life.
    static const balance::DamageAndHealthModifierConfig none{};
    return none;
}

}  // namespace

EventEntityHealthInfoProvider::EventEntityHealthInfoProvider(
    const balance::DamageAndHealthConfig& damageAndHealth, const config::ParametersConfig& parameters,
    const IEventDamageAndHealthConfigProvider& eventConfigs, const IZonesFacts& zones,
    const LegendaryItemsInfoProvider& legendaryItems, const RareItemsInfoProvider& rareItems,
    ads::CampaignsService& campaigns, const EntityDamageBoosterInfoProvider& booster)
    : MainEntityDamageAndHealthInfoProvider(damageAndHealth, NoModifiers(), parameters, zones, legendaryItems,
                                            rareItems, nullptr, nullptr, campaigns, nullptr, booster),
      eventConfigs_(eventConfigs) {}

bool EventEntityHealthInfoProvider::TryGetHealth(const IFilledEntityFacts* entity, float& health) const {
    // The order sets the priority: the event config is consulted only for entities the base lookup
    // cannot answer.
    if (ConfigHealth(entity, health)) {
        return true;
    }
    const auto& eventHealth = eventConfigs_.DamageAndHealth();
    // Either may be absent, and both are dereferenced below; the answer is then false with a
    // health of 0.
    if (entity == nullptr || eventHealth == nullptr) {
        health = 0.0f;
        return false;
    }
    return eventHealth->TryGetHealth(entity->FilledKind(), entity->FilledLevel(), health);
}

}  // namespace tobrins::balance
