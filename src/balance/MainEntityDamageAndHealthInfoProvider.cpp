#include "balance/MainEntityDamageAndHealthInfoProvider.h"

#include <vector>

#include <fmt/format.h>

#include "ads/CampaignsService.h"
#include "balance/EntityDamageBoosterInfoProvider.h"
#include "balance/IWorkerFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/DamageAndHealthConfig.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/SpecificConfigContainer.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "userdata/GlobalUserDataContainer.h"
#include "userdata/UserDataContainer.h"

namespace tobrins::balance {

MainEntityDamageAndHealthInfoProvider::MainEntityDamageAndHealthInfoProvider(
    const config::SpecificConfigContainer& configs, const IZonesFacts& zones,
    const LegendaryItemsInfoProvider& legendaryItems, const RareItemsInfoProvider& rareItems,
    userdata::UserDataContainer* userData, userdata::GlobalUserDataContainer* globalUserData,
    ads::CampaignsService& campaigns, config::FirebaseRemoteConfigContainer* remoteConfig,
    const EntityDamageBoosterInfoProvider& booster)
    : configs_(configs),
      zones_(zones),
      legendaryItems_(legendaryItems),
      rareItems_(rareItems),
      userData_(userData),
      globalUserData_(globalUserData),
      campaigns_(campaigns),
      remoteConfig_(remoteConfig),
      booster_(booster) {}

MainEntityDamageAndHealthInfoProvider::~MainEntityDamageAndHealthInfoProvider() {
    Dispose();
}

void MainEntityDamageAndHealthInfoProvider::Initialize() {
    if (remoteConfig_ == nullptr) {
        return;
    }
    subscriptions_.Add(remoteConfig_->OnConfigsUpdated().Subscribe(
        [this](const platform::reactive::Unit&) { conditionIndexCache_.clear(); }));
}

void MainEntityDamageAndHealthInfoProvider::Dispose() {
    subscriptions_.Clear();
}

std::int32_t MainEntityDamageAndHealthInfoProvider::ConditionIndex() const {
    const std::int32_t level = userData_->Persistent().ReadOnly().Level();
    const std::string key =
        fmt::format("{}_{}", globalUserData_->Statistics().ReadOnly().SourceCampaign, level);
    if (const auto kept = conditionIndexCache_.find(key); kept != conditionIndexCache_.end()) {
        return kept->second;
    }
    std::int32_t index = -1;
    const auto& conditions = configs_.DamageAndHealthModifier.Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        std::string match;
        if (conditions[i].IsLevelFit(level) && campaigns_.IsActive({conditions[i].Campaign}, match)) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    conditionIndexCache_.emplace(key, index);
    return index;
}

bool MainEntityDamageAndHealthInfoProvider::TryGetHealth(const field::FilledEntity* entity,
                                                         float& health) const {
    const auto& conditions = configs_.DamageAndHealthModifier.Conditions;
    if (userData_ == nullptr || globalUserData_ == nullptr || conditions.empty()) {
        return configs_.DamageAndHealth.TryGetHealth(entity, health);
    }
    const std::int32_t index = ConditionIndex();
    const bool found = configs_.DamageAndHealth.TryGetHealth(entity, health);
    // The cache outlives a config reload only until the remote update; an index past a shorter
    // list is treated as no condition.
    const float modifier = index >= 0 && static_cast<std::size_t>(index) < conditions.size()
                               ? conditions[static_cast<std::size_t>(index)].GetHealthModifier()
                               : 1.0f;
    health *= modifier;
    return found;
}

bool MainEntityDamageAndHealthInfoProvider::TryGetDamage(const field::ILevelEntity* entity,
                                                         float& damage) const {
    if (!configs_.DamageAndHealth.TryGetBaseDamage(entity, damage)) {
        return false;
    }
    // The damage config's entity types are complete here; a tobrin answers the wizard's facts.
    if (const auto* worker = dynamic_cast<const IWorkerFacts*>(entity); worker != nullptr) {
        float boost = 1.0f;
        booster_.TryGetWizardBoosterMultiplier(*worker, boost);
        damage *= boost;
    }
    const float itemChance = rareItems_.GetBonus(common::RareItemType::CriticalHitChance);
    const float zoneChance = zones_.CriticalHitChanceBonus();
    if (itemChance <= 0.0f && zoneChance <= 0.0f) {
        return true;
    }
    const float chance = itemChance + zoneChance;
    const float itemCritDamage = legendaryItems_.GetBonus(common::LegendaryItemType::CriticalHitDamageBonus);
    const float zoneCritDamage = zones_.CriticalHitDamageBonus();
    const float parameterCritDamage = configs_.Parameters.CriticalDamage;
    const float critDamage = zoneCritDamage + (itemCritDamage + parameterCritDamage);
    const float before = damage;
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
