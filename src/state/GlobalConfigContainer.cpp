#include "state/GlobalConfigContainer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/TypeNames.h"
#include "config/ConfigType.h"
#include "config/ConfigTypeMap.h"
#include "config/ConfigUtility.h"
#include "config/GlobalConfigLoads.h"
#include "config/IGlobalConfigSource.h"
#include "config/ParametersConfigMerge.h"
#include "platform/json/DocumentScope.h"
#include "platform/log/Logger.h"
#include "state/AddressablesService.h"
#include "state/ConfigGroupProvider.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalUserDataContainer.h"
#include "state/VersionConfigsResolver.h"

namespace tobrins::state {
namespace {

using platform::log::Logger;
using platform::task::Task;

std::string DocumentName(const config::ParametersConfigMerge& table) {
    return table.Document().empty() ? std::string("no document") : table.Document();
}

// The loads of the parts read one provider of a balance version through this.
class ProviderSource final : public config::IGlobalConfigSource {
public:
    explicit ProviderSource(const GlobalConfigProvider& provider) : provider_(provider) {}

    Task<std::shared_ptr<void>> Load(const config::ConfigType& type, bool noException) const override {
        return config::ConfigUtility::CreateConfig(
            config::ConfigTypeMap::GetValueOrDefaultWithLog(&provider_.Map, *type.id), type, noException);
    }
    const GroupAssets* PerGroupAssets(const std::type_info& type) const override {
        const auto found = provider_.ABTestTextAssetMaps().find(type);
        return found != provider_.ABTestTextAssetMaps().end() ? found->second : nullptr;
    }
    const std::string& Name() const override { return provider_.Name; }

private:
    const GlobalConfigProvider& provider_;
};

template <typename T>
const T& OrDefault(const std::shared_ptr<T>& config) {
    static const T defaults{};
    return config != nullptr ? *config : defaults;
}

}  // namespace

GlobalConfigContainer::GlobalConfigContainer(state::AddressablesService& addressablesService,
                                             state::GlobalUserDataContainer& globalUserData,
                                             const ConfigGroupProvider& configGroupProvider)
    : addressablesService_(&addressablesService),
      globalUserData_(&globalUserData),
      configGroupProvider_(&configGroupProvider),
      configs_(std::make_shared<GlobalConfigSet>()) {}

GlobalConfigContainer::GlobalConfigContainer() : configs_(std::make_shared<GlobalConfigSet>()) {}

GlobalConfigContainer::~GlobalConfigContainer() = default;

Task<> GlobalConfigContainer::Reload() {
    return reloads_.Run([this] { return ReloadNow(); });
}

void GlobalConfigContainer::ReplaceConfigs(GlobalConfigSet configs) {
    configs_ = std::make_shared<const GlobalConfigSet>(std::move(configs));
}

const FullVersionConfigProvider* GlobalConfigContainer::ResolveVersion(const std::string& version,
                                                                       const char* slotName) const {
    // A player left on a version the pack no longer ships still gets configs: those of the newest.
    const std::string missingText = std::string("Has no Global Configs with ") + slotName + " version: ";
    if (const FullVersionConfigProvider* provider =
            VersionConfigsResolver::Resolve(*addressablesService_, version, missingText)) {
        return provider;
    }
    throw std::runtime_error(
        "GlobalConfigContainer> The version pack has no balance version to load the "
        "global configs of version \"" +
        version + "\" from");
}

Task<> GlobalConfigContainer::ReloadNow() {
    if (addressablesService_ == nullptr || globalUserData_ == nullptr) {
        throw std::logic_error(
            "GlobalConfigContainer> This container is not bound to the content and cannot load");
    }
    const auto& versions = globalUserData_->BalanceVersionData().ReadOnly();
    const std::string upgradeVersion = versions.CurrentMainBalanceVersion.VersionToUpgrade;
    const std::string currentVersion = versions.CurrentMainBalanceVersion.CurrentVersion;
    const std::string eventVersion = versions.CurrentEventBalanceVersion.CurrentVersion;

    const FullVersionConfigProvider* upgrade = ResolveVersion(upgradeVersion, "main");
    const FullVersionConfigProvider* current = ResolveVersion(currentVersion, "main");
    // Only checked: the event's configs are the event container's.
    static_cast<void>(ResolveVersion(eventVersion, "event"));

    const std::shared_ptr<GlobalConfigProvider> provider = current->GlobalConfigProvider.Get();
    const std::shared_ptr<GlobalConfigProvider> upgradeProvider = upgrade->GlobalConfigProvider.Get();
    if (provider == nullptr || upgradeProvider == nullptr) {
        throw std::runtime_error("GlobalConfigContainer> The balance version \"" +
                                 (provider == nullptr ? currentVersion : upgradeVersion) +
                                 "\" has no GlobalConfigProvider");
    }

    // The set fills in completion order; it replaces the current one only once every load is in.
    auto next = std::make_shared<GlobalConfigSet>();
    GlobalConfigSet& set = *next;
    const ProviderSource now(*provider);
    const ProviderSource later(*upgradeProvider);
    config::GlobalConfigLoads loads(now, later);
    set.CommonGlobalConfigs::StageLoads(loads);
    set.ItemsGlobalConfigs::StageLoads(loads);
    set.AdsGlobalConfigs::StageLoads(loads);
    set.AdventureGlobalConfigs::StageLoads(loads);
    set.PromotionGlobalConfigs::StageLoads(loads);

    try {
        Task<> all = loads.AllLoaded();
        co_await std::move(all);
    } catch (const std::exception& error) {
        Logger::Error(
            "GlobalConfigContainer> The global configs of version {} could not be loaded; the configs "
            "loaded before stay in use: {}",
            currentVersion, error.what());
        throw;
    }
    globalConfigProvider_ = provider;
    configs_ = std::move(next);
    onInitializedSubject_.OnNext();
}

std::shared_ptr<config::ParametersConfig> GlobalConfigContainer::GenerateParametersConfig(
    const config::ParametersConfigMerge& mergeConfig) const {
    const std::string merged = Parameters().Merge(mergeConfig);
    // A bad value may come from either table: the name of the merged text says which two they were.
    const std::string name = "the parameters of " + DocumentName(Parameters()) + " with the overrides of " +
                             DocumentName(mergeConfig);
    const platform::json::DocumentScope scope(name, merged);
    std::shared_ptr<config::ParametersConfig> parameters =
        config::ConfigUtility::Parse<config::ParametersConfig>(merged);
    return parameters != nullptr ? parameters : std::make_shared<config::ParametersConfig>();
}

bool GlobalConfigContainer::TryGetConfigGroup(const std::type_info& type, config::AbTestGroup& group) const {
    group = config::AbTestGroup::A;
    if (globalConfigProvider_ != nullptr && configGroupProvider_ != nullptr) {
        const auto name = globalConfigProvider_->NameMapping.find(type);
        if (name != globalConfigProvider_->NameMapping.end()) {
            group = configGroupProvider_->GetAbTestGroupForConfig(name->second);
            return true;
        }
    }
    Logger::Error("GlobalConfigContainer> Has NO name for config with type: {} in GlobalConfigProvider",
                  common::TypeNames::ShortName(type));
    return false;
}

bool GlobalConfigContainer::UsesOldAdventureMap() const {
    // A container without player records reads the flag of a new record.
    return globalUserData_ == nullptr || globalUserData_->AdventureProgress().ReadOnly().UseOldMapAndRewards();
}

const adventure::AdventureRewardsConfig& GlobalConfigContainer::AdventureRewardsConfig() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventureRewardsConfigOld);
    }
    return OrDefault(configs_->AdventureRewardsConfigNew);
}

const adventure::AdventurePremiumPassesConfig& GlobalConfigContainer::AdventurePremiumPassesConfig() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventurePremiumPassesConfigOld);
    }
    return OrDefault(configs_->AdventurePremiumPassesConfigNew);
}

const adventure::AdventureZoneConfigs& GlobalConfigContainer::AdventureZoneConfigs() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventureZoneConfigsOld);
    }
    return OrDefault(configs_->AdventureZoneConfigsNew);
}

}  // namespace tobrins::state
