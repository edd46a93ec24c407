#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::ads {
class CampaignsService;
}
namespace tobrins::config {
class FirebaseRemoteConfigContainer;
class SpecificConfigContainer;
}  // namespace tobrins::config
namespace tobrins::userdata {
class GlobalUserDataContainer;
class UserDataContainer;
}  // namespace tobrins::userdata

namespace tobrins::balance {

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
// Without user data, global user data or remote configuration (live events) the modifier
// conditions never apply.
class MainEntityDamageAndHealthInfoProvider : public IEntityHealthInfoProvider,
                                              public IEntityDamageInfoProvider {
public:
    MainEntityDamageAndHealthInfoProvider(
        const config::SpecificConfigContainer& configs, const IZonesFacts& zones,
        const LegendaryItemsInfoProvider& legendaryItems, const RareItemsInfoProvider& rareItems,
        userdata::UserDataContainer* userData, userdata::GlobalUserDataContainer* globalUserData,
        ads::CampaignsService& campaigns, config::FirebaseRemoteConfigContainer* remoteConfig,
        const EntityDamageBoosterInfoProvider& booster);
    ~MainEntityDamageAndHealthInfoProvider() override;
    MainEntityDamageAndHealthInfoProvider(const MainEntityDamageAndHealthInfoProvider&) = delete;
    MainEntityDamageAndHealthInfoProvider& operator=(const MainEntityDamageAndHealthInfoProvider&) = delete;

    // Forgets the kept conditions at every remote configuration update.
    void Initialize();
    void Dispose();

    bool TryGetHealth(const field::FilledEntity* entity, float& health) const override;
    bool TryGetDamage(const field::ILevelEntity* entity, float& damage) const override;

protected:
    const config::SpecificConfigContainer& Configs() const { return configs_; }

private:
    // The index of the condition for the player's campaign and level, -1 for none.
    std::int32_t ConditionIndex() const;

    const config::SpecificConfigContainer& configs_;
    const IZonesFacts& zones_;
    const LegendaryItemsInfoProvider& legendaryItems_;
    const RareItemsInfoProvider& rareItems_;
    userdata::UserDataContainer* userData_;
    userdata::GlobalUserDataContainer* globalUserData_;
    ads::CampaignsService& campaigns_;
    config::FirebaseRemoteConfigContainer* remoteConfig_;
    const EntityDamageBoosterInfoProvider& booster_;
    mutable std::map<std::string, std::int32_t> conditionIndexCache_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::balance
