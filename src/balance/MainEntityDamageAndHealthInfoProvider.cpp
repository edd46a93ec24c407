/*
 * Computes entity health and mining damage from the balance configs and the player's current
 * bonuses. Health starts from ConfigHealth and is scaled by the modifier condition that
 * ConditionIndex picks for the campaign and level; that index is cached under both, and a remote
 * configuration update empties the cache once Initialize has subscribed. Damage is worked out
 * afresh on each call: base value, then the worker's boost, then the average effect of critical
 * hits.
 */
#include "balance/MainEntityDamageAndHealthInfoProvider.h"

#include <vector>

#include <fmt/format.h>

#include "ads/CampaignsService.h"
#include "balance/DamageAndHealthConfig.h"
#include "balance/DamageAndHealthModifierConfig.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/IWorkerFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/ParametersConfig.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

MainEntityDamageAndHealthInfoProvider::MainEntityDamageAndHealthInfoProvider(
    const balance::DamageAndHealthConfig& damageAndHealth,
    const balance::DamageAndHealthModifierConfig& damageAndHealthModifier,
    const config::ParametersConfig& parameters, const IZonesFacts& zones,
    const LegendaryItemsInfoProvider& legendaryItems, const RareItemsInfoProvider& rareItems,
    userdata::IUserDataProxy<userdata::PersistentData>* persistent,
    userdata::IUserDataProxy<userdata::StatisticsData>* statistics, ads::CampaignsService& campaigns,
    config::FirebaseRemoteConfigContainer* remoteConfig, const EntityDamageBoosterInfoProvider& booster)
    : damageAndHealth_(damageAndHealth),
      damageAndHealthModifier_(damageAndHealthModifier),
      parameters_(parameters),
      zones_(zones),
      legendaryItems_(legendaryItems),
      rareItems_(rareItems),
      persistent_(persistent),
      statistics_(statistics),
      campaigns_(campaigns),
      remoteConfig_(remoteConfig),
      booster_(booster) {}

// The update handler holds a raw pointer to this object, so the subscription must end no later
// than the object does. Dispose only clears the subscriptions, so it may also be called earlier by
// the owner.
MainEntityDamageAndHealthInfoProvider::~MainEntityDamageAndHealthInfoProvider() {
    Dispose();
}

void MainEntityDamageAndHealthInfoProvider::Initialize() {
    // With no remote configuration there is nothing to subscribe to, and cached indexes then stay
    // for the life of the object.
    if (remoteConfig_ == nullptr) {
        return;
    }
    subscriptions_.Add(remoteConfig_->OnConfigsUpdated().Subscribe(
        [this](const platform::reactive::Unit&) { conditionIndexCache_.clear(); }));
}

void MainEntityDamageAndHealthInfoProvider::Dispose() {
    subscriptions_.Clear();
}

// Reads both user records without a null check, so callers must test persistent_ and statistics_
// first, as TryGetHealth does.
std::int32_t MainEntityDamageAndHealthInfoProvider::ConditionIndex() const {
    const std::int32_t level = persistent_->ReadOnly().Level();
    // Campaign and level together decide the result, so both are in the key: campaign "abc" at
    // level 7 gives "abc_7", and reaching level 8 makes a new entry and a new search.
    const std::string key = fmt::format("{}_{}", statistics_->ReadOnly().SourceCampaign, level);
    if (const auto kept = conditionIndexCache_.find(key); kept != conditionIndexCache_.end()) {
        return kept->second;
    }
    std::int32_t index = -1;
    const auto& conditions = damageAndHealthModifier_.Conditions;
    // The first fitting condition wins, so the order of the config list matters where level ranges
    // overlap. The level test comes first and spares the campaign lookup for conditions that
    // cannot fit.
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        std::string match;
        if (conditions[i].IsLevelFit(level) && campaigns_.IsActive({conditions[i].Campaign}, match)) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    // A miss is cached too, as -1, so players without a condition do not walk the list again on
    // each health query.
    conditionIndexCache_.emplace(key, index);
    return index;
}

bool MainEntityDamageAndHealthInfoProvider::TryGetHealth(const IFilledEntityFacts* entity,
                                                         float& health) const {
    const auto& conditions = damageAndHealthModifier_.Conditions;
    // Without either record, or with no conditions to choose from, the config value is returned
    // unscaled and ConditionIndex is not reached.
    if (persistent_ == nullptr || statistics_ == nullptr || conditions.empty()) {
        return ConfigHealth(entity, health);
    }
    const std::int32_t index = ConditionIndex();
    const bool found = ConfigHealth(entity, health);
    // The cache outlives a config reload only until the remote update; an index past a shorter
    // list is treated as no condition.
    const float modifier = index >= 0 && static_cast<std::size_t>(index) < conditions.size()
                               ? conditions[static_cast<std::size_t>(index)].GetHealthModifier()
                               : 1.0f;
    health *= modifier;
    return found;
}

bool MainEntityDamageAndHealthInfoProvider::ConfigHealth(const IFilledEntityFacts* entity,
                                                         float& health) const {
    // Cleared before the lookup so that a null entity gives 0 and false, not whatever the caller's
    // variable held.
    health = 0.0f;
    return entity != nullptr &&
           damageAndHealth_.TryGetHealth(entity->FilledKind(), entity->FilledLevel(), health);
}

bool MainEntityDamageAndHealthInfoProvider::TryGetDamage(common::EntityType kind, std::int32_t level,
                                                         const IWorkerFacts* worker, float& damage) const {
    if (!damageAndHealth_.TryGetBaseDamage(kind, level, damage)) {
        return false;
    }
    if (worker != nullptr) {
        // Starts at 1 and the call's result is ignored: if no multiplier is written, the damage
        // stays as it was.
        float boost = 1.0f;
        booster_.TryGetWizardBoosterMultiplier(*worker, boost);
        damage *= boost;
    }
    const float itemChance = rareItems_.GetBonus(common::RareItemType::CriticalHitChance);
    const float zoneChance = zones_.CriticalHitChanceBonus();
    // With neither source giving a positive chance, the bonus lookups below are skipped and the
    // boosted damage is final.
    if (itemChance <= 0.0f && zoneChance <= 0.0f) {
        return true;
    }
    const float chance = itemChance + zoneChance;
    const float itemCritDamage = legendaryItems_.GetBonus(common::LegendaryItemType::CriticalHitDamageBonus);
    const float zoneCritDamage = zones_.CriticalHitDamageBonus();
    const float parameterCritDamage = parameters_.CriticalDamage;
    // Float sums depend on their grouping, so dropping the parentheses can change the last bits of
    // the result.
    const float critDamage = zoneCritDamage + (itemCritDamage + parameterCritDamage);
    const float before = damage;
    // The average over normal and critical hits, where a critical hit deals 1 + critDamage times
    // the damage. With damage 100, chances 0.1 and 0.05 and critDamage 2, it is 100 * (1 + 0.15 *
    // 2) = 130.
    damage = damage * (1.0f + chance * critDamage);
    if (platform::log::DebugLog::IsEnabled()) {
        platform::log::DebugLog::Write(
            "CriticalHitChance PRUVO2-2590 PRUVO2-1330 PRUVO2-1331 PRUVO2-1903 PRUVO2-1821\n"
            "before:{} after:{}\n criticalHitChance:{} criticalHitDamage:{} Parameters.CriticalDamage:{}\n "
            "itemCriticalHitChance:{} zoneCriticalHitChance:{}\n itemCriticalHitDamage:{} "
            "zoneCriticalHitDamage:{}\n ",
            before, damage, chance, critDamage, parameterCritDamage, itemChance, zoneChance, itemCritDamage,
            zoneCritDamage);
    }
    return true;
}

}  // namespace tobrins::balance
