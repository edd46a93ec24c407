#pragma once

#include <memory>

#include "balance/BalanceModeConfigs.h"
#include "common/EventType.h"
#include "config/AbstractServerRemoteConfigContainer.h"
#include "config/CommonModeConfigs.h"
#include "config/IModeConfigReloadable.h"
#include "config/ParametersConfig.h"
#include "config/SequentialReloads.h"
#include "field/FieldModeConfigs.h"
#include "meta/MetaModeConfigs.h"
#include "platform/task/Task.h"
#include "promotions/PromotionModeConfigs.h"
#include "state/SpecificConfigProvider.h"

namespace tobrins::userdata {
class IRotationDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::state {

class AddressablesService;
class ConfigGroupProvider;
class GlobalConfigContainer;
class GlobalUserDataContainer;

// The balance configs of the mode that runs: the main game or one live event, chosen by balance
// version and the event's rotation, each config by the player's AB-test group and, for zones,
// shaft bonus levels and shaft automation, by the event's complexity names (Variants).
//
// The configs are members of the features' parts (FieldModeConfigs, MetaModeConfigs and so on),
// which a reload replaces in place, so holders keep the container and read its members each time. A reload
// loads the whole set first and replaces the members only once every load has succeeded; a reload that fails
// leaves the set before it untouched. Reloads asked for while one runs wait for it.
class SpecificConfigContainer : public config::AbstractServerRemoteConfigContainer<SpecificConfigProvider>,
                                public config::IModeConfigReloadable,
                                public promotions::PromotionModeConfigs,
                                public meta::MetaModeConfigs,
                                public field::FieldModeConfigs,
                                public balance::BalanceModeConfigs,
                                public config::CommonModeConfigs {
public:
    SpecificConfigContainer(state::AddressablesService& addressablesService,
                            const ConfigGroupProvider& configGroupProvider,
                            userdata::IRotationDataProvider& rotationData,
                            state::GlobalUserDataContainer& globalUserData,
                            const GlobalConfigContainer& globalConfig);
    // A container not bound to the content: it holds the configs' defaults (or what is assigned
    // to them) and cannot reload. (It and the members below that are defined here need nothing of
    // this library, so holders of such a container link without it.)
    SpecificConfigContainer() = default;
    ~SpecificConfigContainer() override = default;
    SpecificConfigContainer(const SpecificConfigContainer&) = delete;
    SpecificConfigContainer& operator=(const SpecificConfigContainer&) = delete;

    // Reloads for the mode of the last reload (the main game before the first).
    platform::task::Task<> Reload() override;
    // Loads the configs of the mode (42 loads for the main game, 41 for an event, and the wheel's
    // besides when the mode's provider names wheel assets), then emits OnInitialized once. Fails, keeping the
    // configs before, when a config cannot be chosen or loaded, or when the pack offers no provider at all.
    platform::task::Task<> Reload(common::EventType eventType) override;

    // The provider of the mode for the player's balance version: the main game's, or that of the
    // event's recorded rotation. A version the pack does not know falls back to the latest one; an
    // event without a usable rotation gets the main game's provider, with a warning. Nothing only
    // when the pack has no provider to give.
    std::shared_ptr<SpecificConfigProvider> GetConfigProvider(common::EventType eventType) const;

    // Offers the promotion parameters, contents and segmentation to the game server, under the
    // config names of the provider in use; nothing before the first load.
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& service) override;

    // The global parameters with the mode's overrides merged over them.
    config::ParametersConfig Parameters;

private:
    platform::task::Task<> ReloadNow(common::EventType eventType);

    state::AddressablesService* addressablesService_ = nullptr;
    userdata::IRotationDataProvider* rotationData_ = nullptr;
    state::GlobalUserDataContainer* globalUserData_ = nullptr;
    const GlobalConfigContainer* globalConfig_ = nullptr;
    common::EventType eventType_ = common::EventType::Main;
    config::SequentialReloads reloads_;
};

}  // namespace tobrins::state
