#pragma once

#include <memory>
#include <optional>

#include "balance/IEventDamageAndHealthConfigProvider.h"
#include "common/EventType.h"
#include "config/AbstractServerRemoteConfigContainer.h"
#include "config/EventCardUnlockConfig.h"
#include "config/EventChestsConfig.h"
#include "config/EventConfigProvider.h"
#include "config/EventDamageAndHealthConfig.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "config/EventVariantConfig.h"
#include "config/EventVariantsConfig.h"
#include "config/IModeConfigReloadable.h"
#include "config/SequentialReloads.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class IRotationDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::state {

class AddressablesService;
class ConfigGroupProvider;
class GlobalUserDataContainer;

// The five configs only a running live event has: the health of keys and crowns in rock, the
// rewards from rock, the event chests, the cards unlocked by zones and shafts, and the event's
// difficulty variants. In the main game it holds none of them.
//
// A reload loads the five first and replaces them together only once all have loaded; a reload
// that fails leaves the ones before it. Reloads asked for while one runs wait for it.
class EventConfigContainer : public config::AbstractServerRemoteConfigContainer<config::EventConfigProvider>,
                             public config::IModeConfigReloadable,
                             public balance::IEventDamageAndHealthConfigProvider {
public:
    EventConfigContainer(state::AddressablesService& addressablesService,
                         const ConfigGroupProvider& configGroupProvider,
                         userdata::IRotationDataProvider& rotationData,
                         state::GlobalUserDataContainer& globalUserData);
    ~EventConfigContainer() override;
    EventConfigContainer(const EventConfigContainer&) = delete;
    EventConfigContainer& operator=(const EventConfigContainer&) = delete;

    // Reloads for the mode of the last reload (the main game before the first).
    platform::task::Task<> Reload() override;
    // The main game: the five become empty and OnInitialized emits before the call returns (when
    // no reload runs). An event: its five configs from the recorded rotation of the event's balance
    // version, then OnInitialized. The "no mode" type is logged and changes nothing. Fails, logged,
    // keeping the configs before and without OnInitialized, when the event has no usable rotation or
    // one of the five cannot be chosen or loaded.
    platform::task::Task<> Reload(common::EventType eventType) override;

    // The difficulty variant of the loaded event for the player's magic points; none, logged,
    // without loaded variants.
    std::optional<config::EventVariantConfig> GetEventComplexityVariant(
        const platform::numeric::BigInteger& magicPoints) const;

    const std::shared_ptr<config::EventDamageAndHealthConfig>& DamageAndHealth() const override {
        return damageAndHealth_;
    }
    void SetDamageAndHealth(std::shared_ptr<config::EventDamageAndHealthConfig> config) {
        damageAndHealth_ = std::move(config);
    }
    const std::shared_ptr<config::EventRewardFromRockFillConfig>& RewardFromRockFill() const {
        return rewardFromRockFill_;
    }
    void SetRewardFromRockFill(std::shared_ptr<config::EventRewardFromRockFillConfig> config) {
        rewardFromRockFill_ = std::move(config);
    }
    const std::shared_ptr<config::EventChestsConfig>& Chests() const { return chests_; }
    void SetChests(std::shared_ptr<config::EventChestsConfig> config) { chests_ = std::move(config); }
    const std::shared_ptr<config::EventCardUnlockConfig>& CardUnlock() const { return cardUnlock_; }
    void SetCardUnlock(std::shared_ptr<config::EventCardUnlockConfig> config) {
        cardUnlock_ = std::move(config);
    }
    const std::shared_ptr<config::EventVariantsConfig>& VariantsConfig() const { return variantsConfig_; }
    void SetVariantsConfig(std::shared_ptr<config::EventVariantsConfig> config) {
        variantsConfig_ = std::move(config);
    }

private:
    platform::task::Task<> ReloadNow(common::EventType eventType);
    platform::task::Task<> LoadEvent(common::EventType eventType);
    // The provider of the event's recorded rotation; nothing (logged) when there is none to use.
    std::shared_ptr<config::EventConfigProvider> GetConfigProvider(common::EventType eventType) const;
    void Clear();

    state::AddressablesService& addressablesService_;
    userdata::IRotationDataProvider& rotationData_;
    state::GlobalUserDataContainer& globalUserData_;
    common::EventType eventType_ = common::EventType::Main;
    std::shared_ptr<config::EventDamageAndHealthConfig> damageAndHealth_;
    std::shared_ptr<config::EventRewardFromRockFillConfig> rewardFromRockFill_;
    std::shared_ptr<config::EventChestsConfig> chests_;
    std::shared_ptr<config::EventCardUnlockConfig> cardUnlock_;
    std::shared_ptr<config::EventVariantsConfig> variantsConfig_;
    config::SequentialReloads reloads_;
};

}  // namespace tobrins::state
