#include "state/GlobalConfigContainer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/TypeNames.h"
#include "config/ConfigType.h"
#include "config/ConfigTypeMap.h"
#include "config/ConfigUtility.h"
#include "config/ParametersConfigMerge.h"
#include "platform/json/DocumentScope.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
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

// Stores a finished load into its place in the set being built; an empty document counts as the
// config's defaults, so the set never holds a missing config.
template <typename T>
Task<> StoreInto(Task<std::shared_ptr<T>> load, std::shared_ptr<T>& target) {
    std::shared_ptr<T> config = co_await std::move(load);
    target = config != nullptr ? std::move(config) : std::make_shared<T>();
}

// The loads of single configs are type-erased: one routine serves the thirty of a reload.
using AssignConfig = void (*)(void* target, std::shared_ptr<void> config);

template <typename T>
void AssignTo(void* target, std::shared_ptr<void> config) {
    *static_cast<std::shared_ptr<T>*>(target) = std::static_pointer_cast<T>(std::move(config));
}

// `orDefaults`: an empty document gives the config's defaults, else the place stays empty.
Task<> Store(Task<std::shared_ptr<void>> load, config::ConfigType type, void* target, AssignConfig assign,
             bool orDefaults) {
    std::shared_ptr<void> config = co_await std::move(load);
    if (config == nullptr && orDefaults) {
        config = type.makeDefault();
    }
    assign(target, std::move(config));
}

Task<std::shared_ptr<void>> Load(const GlobalConfigProvider& provider, const config::ConfigType& type,
                                 bool noException) {
    return config::ConfigUtility::CreateConfig(
        config::ConfigTypeMap::GetValueOrDefaultWithLog(&provider.Map, *type.id), type, noException);
}

// A config that must load; an empty document gives its defaults.
template <typename T>
Task<> LoadInto(const GlobalConfigProvider& provider, std::shared_ptr<T>& target) {
    const config::ConfigType type = config::ConfigType::Of<T>();
    return Store(Load(provider, type, false), type, &target, &AssignTo<T>, true);
}

// A config whose result may stay empty (the adventure variants), as it came; `noException` gives
// the defaults for a config that cannot be loaded.
template <typename T>
Task<> LoadAsLoaded(const GlobalConfigProvider& provider, std::shared_ptr<T>& target, bool noException) {
    const config::ConfigType type = config::ConfigType::Of<T>();
    return Store(Load(provider, type, noException), type, &target, &AssignTo<T>, false);
}

template <typename TContainer>
Task<std::shared_ptr<TContainer>> LoadPerGroup(const GlobalConfigProvider& provider) {
    using Config = typename TContainer::mapped_type::element_type;
    const auto found = provider.ABTestTextAssetMaps().find(typeid(Config));
    if (found == provider.ABTestTextAssetMaps().end() || found->second == nullptr) {
        return Task<std::shared_ptr<TContainer>>::FromException(std::make_exception_ptr(std::out_of_range(
            "Has no AB test configs with type: " + common::TypeNames::ShortName(typeid(Config)) + " in " +
            provider.Name)));
    }
    const AbTestTextAssetMap* map = found->second;
    return config::ConfigUtility::CreateABTestConfigOfType<TContainer>([map] { return map; });
}

Task<> StoreCones(Task<std::shared_ptr<config::AbTestConfigsContainer<config::ConesConfig>>> load,
                  config::AbTestConfigsContainer<config::ConesConfig>& target) {
    std::shared_ptr<config::AbTestConfigsContainer<config::ConesConfig>> cones = co_await std::move(load);
    target = cones != nullptr ? std::move(*cones) : config::AbTestConfigsContainer<config::ConesConfig>();
}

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
    const GlobalConfigProvider& now = *provider;
    const GlobalConfigProvider& later = *upgradeProvider;
    std::vector<Task<>> loads;
    loads.reserve(30);
    loads.push_back(LoadInto(now, set.Parameters));
    loads.push_back(LoadInto(now, set.RareItemsConfig));
    loads.push_back(LoadInto(now, set.LegendaryItemsConfig));
    loads.push_back(LoadInto(now, set.MagicLevelsConfig));
    loads.push_back(LoadInto(now, set.ItemsUnlockConfig));
    loads.push_back(LoadInto(now, set.ItemsAndMagicConfig));
    loads.push_back(LoadInto(now, set.EventRewardsSwapConfig));
    loads.push_back(LoadInto(now, set.EventCardDropChances));
    loads.push_back(
        StoreCones(LoadPerGroup<config::AbTestConfigsContainer<config::ConesConfig>>(now), set.ConesConfigs));
    loads.push_back(LoadInto(now, set.MysteryBarrelFromCampaignOverrideConfigs));
    loads.push_back(StoreInto(LoadPerGroup<config::PiggyBankABConfigsContainer>(now), set.PiggyBankConfigs));
    loads.push_back(LoadInto(now, set.CampaignsConfig));
    loads.push_back(LoadInto(now, set.VudovoravConfig));
    loads.push_back(LoadInto(now, set.DailyTaskCollectionConfig));
    loads.push_back(LoadInto(now, set.IconsConfig));
    loads.push_back(LoadInto(now, set.EventJettonsConfig));
    loads.push_back(LoadAsLoaded(now, set.AdventureRewardsConfigOld, false));
    loads.push_back(LoadAsLoaded(now, set.AdventureRewardsConfigNew, true));
    loads.push_back(LoadAsLoaded(now, set.AdventurePremiumPassesConfigOld, false));
    loads.push_back(LoadAsLoaded(now, set.AdventurePremiumPassesConfigNew, true));
    loads.push_back(LoadAsLoaded(now, set.AdventureZoneConfigsOld, false));
    loads.push_back(LoadAsLoaded(now, set.AdventureZoneConfigsNew, true));
    loads.push_back(LoadInto(now, set.AdventureBonusRewardsConfig));
    loads.push_back(LoadInto(later, set.ShopPromotionsConfig));
    loads.push_back(LoadInto(later, set.OldCoolnessConfig));
    loads.push_back(LoadInto(later, set.CoolnessConfig));
    loads.push_back(LoadInto(later, set.EventRatingScoresConfig));
    loads.push_back(LoadInto(later, set.OfferwallConfig));
    loads.push_back(LoadInto(later, set.BannerConfig));
    loads.push_back(LoadInto(later, set.DailyTasksConfig));

    try {
        Task<> all = platform::task::WhenAll(std::move(loads));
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
    return globalUserData_ == nullptr || globalUserData_->AdventureProgress().ReadOnly().UseOldMapAndRewards;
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
