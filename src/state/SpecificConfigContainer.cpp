#include "state/SpecificConfigContainer.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigType.h"
#include "config/EnumName.h"
#include "config/ParametersConfigMerge.h"
#include "platform/log/Logger.h"
#include "platform/reflect/ValueType.h"
#include "platform/task/WhenAll.h"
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

// The configs of one reload, held until every load is in; only then do they replace the
// container's members, all at once. The loads are type-erased, so that staging forty configs
// compiles one routine rather than forty.
class ModeConfigSet {
public:
    // `commit` gets the loaded config (a value of `type`, to move from).
    void Stage(Task<std::shared_ptr<void>> load, const config::ConfigType& type,
               std::function<void(void*)> commit) {
        auto slot = std::make_shared<std::shared_ptr<void>>();
        loads_.push_back(Store(std::move(load), slot));
        commits_.push_back([slot, type, commit = std::move(commit)] {
            // An empty document holds the config's defaults.
            const std::shared_ptr<void> config = *slot != nullptr ? *slot : type.makeDefault();
            commit(config.get());
        });
    }

    // The loaded config replaces `target`, a member of `type`.
    void Stage(Task<std::shared_ptr<void>> load, const config::ConfigType& type, void* target) {
        Stage(std::move(load), type,
              [target, valueType = type.valueType](void* config) { valueType->MoveAssign(target, config); });
    }

    Task<> AllLoaded() { return platform::task::WhenAll(std::move(loads_)); }

    void Commit() {
        for (const std::function<void()>& commit : commits_) {
            commit();
        }
    }

private:
    static Task<> Store(Task<std::shared_ptr<void>> load, std::shared_ptr<std::shared_ptr<void>> slot) {
        *slot = co_await std::move(load);
    }

    std::vector<Task<>> loads_;
    std::vector<std::function<void()>> commits_;
};

namespace {

const platform::log::FeatureLog kLog{"SpecificConfigContainer"};

// The load of T (the variant for `configId`) into the member `target`.
template <typename T>
void StageInto(ModeConfigSet& set, const SpecificConfigContainer& container, T& target,
               const std::string& configId = {}) {
    const config::ConfigType type = config::ConfigType::Of<T>();
    set.Stage(container.CreateConfig(type, configId), type, &target);
}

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
    return reloads_.Run([this, eventType] { return ReloadNow(eventType); });
}

std::shared_ptr<SpecificConfigProvider> SpecificConfigContainer::GetConfigProvider(
    EventType eventType) const {
    if (addressablesService_ == nullptr) {
        return nullptr;
    }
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
    if (addressablesService_ == nullptr) {
        throw std::logic_error(
            "SpecificConfigContainer> This container is not bound to the content and cannot load");
    }
    eventType_ = eventType;
    const std::shared_ptr<SpecificConfigProvider> provider = GetConfigProvider(eventType);
    if (provider == nullptr) {
        kLog.Error("Has no configs for {}; the configs loaded before stay in use",
                   config::EnumName::Of(eventType));
        throw std::runtime_error("SpecificConfigContainer> Has no SpecificConfigProvider for " +
                                 config::EnumName::Of(eventType));
    }
    // The loads choose from the new provider; until they all succeed, the one of the set in use
    // is kept to go back to.
    const std::shared_ptr<SpecificConfigProvider> previous = ConfigProvider();
    SetConfigProvider(provider);
    ModeConfigSet set;
    try {
        StartLoads(set, eventType);
        Task<> all = set.AllLoaded();
        co_await std::move(all);
    } catch (const std::exception& error) {
        SetConfigProvider(previous);
        kLog.Error("The configs of {} from {} could not be loaded; the configs loaded before stay in use: {}",
                   config::EnumName::Of(eventType), provider->Name, error.what());
        throw;
    }
    set.Commit();
    OnInitializedSubject.OnNext();
}

void SpecificConfigContainer::StartLoads(ModeConfigSet& set, EventType eventType) {
    // The order the loads start in is part of the contract: a choice that fails stops the ones after it.
    SpecificConfigContainer& self = *this;
    const config::ConfigType promotionsParameters =
        config::ConfigType::Of<promotions::PromotionsParametersConfig>();
    set.Stage(CreateConfig(promotionsParameters), promotionsParameters, [this](void* config) {
        SetAllPromotionsParameters(std::move(*static_cast<promotions::PromotionsParametersConfig*>(config)));
        DistributePromotionsParameters();
    });
    StageInto(set, self, self.PromotionContent);
    StageInto(set, self, self.PromotionChainContentConfig);
    StageInto(set, self, self.PromotionDelayedRewardsContentConfig);
    StageInto(set, self, self.RubyPromotionContentConfig);
    StageInto(set, self, self.RubyPromotionRewardValuesConfig);
    StageInto(set, self, self.DailyRewardsCollection);
    StageInto(set, self, self.PromotionsMultyContent);
    StageInto(set, self, self.Cards);
    StageInto(set, self, self.CardsUpgradeCosts);
    StageInto(set, self, self.CardsUpgradeRewards);
    StageInto(set, self, self.Shop);
    StageInto(set, self, self.Chests);
    StageInto(set, self, self.Zones, Variants.GatesOnLevelsConfigName);
    StageInto(set, self, self.MiniGame);
    StageInto(set, self, self.DamageAndHealth);
    StageInto(set, self, self.Shafts);
    StageInto(set, self, self.ShaftBonusLevels, Variants.ShaftBonusLevelsConfigName);
    StageInto(set, self, self.ShaftAutomateRequirements, Variants.ShaftAutomateConfigName);
    StageInto(set, self, self.MysteryBarrel);
    StageInto(set, self, self.ShaftActivationChestRewards);
    StageInto(set, self, self.PortalReward);
    StageInto(set, self, self.RewardFromRockFill);
    StageInto(set, self, self.CoinRewardsFromRockFill);
    StageInto(set, self, self.BuyWorker);
    StageInto(set, self, self.GetAbsentResource);
    StageInto(set, self, self.RateUs);
    StageInto(set, self, self.FreeChest);
    StageInto(set, self, self.StorageMiniGame);
    StageInto(set, self, self.UIUnlock);
    StageInto(set, self, self.MiniGameCardDropChances);
    StageInto(set, self, self.Notifications);
    StageInto(set, self, self.RateUsAndIdfaWeight);
    StageInto(set, self, self.ShaftBonusLevelMagicDustFormulas);
    StageInto(set, self, self.PromotionsSegmentationConfig);
    StageInto(set, self, self.MegaPromotions);
    StageInto(set, self, self.MegaPromotionBonusRewards);
    StageInto(set, self, self.Surprise);
    StageInto(set, self, self.GiftConfig);
    StageInto(set, self, self.JettonsShopConfig);
    if (eventType == EventType::Main) {
        StageInto(set, self, self.DamageAndHealthModifier);
    }
    // A mode without parameter overrides plays on the global parameters.
    const config::ConfigType parameterOverrides = config::ConfigType::Of<config::ParametersConfigMerge>();
    set.Stage(CreateConfigOrDefault(parameterOverrides), parameterOverrides, [&self](void* overrides) {
        self.Parameters = *self.globalConfig_->GenerateParametersConfig(
            *static_cast<config::ParametersConfigMerge*>(overrides));
    });
}

}  // namespace tobrins::state
