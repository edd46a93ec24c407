/*
 * Loads the whole config set of one mode and swaps it in as a unit. Both Reload overloads queue
 * ReloadNow, which asks GetConfigProvider for the mode's provider, stages the loads of all parts,
 * waits for them and commits. During the loads the new provider is already set on the container,
 * because the loads choose through it; a failure puts the previous one back. OnInitialized fires
 * after the commit, and from then on RegisterRemoteConfigs can offer the promotion configs.
 */
#include "state/SpecificConfigContainer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "config/ConfigReloadSet.h"
#include "config/ConfigType.h"
#include "config/EnumName.h"
#include "config/IConfigChooser.h"
#include "config/ModeConfigLoad.h"
#include "config/ParametersConfigMerge.h"
#include "platform/log/Logger.h"
#include "platform/reflect/ValueType.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/VersionConfigsResolver.h"
#include "userdata/IRotationDataProvider.h"

namespace tobrins::state {

using common::EventType;
using platform::log::Logger;
using platform::task::Task;

namespace {

const platform::log::FeatureLog kSpecificConfigContainerLog{"SpecificConfigContainer"};

// The parts' loads choose from the provider the container holds while it reloads.
class ProviderChooser final : public config::IConfigChooser {
public:
    explicit ProviderChooser(const SpecificConfigContainer& container) : container_(container) {}

    Task<std::shared_ptr<void>> CreateConfig(const config::ConfigType& type,
                                             const std::string& configId) const override {
        return container_.CreateConfig(type, configId);
    }
    Task<std::shared_ptr<void>> CreateConfigOrDefault(const config::ConfigType& type,
                                                      const std::string& configId) const override {
        return container_.CreateConfigOrDefault(type, configId);
    }

private:
    // A reference, so each choice goes to the provider the container holds at that moment.
    const SpecificConfigContainer& container_;
};

}  // namespace

SpecificConfigContainer::SpecificConfigContainer(state::AddressablesService& addressablesService,
                                                 const ConfigGroupProvider& configGroupProvider,
                                                 userdata::IRotationDataProvider& rotationData,
                                                 state::GlobalUserDataContainer& globalUserData,
                                                 const GlobalConfigContainer& globalConfig)
    : AbstractServerRemoteConfigContainer(configGroupProvider),
      addressablesService_(&addressablesService),
      rotationData_(&rotationData),
      globalUserData_(&globalUserData),
      globalConfig_(&globalConfig) {}

Task<> SpecificConfigContainer::Reload() {
    // The mode is read when the reload's turn comes, so it follows a reload queued before it.
    return reloads_.Run([this] { return ReloadNow(eventType_); });
}

Task<> SpecificConfigContainer::Reload(EventType eventType) {
    // The mode is captured by value, since the reload may have to wait for others before it runs.
    return reloads_.Run([this, eventType] { return ReloadNow(eventType); });
}

// Narrows the choice in steps: balance version, then the event's rotations, then the recorded
// rotation id. For an event whose recorded id is missing from its rotation table, the last step
// fails and the main game's provider of the same version is returned.
std::shared_ptr<SpecificConfigProvider> SpecificConfigContainer::GetConfigProvider(
    EventType eventType) const {
    // A default-constructed container has none of its services, so this test has to come before
    // the user data is read.
    if (addressablesService_ == nullptr) {
        return nullptr;
    }
    // The main game and the events follow separate balance versions, so the same player can be on
    // a different one in each.
    const std::string version = eventType != EventType::Main
                                    ? globalUserData_->GetCurrentEventBalanceVersion()
                                    : globalUserData_->GetCurrentCoreBalanceVersion();
    Logger::Log("Versioning> Loading balance with version {}. [SpecificConfig]", version);
    const FullVersionConfigProvider* versionConfigs = VersionConfigsResolver::Resolve(
        *addressablesService_, version, "Has no SpecificConfigProvider with version ");
    if (versionConfigs == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<SpecificConfigProvider>& mainConfigs = versionConfigs->MainGameConfigs.Get();
    std::string rotationId;
    // An event without a recorded rotation takes the main game's provider here, without the
    // warnings logged further down.
    if (eventType == EventType::Main ||
        !rotationData_->RotationData().ReadOnly().TryGetRotation(eventType, rotationId)) {
        return mainConfigs;
    }
    // An event whose rotation cannot be found still gets a playable balance: the main game's.
    const auto rotations = versionConfigs->EventsConfigs.find(eventType);
    if (rotations == versionConfigs->EventsConfigs.end() || !rotations->second) {
        Logger::Warning(
            "Event Configs Rotation> [SpecificConfig] Has no rotations for event {}. "
            "The main game's configs are used instead.",
            config::EnumName::Of(eventType));
        return mainConfigs;
    }
    const auto element = rotations->second->RotationConfigs.find(rotationId);
    if (element == rotations->second->RotationConfigs.end() || !element->second.SpecificConfigProvider) {
        Logger::Warning(
            "Event Configs Rotation> [SpecificConfig] Has no element with this id in rotation {}. "
            "The main game's configs are used instead.",
            rotationId);
        return mainConfigs;
    }
    Logger::Log("Event Configs Rotation> [SpecificConfig] Selected rotation element for event {0}: {1}",
                config::EnumName::Of(eventType), rotationId);
    return element->second.SpecificConfigProvider.Get();
}

Task<> SpecificConfigContainer::ReloadNow(EventType eventType) {
    // Thrown inside the coroutine, so the caller meets it when awaiting the reload.
    if (addressablesService_ == nullptr) {
        throw std::logic_error(
            "SpecificConfigContainer> This container is not bound to the content and cannot load");
    }
    // Recorded before anything is loaded, so a later Reload() without an argument repeats this
    // mode even if this attempt fails.
    eventType_ = eventType;
    const std::shared_ptr<SpecificConfigProvider> provider = GetConfigProvider(eventType);
    // Nothing has been replaced yet at this point, so there is no provider to put back.
    if (provider == nullptr) {
        kSpecificConfigContainerLog.Error("Has no configs for {}; the configs loaded before stay in use",
                                          config::EnumName::Of(eventType));
        throw std::runtime_error("SpecificConfigContainer> Has no SpecificConfigProvider for " +
                                 config::EnumName::Of(eventType));
    }
    // The loads choose from the new provider; until they all succeed, the one of the set in use
    // is kept to go back to.
    const std::shared_ptr<SpecificConfigProvider> previous = ConfigProvider();
    // Has to precede set.Start, because ProviderChooser reads the provider through the container.
    SetConfigProvider(provider);
    // Collects the loads of every part, so that none of the members changes before all of them
    // have succeeded.
    config::ConfigReloadSet set;
    PromotionModeConfigs::StageLoads(set);
    MetaModeConfigs::StageLoads(set);
    // The wheel is staged only if the provider names assets for it; otherwise its load would have
    // nothing to choose and would fail the whole set.
    if (provider->HasWheelAssets()) {
        MetaModeConfigs::StageWheelLoad(set);
    }
    FieldModeConfigs::StageLoads(set);
    BalanceModeConfigs::StageLoads(set, eventType);
    CommonModeConfigs::StageLoads(set);
    // A mode without parameter overrides plays on the global parameters.
    set.Stage(
        config::ModeConfigLoad::ParameterOverrides, config::ConfigType::Of<config::ParametersConfigMerge>(),
        [this](void* overrides) {
            // The cast relies on the ConfigType staged just above; the two types have to change
            // together. The result is a full set of parameters, so overrides of the mode before do
            // not linger.
            Parameters = *globalConfig_->GenerateParametersConfig(
                *static_cast<config::ParametersConfigMerge*>(overrides));
        },
        {}, config::ConfigReloadSet::Choice::OrDefaults);
    try {
        set.Start(ProviderChooser(*this));
        Task<> all = set.AllLoaded();
        co_await std::move(all);
    } catch (const std::exception& error) {
        // The members still hold the earlier set, so the provider, and with it the name mapping,
        // must match them again.
        SetConfigProvider(previous);
        kSpecificConfigContainerLog.Error(
            "The configs of {} from {} could not be loaded; the configs loaded before stay in use: {}",
            config::EnumName::Of(eventType), provider->Name, error.what());
        // Rethrown so that whoever awaits the reload learns that the mode's configs did not
        // change.
        throw;
    }
    // Reached only when all loads have succeeded; this is where the new configs replace the old
    // ones.
    set.Commit();
    // Comes after the commit, so listeners that read the members at once find the new set.
    OnInitializedSubject.OnNext();
}

void SpecificConfigContainer::RegisterRemoteConfigs(config::IServerRemoteConfigService& service) {
    // Without a provider there is no name mapping to register under.
    if (ConfigProvider() == nullptr) {
        Logger::Warning(
            "SpecificConfigContainer> Has no configs loaded yet; nothing is offered to the server");
        return;
    }
    // Only the promotion part is offered; the other parts stay as the assets define them.
    PromotionModeConfigs::RegisterRemoteConfigs(service, ConfigProvider()->NameMapping);
}

}  // namespace tobrins::state
