/*
 * Loads the global configs of the player's balance versions and swaps them in as one set.
 * ReloadNow resolves the versions, starts all loads together, each writing to its own place in a
 * fresh set, and publishes that set after the last one is in. A failed reload leaves the previous
 * set in place. The adventure getters choose between two loaded variants at each call, by a flag
 * in the player's records. TryGetConfigGroup answers from the provider of the last successful
 * reload.
 */
#include "config/GlobalConfigContainer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/AddressablesService.h"
#include "common/TypeNames.h"
#include "config/ConfigGroupProvider.h"
#include "config/ConfigTypeMap.h"
#include "config/ConfigUtility.h"
#include "config/FullVersionConfigProvider.h"
#include "config/ParametersConfigMerge.h"
#include "config/VersionConfigsResolver.h"
#include "platform/json/DocumentScope.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "userdata/GlobalUserDataContainer.h"

namespace tobrins::config {
namespace {

using platform::log::Logger;
using platform::task::Task;

// Stands in for an empty document name, so the error text built in GenerateParametersConfig stays
// readable.
std::string DocumentName(const ParametersConfigMerge& table) {
    return table.Document().empty() ? std::string("no document") : table.Document();
}

// Stores a finished load into its place in the set being built; an empty document counts as the
// config's defaults, so the set never holds a missing config.
template <typename T>
Task<> StoreInto(Task<std::shared_ptr<T>> load, std::shared_ptr<T>& target) {
    // `target` is a reference into the set being built, so that set has to live until the load
    // ends; ReloadNow owns it through `next`.
    std::shared_ptr<T> config = co_await std::move(load);
    target = config != nullptr ? std::move(config) : std::make_shared<T>();
}

// A load whose result may stay empty (the adventure variants), as it came.
template <typename T>
Task<> StoreAsLoaded(Task<std::shared_ptr<T>> load, std::shared_ptr<T>& target) {
    // A null result stays null in the set; OrDefault replaces it when the config is read.
    target = co_await std::move(load);
}

// The config type itself is the key: typeid(T) picks the text asset from the provider's map, so a
// config type without an entry there has no asset to read.
template <typename T>
Task<std::shared_ptr<T>> LoadConfig(const GlobalConfigProvider& provider) {
    return ConfigUtility::CreateConfigOfType<T>(
        ConfigTypeMap::GetValueOrDefaultWithLog(&provider.Map, typeid(T)));
}

// Differs from LoadConfig in the ConfigUtility call it ends in. ReloadNow uses it for the three
// New adventure variants.
template <typename T>
Task<std::shared_ptr<T>> LoadConfigOrDefault(const GlobalConfigProvider& provider) {
    return ConfigUtility::CreateConfigOfTypeNoException<T>(
        ConfigTypeMap::GetValueOrDefaultWithLog(&provider.Map, typeid(T)));
}

// The caller names the container, and the config type is taken from what its mapped pointer points
// to. That type is the key into the provider's AB test maps.
template <typename TContainer>
Task<std::shared_ptr<TContainer>> LoadPerGroup(const GlobalConfigProvider& provider) {
    using Config = typename TContainer::mapped_type::element_type;
    const auto found = provider.ABTestTextAssetMaps().find(typeid(Config));
    if (found == provider.ABTestTextAssetMaps().end() || found->second == nullptr) {
        // The error is returned as a failed task, not thrown. ReloadNow builds its list of loads
        // outside its try block, so a direct throw would skip the log message there; a failed task
        // surfaces at the common await.
        return Task<std::shared_ptr<TContainer>>::FromException(std::make_exception_ptr(std::out_of_range(
            "Has no AB test configs with type: " + common::TypeNames::ShortName(typeid(Config)) + " in " +
            provider.Name)));
    }
    // The lambda copies the map pointer, not the iterator, which is local to this call. The map
    // has to stay alive during the load, and ReloadNow holds the provider for that time.
    const AbTestTextAssetMap* map = found->second;
    return ConfigUtility::CreateABTestConfigOfType<TContainer>([map] { return map; });
}

// The set holds the cones container by value, not through a shared pointer, so the loaded content
// is moved out, and a null load becomes an empty container.
Task<> StoreCones(Task<std::shared_ptr<AbTestConfigsContainer<ConesConfig>>> load,
                  AbTestConfigsContainer<ConesConfig>& target) {
    std::shared_ptr<AbTestConfigsContainer<ConesConfig>> cones = co_await std::move(load);
    target = cones != nullptr ? std::move(*cones) : AbTestConfigsContainer<ConesConfig>();
}

// The static object is one shared default per config type and lives to the end of the program. A
// reference to a loaded config is good only while its set lives, so callers should not keep it
// across a Reload or ReplaceConfigs.
template <typename T>
const T& OrDefault(const std::shared_ptr<T>& config) {
    static const T defaults{};
    return config != nullptr ? *config : defaults;
}

}  // namespace

// The three services are kept as pointers and have to outlive the container. configs_ starts with
// an empty set, so the getters work before the first reload.
GlobalConfigContainer::GlobalConfigContainer(common::AddressablesService& addressablesService,
                                             userdata::GlobalUserDataContainer& globalUserData,
                                             const ConfigGroupProvider& configGroupProvider)
    : addressablesService_(&addressablesService),
      globalUserData_(&globalUserData),
      configGroupProvider_(&configGroupProvider),
      configs_(std::make_shared<GlobalConfigSet>()) {}

// Binds no services. Such a container can get its configs through ReplaceConfigs, while a reload
// ends in the logic_error of ReloadNow.
GlobalConfigContainer::GlobalConfigContainer() : configs_(std::make_shared<GlobalConfigSet>()) {}

GlobalConfigContainer::~GlobalConfigContainer() = default;

// Passes a callable instead of a started task, so the reload begins when reloads_ calls it.
Task<> GlobalConfigContainer::Reload() {
    return reloads_.Run([this] { return ReloadNow(); });
}

// Swaps the set alone: globalConfigProvider_ keeps its value and onInitializedSubject_ stays
// silent, so TryGetConfigGroup still answers from the last loaded provider.
void GlobalConfigContainer::ReplaceConfigs(GlobalConfigSet configs) {
    configs_ = std::make_shared<const GlobalConfigSet>(std::move(configs));
}

// The result is not null: a version that cannot be resolved at all ends in the exception below.
// slotName serves the message alone; "main" gives "Has no Global Configs with main version: ".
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
    // configGroupProvider_ is not tested because loading does not use it; TryGetConfigGroup checks
    // it for itself.
    if (addressablesService_ == nullptr || globalUserData_ == nullptr) {
        throw std::logic_error(
            "GlobalConfigContainer> This container is not bound to the content and cannot load");
    }
    const auto& versions = globalUserData_->BalanceVersionData().ReadOnly();
    // The versions are copied because the records may change while the loads are awaited, and the
    // error message after the await still has to name the version that was requested.
    const std::string upgradeVersion = versions.CurrentMainBalanceVersion.VersionToUpgrade;
    const std::string currentVersion = versions.CurrentMainBalanceVersion.CurrentVersion;
    const std::string eventVersion = versions.CurrentEventBalanceVersion.CurrentVersion;

    const FullVersionConfigProvider* upgrade = ResolveVersion(upgradeVersion, "main");
    const FullVersionConfigProvider* current = ResolveVersion(currentVersion, "main");
    // Only checked: the event's configs are the event container's.
    static_cast<void>(ResolveVersion(eventVersion, "event"));

    // These shared pointers stay in the coroutine frame, which keeps both providers and their maps
    // alive during the loads.
    const std::shared_ptr<GlobalConfigProvider> provider = current->GlobalConfigProvider.Get();
    const std::shared_ptr<GlobalConfigProvider> upgradeProvider = upgrade->GlobalConfigProvider.Get();
    // When both are missing, the message names the current version.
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
    // One slot for each load below, 23 from `now` and 7 from `later`. It merely avoids
    // reallocation; a further load may be added without changing it, though the number would then
    // be out of step.
    loads.reserve(30);
    loads.push_back(StoreInto(LoadConfig<ParametersConfigMerge>(now), set.Parameters));
    loads.push_back(StoreInto(LoadConfig<config::RareItemsConfig>(now), set.RareItemsConfig));
    loads.push_back(StoreInto(LoadConfig<config::LegendaryItemsConfig>(now), set.LegendaryItemsConfig));
    loads.push_back(StoreInto(LoadConfig<config::MagicLevelsConfig>(now), set.MagicLevelsConfig));
    loads.push_back(StoreInto(LoadConfig<config::ItemsUnlockConfig>(now), set.ItemsUnlockConfig));
    loads.push_back(StoreInto(LoadConfig<config::ItemsAndMagicConfig>(now), set.ItemsAndMagicConfig));
    loads.push_back(StoreInto(LoadConfig<config::EventRewardsSwapConfig>(now), set.EventRewardsSwapConfig));
    loads.push_back(StoreInto(LoadConfig<balance::CardDropChances>(now), set.EventCardDropChances));
    loads.push_back(
        StoreCones(LoadPerGroup<AbTestConfigsContainer<config::ConesConfig>>(now), set.ConesConfigs));
    loads.push_back(StoreInto(LoadConfig<MysteryBarrelCampaignConfigs>(now),
                              set.MysteryBarrelFromCampaignOverrideConfigs));
    loads.push_back(StoreInto(LoadPerGroup<PiggyBankABConfigsContainer>(now), set.PiggyBankConfigs));
    loads.push_back(StoreInto(LoadConfig<config::CampaignsConfig>(now), set.CampaignsConfig));
    loads.push_back(StoreInto(LoadConfig<config::VudovoravConfig>(now), set.VudovoravConfig));
    loads.push_back(
        StoreInto(LoadConfig<config::DailyTaskCollectionConfig>(now), set.DailyTaskCollectionConfig));
    loads.push_back(StoreInto(LoadConfig<config::IconsConfig>(now), set.IconsConfig));
    loads.push_back(StoreInto(LoadConfig<config::EventJettonsConfig>(now), set.EventJettonsConfig));
    // Both adventure variants are loaded whatever the player's flag says, so the flag can change
    // without a reload.
    loads.push_back(
        StoreAsLoaded(LoadConfig<adventure::AdventureRewardsConfig>(now), set.AdventureRewardsConfigOld));
    loads.push_back(StoreAsLoaded(LoadConfigOrDefault<adventure::AdventureRewardsConfigNew>(now),
                                  set.AdventureRewardsConfigNew));
    loads.push_back(StoreAsLoaded(LoadConfig<adventure::AdventurePremiumPassesConfig>(now),
                                  set.AdventurePremiumPassesConfigOld));
    loads.push_back(StoreAsLoaded(LoadConfigOrDefault<adventure::AdventurePremiumPassesConfigNew>(now),
                                  set.AdventurePremiumPassesConfigNew));
    loads.push_back(
        StoreAsLoaded(LoadConfig<adventure::AdventureZoneConfigs>(now), set.AdventureZoneConfigsOld));
    loads.push_back(StoreAsLoaded(LoadConfigOrDefault<adventure::AdventureZoneConfigsNew>(now),
                                  set.AdventureZoneConfigsNew));
    loads.push_back(
        StoreInto(LoadConfig<adventure::AdventureBonusRewardsConfig>(now), set.AdventureBonusRewardsConfig));
    // From here on the loads read the version to upgrade to. With current version "5" and upgrade
    // version "6", the campaigns come from 5 and the shop promotions from 6. A new config has to
    // be put in the right half.
    loads.push_back(StoreInto(LoadConfig<promotions::ShopPromotionsConfig>(later), set.ShopPromotionsConfig));
    loads.push_back(StoreInto(LoadConfig<config::OldCoolnessConfig>(later), set.OldCoolnessConfig));
    loads.push_back(StoreInto(LoadConfig<config::CoolnessConfig>(later), set.CoolnessConfig));
    loads.push_back(
        StoreInto(LoadConfig<config::EventRatingScoresConfig>(later), set.EventRatingScoresConfig));
    loads.push_back(StoreInto(LoadConfig<config::OfferwallConfig>(later), set.OfferwallConfig));
    loads.push_back(StoreInto(LoadConfig<config::BannerConfig>(later), set.BannerConfig));
    loads.push_back(StoreInto(LoadConfig<config::DailyTasksConfig>(later), set.DailyTasksConfig));

    // No member has been changed up to this point, so rethrowing is enough to keep the earlier set
    // and provider in use.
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
    // Provider and set change together, with no suspension between them, and before the
    // announcement, so a subscriber that reads the container at once gets the new configs.
    globalConfigProvider_ = provider;
    configs_ = std::move(next);
    onInitializedSubject_.OnNext();
}

// Lays the given table over the loaded parameters as text and parses the result; the loaded table
// is not changed. The returned pointer is not null: a parse without a result gives default
// parameters.
std::shared_ptr<ParametersConfig> GlobalConfigContainer::GenerateParametersConfig(
    const ParametersConfigMerge& mergeConfig) const {
    const std::string merged = Parameters().Merge(mergeConfig);
    // A bad value may come from either table: the name of the merged text says which two they were.
    const std::string name = "the parameters of " + DocumentName(Parameters()) + " with the overrides of " +
                             DocumentName(mergeConfig);
    // A named object, so the scope spans the Parse call below. It is declared after the two
    // strings it receives and is therefore destroyed before them.
    const platform::json::DocumentScope scope(name, merged);
    std::shared_ptr<ParametersConfig> parameters = ConfigUtility::Parse<ParametersConfig>(merged);
    return parameters != nullptr ? parameters : std::make_shared<ParametersConfig>();
}

// `group` is set to A first, so a caller that ignores a false result still works with a defined
// group. Before the first successful reload the answer is false for every type.
bool GlobalConfigContainer::TryGetConfigGroup(const std::type_info& type, AbTestGroup& group) const {
    group = AbTestGroup::A;
    if (globalConfigProvider_ != nullptr && configGroupProvider_ != nullptr) {
        const auto name = globalConfigProvider_->NameMapping.find(type);
        if (name != globalConfigProvider_->NameMapping.end()) {
            group = configGroupProvider_->GetAbTestGroupForConfig(name->second);
            return true;
        }
    }
    // Reached in three cases: no provider loaded yet, no group provider bound, or no name for the
    // type. The message text is the same for each.
    Logger::Error("GlobalConfigContainer> Has NO name for config with type: {} in GlobalConfigProvider",
                  common::TypeNames::ShortName(type));
    return false;
}

// Read at each call, so the three getters below follow a change of the flag immediately.
bool GlobalConfigContainer::UsesOldAdventureMap() const {
    // A container without player records reads the flag of a new record.
    return globalUserData_ == nullptr || globalUserData_->AdventureProgress().ReadOnly().UseOldMapAndRewards;
}

const adventure::AdventureRewardsConfig& GlobalConfigContainer::AdventureRewardsConfig() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventureRewardsConfigOld);
    }
    // OrDefault takes its type from the pointer, so a missing new variant yields the defaults of
    // the new type, not those of the old one.
    return OrDefault(configs_->AdventureRewardsConfigNew);
}

// A missing variant is not replaced by the other one: a player on the old map whose old config is
// null gets defaults even if the new config was loaded.
const adventure::AdventurePremiumPassesConfig& GlobalConfigContainer::AdventurePremiumPassesConfig() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventurePremiumPassesConfigOld);
    }
    return OrDefault(configs_->AdventurePremiumPassesConfigNew);
}

// Uses the same flag as the rewards and the passes, so zones and rewards come from the same
// variant as long as the flag does not change between the calls.
const adventure::AdventureZoneConfigs& GlobalConfigContainer::AdventureZoneConfigs() const {
    if (UsesOldAdventureMap()) {
        return OrDefault(configs_->AdventureZoneConfigsOld);
    }
    return OrDefault(configs_->AdventureZoneConfigsNew);
}

}  // namespace tobrins::config
