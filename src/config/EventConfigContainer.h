#pragma once

#include <memory>
#include <optional>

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

namespace tobrins::common {
class AddressablesService;
}

namespace tobrins::userdata {
class GlobalUserDataContainer;
class IRotationDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::config {

// The five configs only a running live event has: the health of keys and crowns in rock, the
// rewards from rock, the event chests, the cards unlocked by zones and shafts, and the event's
// difficulty variants. In the main game it holds none of them.
//
// A reload loads the five first and replaces them together only once all have loaded; a reload
// that fails leaves the ones before it. Reloads asked for while one runs wait for it.
class EventConfigContainer : public AbstractServerRemoteConfigContainer<EventConfigProvider>,
                             public IModeConfigReloadable {
public:
    EventConfigContainer(common::AddressablesService& addressablesService,
                         const ConfigGroupProvider& configGroupProvider,
                         userdata::IRotationDataProvider& rotationData,
                         userdata::GlobalUserDataContainer& globalUserData);
    ~EventConfigContainer() override;
    EventConfigContainer(const EventConfigContainer&) = delete;
    EventConfigContainer& operator=(const EventConfigContainer&) = delete;

    // Reloads for the mode of the last reload (the main game before the first).
    platform::task::Task<> Reload() override;
    // The main game: the five become empty and OnInitialized emits before the call returns (when
    // no reload runs). An event: its five configs from the recorded rotation of the event's balance
    // version, then OnInitialized. An event without a usable rotation, or the "no mode" type, is
    // logged and gets none of them; the stream still emits for an event, so those waiting for the
    // configs go on. Fails, keeping the configs before, when one of the five cannot be chosen or
    // loaded.
    platform::task::Task<> Reload(common::EventType eventType) override;

    // The difficulty variant of the loaded event for the player's magic points; none, logged,
    // without loaded variants.
    std::optional<EventVariantConfig> GetEventComplexityVariant(
        const platform::numeric::BigInteger& magicPoints) const;

    const std::shared_ptr<EventDamageAndHealthConfig>& DamageAndHealth() const { return damageAndHealth_; }
    void SetDamageAndHealth(std::shared_ptr<EventDamageAndHealthConfig> config) {
        damageAndHealth_ = std::move(config);
    }
    const std::shared_ptr<EventRewardFromRockFillConfig>& RewardFromRockFill() const {
        return rewardFromRockFill_;
    }
    void SetRewardFromRockFill(std::shared_ptr<EventRewardFromRockFillConfig> config) {
        rewardFromRockFill_ = std::move(config);
    }
    const std::shared_ptr<EventChestsConfig>& Chests() const { return chests_; }
    void SetChests(std::shared_ptr<EventChestsConfig> config) { chests_ = std::move(config); }
    const std::shared_ptr<EventCardUnlockConfig>& CardUnlock() const { return cardUnlock_; }
    void SetCardUnlock(std::shared_ptr<EventCardUnlockConfig> config) { cardUnlock_ = std::move(config); }
    const std::shared_ptr<EventVariantsConfig>& VariantsConfig() const { return variantsConfig_; }
    void SetVariantsConfig(std::shared_ptr<EventVariantsConfig> config) {
        variantsConfig_ = std::move(config);
    }

private:
    platform::task::Task<> ReloadNow(common::EventType eventType);
    platform::task::Task<> LoadEvent(common::EventType eventType);
    // The provider of the event's recorded rotation; nothing (logged) when there is none to use.
    std::shared_ptr<EventConfigProvider> GetConfigProvider(common::EventType eventType) const;
    void Clear();

    common::AddressablesService& addressablesService_;
    userdata::IRotationDataProvider& rotationData_;
    userdata::GlobalUserDataContainer& globalUserData_;
    common::EventType eventType_ = common::EventType::Main;
    std::shared_ptr<EventDamageAndHealthConfig> damageAndHealth_;
    std::shared_ptr<EventRewardFromRockFillConfig> rewardFromRockFill_;
    std::shared_ptr<EventChestsConfig> chests_;
    std::shared_ptr<EventCardUnlockConfig> cardUnlock_;
    std::shared_ptr<EventVariantsConfig> variantsConfig_;
    SequentialReloads reloads_;
};

}  // namespace tobrins::config
