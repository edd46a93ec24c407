/*
 * Loads the configs of a game mode and swaps them into the container in one step. Both Reload
 * overloads queue ReloadNow, which picks a provider through GetConfigProvider, lets StartLoads
 * stage the loads in a ModeConfigSet, awaits them together and commits only when all succeeded.
 * Subscribers are notified after the commit. When a load fails, the previous provider is put back
 * and the error is rethrown, with the config members untouched.
 */
#include "config/SpecificConfigContainer.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/AddressablesService.h"
#include "config/EnumName.h"
#include "config/FullVersionConfigProvider.h"
#include "config/GlobalConfigContainer.h"
#include "config/ParametersConfigMerge.h"
#include "config/VersionConfigsResolver.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "userdata/GlobalUserDataContainer.h"
#include "userdata/IRotationDataProvider.h"

namespace tobrins::config {

using events::EventType;
using platform::log::Logger;
using platform::task::Task;

// The configs of one reload, held until every load is in; only then do they replace the
// container's members, all at once.
class ModeConfigSet {
public:
    // Pairs a load with the action that will consume its result. The two meet in a shared slot:
    // Store fills it when the load finishes, and the commit action empties it later.
    template <typename T>
    void Stage(Task<std::shared_ptr<T>> load, std::function<void(T&&)> commit) {
        // The outer pointer is shared by the load and the commit action; the inner one is the
        // loaded config and stays null when the load yields nothing.
        auto slot = std::make_shared<std::shared_ptr<T>>();
        loads_.push_back(Store(std::move(load), slot));
        commits_.push_back([slot, commit = std::move(commit)] {
            // An empty document holds the config's defaults.
            commit(*slot != nullptr ? std::move(**slot) : T{});
        });
    }

    template <typename T>
    void Stage(Task<std::shared_ptr<T>> load, T& target) {
        // The target is captured by reference, so it must outlive the set. T is spelled out
        // because it cannot be deduced from a lambda passed as a std::function; callers that pass
        // a lambda do the same.
        Stage<T>(std::move(load), [&target](T&& config) { target = std::move(config); });
    }

    // Moves the tasks out, so call it once and after the last Stage; a load staged later would not
    // be awaited.
    Task<> AllLoaded() { return platform::task::WhenAll(std::move(loads_)); }

    // Runs the actions in the order they were staged. Each one moves its config out of the slot,
    // so this may run only once, and only after AllLoaded has completed.
    void Commit() {
        for (const std::function<void()>& commit : commits_) {
            commit();
        }
    }

private:
    // A static coroutine with parameters by value: its frame owns the task and a share of the
    // slot, so neither depends on Stage still running or on the set's address.
    template <typename T>
    static Task<> Store(Task<std::shared_ptr<T>> load, std::shared_ptr<std::shared_ptr<T>> slot) {
        *slot = co_await std::move(load);
    }

    std::vector<Task<>> loads_;
    std::vector<std::function<void()>> commits_;
};

namespace {

const platform::log::FeatureLog kLog{"SpecificConfigContainer"};

}  // namespace

// Keeps the addresses of the services passed in, so they must outlive the container.
SpecificConfigContainer::SpecificConfigContainer(common::AddressablesService& addressablesService,
                                                 const ConfigGroupProvider& configGroupProvider,
                                                 userdata::IRotationDataProvider& rotationData,
                                                 userdata::GlobalUserDataContainer& globalUserData,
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

// The mode is captured by value because the queued run may start after this call has returned.
Task<> SpecificConfigContainer::Reload(EventType eventType) {
    return reloads_.Run([this, eventType] { return ReloadNow(eventType); });
}

// Picks the provider for a mode in two steps: first the balance version, then, for events, the
// rotation element inside that version. Null means no provider could be chosen, which ReloadNow
// turns into an error. An event with no matching rotation gets the main game's provider instead of
// null.
std::shared_ptr<SpecificConfigProvider> SpecificConfigContainer::GetConfigProvider(
    EventType eventType) const {
    if (addressablesService_ == nullptr) {
        return nullptr;
    }
    // Events and the main game follow separate balance versions, so an event can run on a
    // different version from the core game. Its fallback below is the main configs of the event's
    // version, not of the core version.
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
    // The main game skips the rotation lookup altogether. An event without a current rotation
    // takes the same exit, without a warning.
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
            EnumName::Of(eventType));
        return mainConfigs;
    }
    const auto element = rotations->second->RotationConfigs.find(rotationId);
    // A listed element with no provider set is treated like a missing one, so an incomplete
    // rotation entry also ends in the main configs.
    if (element == rotations->second->RotationConfigs.end() || !element->second.SpecificConfigProvider) {
        Logger::Warning(
            "Event Configs Rotation> [SpecificConfig] Has no element with this id in rotation {}. "
            "The main game's configs are used instead.",
            rotationId);
        return mainConfigs;
    }
    Logger::Log("Event Configs Rotation> [SpecificConfig] Selected rotation element for event {0}: {1}",
                EnumName::Of(eventType), rotationId);
    return element->second.SpecificConfigProvider.Get();
}

// Runs one reload from start to finish. It goes through the reloads_ queue because it changes the
// provider and the config members across a suspension; two overlapping runs could each restore or
// commit over the other.
Task<> SpecificConfigContainer::ReloadNow(EventType eventType) {
    if (addressablesService_ == nullptr) {
        throw std::logic_error(
            "SpecificConfigContainer> This container is not bound to the content and cannot load");
    }
    // Recorded before anything can fail, so a later Reload() without an argument asks for this
    // mode again even if this attempt throws.
    eventType_ = eventType;
    const std::shared_ptr<SpecificConfigProvider> provider = GetConfigProvider(eventType);
    if (provider == nullptr) {
        kLog.Error("Has no configs for {}; the configs loaded before stay in use", EnumName::Of(eventType));
        throw std::runtime_error("SpecificConfigContainer> Has no SpecificConfigProvider for " +
                                 EnumName::Of(eventType));
    }
    // The loads choose from the new provider; until they all succeed, the one of the set in use
    // is kept to go back to.
    const std::shared_ptr<SpecificConfigProvider> previous = ConfigProvider();
    // From here until the commit, the provider is already the new one while the config members
    // still hold the old set.
    SetConfigProvider(provider);
    ModeConfigSet set;
    try {
        // Inside the try because choosing a config can throw before anything is awaited; the
        // provider must be put back in that case too.
        StartLoads(set, eventType);
        Task<> all = set.AllLoaded();
        co_await std::move(all);
    } catch (const std::exception& error) {
        SetConfigProvider(previous);
        kLog.Error("The configs of {} from {} could not be loaded; the configs loaded before stay in use: {}",
                   EnumName::Of(eventType), provider->Name, error.what());
        throw;
    }
    // Nothing is awaited between the commit and the notification, so subscribers that read the
    // members find the complete new set.
    set.Commit();
    OnInitializedSubject.OnNext();
}

// Starts the loads and registers where each result goes; no config member changes until Commit. A
// config that is not staged here keeps its old value through a reload.
void SpecificConfigContainer::StartLoads(ModeConfigSet& set, EventType eventType) {
    // The order the loads start in is part of the contract: a choice that fails stops the ones after it.
    SpecificConfigContainer& self = *this;
    // Staged with an action instead of a target because the parameters must be stored before they
    // are distributed. As the first entry it also commits first, while the other members still
    // hold the previous set.
    set.Stage<promotions::PromotionsParametersConfig>(
        CreateConfigOfType<promotions::PromotionsParametersConfig>(),
        [this](promotions::PromotionsParametersConfig&& config) {
            SetAllPromotionsParameters(std::move(config));
            DistributePromotionsParameters();
        });
    set.Stage(CreateConfigOfType<promotions::PromotionsContentConfig>(), self.PromotionContent);
    set.Stage(CreateConfigOfType<promotions::PromotionChainContentConfig>(),
              self.PromotionChainContentConfig);
    set.Stage(CreateConfigOfType<promotions::PromotionDelayedRewardsContentConfig>(),
              self.PromotionDelayedRewardsContentConfig);
    set.Stage(CreateConfigOfType<promotions::RubyPromotionContentConfig>(), self.RubyPromotionContentConfig);
    set.Stage(CreateConfigOfType<promotions::RubyPromotionRewardValuesConfig>(),
              self.RubyPromotionRewardValuesConfig);
    set.Stage(CreateConfigOfType<config::DailyRewardsCollectionConfig>(), self.DailyRewardsCollection);
    set.Stage(CreateConfigOfType<promotions::PromotionsMultyContentConfig>(), self.PromotionsMultyContent);
    set.Stage(CreateConfigOfType<config::CardsConfig>(), self.Cards);
    set.Stage(CreateConfigOfType<config::CardsUpgradeCostsConfig>(), self.CardsUpgradeCosts);
    set.Stage(CreateConfigOfType<config::CardsUpgradeRewardsConfig>(), self.CardsUpgradeRewards);
    set.Stage(CreateConfigOfType<config::ShopConfig>(), self.Shop);
    set.Stage(CreateConfigOfType<config::ChestsConfig>(), self.Chests);
    // The gates, bonus level and automation loads take a config name from Variants. The name is
    // read while the loads start, so a later change to it takes effect on the next reload.
    set.Stage(CreateConfigOfType<config::ZonesConfig>(Variants.GatesOnLevelsConfigName), self.Zones);
    set.Stage(CreateConfigOfType<config::MiniGameConfig>(), self.MiniGame);
    set.Stage(CreateConfigOfType<config::DamageAndHealthConfig>(), self.DamageAndHealth);
    set.Stage(CreateConfigOfType<config::ShaftsConfig>(), self.Shafts);
    set.Stage(CreateConfigOfType<config::ShaftBonusLevelsConfig>(Variants.ShaftBonusLevelsConfigName),
              self.ShaftBonusLevels);
    set.Stage(CreateConfigOfType<config::ShaftAutomateRequirementsConfig>(Variants.ShaftAutomateConfigName),
              self.ShaftAutomateRequirements);
    set.Stage(CreateConfigOfType<config::MysteryBarrelConfigs>(), self.MysteryBarrel);
    set.Stage(CreateConfigOfType<config::ShaftActivationChestRewardsConfig>(),
              self.ShaftActivationChestRewards);
    set.Stage(CreateConfigOfType<config::PortalRewardConfig>(), self.PortalReward);
    set.Stage(CreateConfigOfType<config::RewardFromRockFillConfig>(), self.RewardFromRockFill);
    set.Stage(CreateConfigOfType<config::CoinRewardsFromRockFillConfig>(), self.CoinRewardsFromRockFill);
    set.Stage(CreateConfigOfType<config::BuyWorkerConfig>(), self.BuyWorker);
    set.Stage(CreateConfigOfType<config::GetAbsentResourceConfig>(), self.GetAbsentResource);
    set.Stage(CreateConfigOfType<config::RateUsConfig>(), self.RateUs);
    set.Stage(CreateConfigOfType<config::FreeChestConfig>(), self.FreeChest);
    set.Stage(CreateConfigOfType<config::StorageMiniGameConfig>(), self.StorageMiniGame);
    set.Stage(CreateConfigOfType<config::UIUnlockConfigs>(), self.UIUnlock);
    set.Stage(CreateConfigOfType<balance::CardDropChances>(), self.MiniGameCardDropChances);
    set.Stage(CreateConfigOfType<config::NotificationsConfig>(), self.Notifications);
    set.Stage(CreateConfigOfType<config::RateUsAndIdfaWeightConfig>(), self.RateUsAndIdfaWeight);
    set.Stage(CreateConfigOfType<config::ShaftBonusLevelMagicDustFormulasConfig>(),
              self.ShaftBonusLevelMagicDustFormulas);
    set.Stage(CreateConfigOfType<promotions::PromotionsSegmentationConfig>(),
              self.PromotionsSegmentationConfig);
    set.Stage(CreateConfigOfType<promotions::MegaPromotionsConfig>(), self.MegaPromotions);
    set.Stage(CreateConfigOfType<promotions::MegaPromotionsBonusRewardsConfig>(),
              self.MegaPromotionBonusRewards);
    set.Stage(CreateConfigOfType<config::SurpriseConfig>(), self.Surprise);
    set.Stage(CreateConfigOfType<config::GiftConfigs>(), self.GiftConfig);
    set.Stage(CreateConfigOfType<config::JettonsShopConfig>(), self.JettonsShopConfig);
    // Staged for the main game only. After a switch from the main game to an event, the member
    // still holds the main game's modifiers.
    if (eventType == EventType::Main) {
        set.Stage(CreateConfigOfType<config::DamageAndHealthModifierConfig>(), self.DamageAndHealthModifier);
    }
    // A mode without parameter overrides plays on the global parameters.
    set.Stage<ParametersConfigMerge>(CreateConfigOfTypeAndHandleException<ParametersConfigMerge>(),
                                     [&self](ParametersConfigMerge&& overrides) {
                                         self.Parameters =
                                             *self.globalConfig_->GenerateParametersConfig(overrides);
                                     });
}

}  // namespace tobrins::config
