#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "platform/reactive/CompositeDisposable.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
class CampaignsService;
}
namespace tobrins::config {
class FirebaseRemoteConfigContainer;
struct ParametersConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class DamageAndHealthConfig;
struct DamageAndHealthModifierConfig;
class EntityDamageBoosterInfoProvider;
class IZonesFacts;
class LegendaryItemsInfoProvider;
class RareItemsInfoProvider;

// Health of mined entities and damage of tobrins and dynamite in the main game. Health follows the
// balance lists, scaled for players of an install campaign by the first modifier condition that
// fits their level; the condition found is kept per campaign and level until the remote
// configuration updates. Damage is the balance value with the wizard's boost and the expected
// value of critical hits (no random draw, so mining rates stay steady).
//
// Without the persistent record, the statistics record or remote configuration (live events) the
// modifier conditions never apply.
class MainEntityDamageAndHealthInfoProvider : public IEntityHealthInfoProvider,
                                              public IEntityDamageInfoProvider {
public:
    // The three configs are the mode's, which a reload fills anew in place; persistent is the
    // mode's progress record, statistics the player's.
    MainEntityDamageAndHealthInfoProvider(
        const balance::DamageAndHealthConfig& damageAndHealth,
        const balance::DamageAndHealthModifierConfig& damageAndHealthModifier,
        const config::ParametersConfig& parameters, const IZonesFacts& zones,
        const LegendaryItemsInfoProvider& legendaryItems, const RareItemsInfoProvider& rareItems,
        userdata::IUserDataProxy<userdata::PersistentData>* persistent,
        userdata::IUserDataProxy<userdata::StatisticsData>* statistics, ads::CampaignsService& campaigns,
        config::FirebaseRemoteConfigContainer* remoteConfig, const EntityDamageBoosterInfoProvider& booster);
    ~MainEntityDamageAndHealthInfoProvider() override;
    MainEntityDamageAndHealthInfoProvider(const MainEntityDamageAndHealthInfoProvider&) = delete;
    MainEntityDamageAndHealthInfoProvider& operator=(const MainEntityDamageAndHealthInfoProvider&) = delete;

    // Forgets the kept conditions at every remote configuration update.
    void Initialize();
    void Dispose();

    bool TryGetHealth(const IFilledEntityFacts* entity, float& health) const override;
    bool TryGetDamage(common::EntityType kind, std::int32_t level, const IWorkerFacts* worker,
                      float& damage) const override;

protected:
    const balance::DamageAndHealthConfig& DamageAndHealth() const { return damageAndHealth_; }
    // The mode's list for the entity, without any modifier.
    bool ConfigHealth(const IFilledEntityFacts* entity, float& health) const;

private:
    // The index of the condition for the player's campaign and level, -1 for none.
    std::int32_t ConditionIndex() const;

    const balance::DamageAndHealthConfig& damageAndHealth_;
    const balance::DamageAndHealthModifierConfig& damageAndHealthModifier_;
    const config::ParametersConfig& parameters_;
    const IZonesFacts& zones_;
    const LegendaryItemsInfoProvider& legendaryItems_;
    const RareItemsInfoProvider& rareItems_;
    userdata::IUserDataProxy<userdata::PersistentData>* persistent_;
    userdata::IUserDataProxy<userdata::StatisticsData>* statistics_;
    ads::CampaignsService& campaigns_;
    config::FirebaseRemoteConfigContainer* remoteConfig_;
    const EntityDamageBoosterInfoProvider& booster_;
    mutable std::map<std::string, std::int32_t> conditionIndexCache_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::balance
