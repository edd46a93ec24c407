#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "ads/ICampaignsConfigProvider.h"
#include "adventure/IAdventureConfigs.h"
#include "balance/IItemsAndMagicConfigs.h"
#include "balance/IMysteryBarrelCampaignConfigsProvider.h"
#include "balance/IShopPromotionsConfigProvider.h"
#include "common/IReloadable.h"
#include "config/AbTestGroup.h"
#include "config/ConesPremiumConfig.h"
#include "config/ICoolnessConfigsProvider.h"
#include "config/IServerRemoteConfigContainer.h"
#include "config/ParametersConfig.h"
#include "config/SequentialReloads.h"
#include "field/IItemsUnlockConfigProvider.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "state/GlobalConfigProvider.h"
#include "state/GlobalConfigSet.h"

namespace tobrins::state {

class AddressablesService;
class ConfigGroupProvider;
class FullVersionConfigProvider;
class GlobalUserDataContainer;

// The configs shared by every mode, loaded for the player's balance versions: most from the
// current main version, seven (shop promotions, coolness, event rating scores, offerwall, banner,
// daily tasks) from the version the player moves to next.
//
// A reload replaces the whole set at once, and only when every load succeeded; a failed reload
// keeps the set before it. Reloads asked for while one runs wait for it. The getters read the
// current set: hold the container, not the configs, and read again after an await.
class GlobalConfigContainer : public common::IReloadable,
                              public config::IServerRemoteConfigContainer,
                              public balance::IItemsAndMagicConfigs,
                              public balance::IShopPromotionsConfigProvider,
                              public balance::IMysteryBarrelCampaignConfigsProvider,
                              public field::IItemsUnlockConfigProvider,
                              public ads::ICampaignsConfigProvider,
                              public config::ICoolnessConfigsProvider,
                              public adventure::IAdventureConfigs {
public:
    GlobalConfigContainer(state::AddressablesService& addressablesService,
                          state::GlobalUserDataContainer& globalUserData,
                          const ConfigGroupProvider& configGroupProvider);
    // A container not bound to the content: it holds the configs' defaults (or a set given to
    // ReplaceConfigs) and cannot reload.
    GlobalConfigContainer();
    ~GlobalConfigContainer() override;
    GlobalConfigContainer(const GlobalConfigContainer&) = delete;
    GlobalConfigContainer& operator=(const GlobalConfigContainer&) = delete;

    // Loads the thirty configs for the player's balance versions. A version the pack does not
    // know is logged and the pack's latest version is used in its place. Fails when a load
    // fails (the configs before stay), and without any version in the pack.
    platform::task::Task<> Reload() override;

    // Emits once after each complete reload.
    platform::reactive::Observable<platform::reactive::Unit> OnInitialized() const override {
        return onInitializedSubject_.AsObservable();
    }
    // Nothing of this container is offered to the game server.
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& /*service*/) override {}

    // Installs a complete set, as a reload does.
    void ReplaceConfigs(GlobalConfigSet configs);

    // The global parameters merged with a mode's own ones.
    std::shared_ptr<config::ParametersConfig> GenerateParametersConfig(
        const config::ParametersConfigMerge& mergeConfig) const;

    // The player's group for the config type; false (group A) with an error log when the current
    // provider does not name the type.
    template <typename T>
    bool TryGetConfigGroup(config::AbTestGroup& group) const {
        return TryGetConfigGroup(typeid(T), group);
    }

    const config::ParametersConfigMerge& Parameters() const { return *configs_->Parameters; }
    const config::RareItemsConfig& RareItemsConfig() const override { return *configs_->RareItemsConfig; }
    const config::LegendaryItemsConfig& LegendaryItemsConfig() const override {
        return *configs_->LegendaryItemsConfig;
    }
    const config::MagicLevelsConfig& MagicLevelsConfig() const override {
        return *configs_->MagicLevelsConfig;
    }
    const config::ItemsUnlockConfig& ItemsUnlockConfig() const override {
        return *configs_->ItemsUnlockConfig;
    }
    const config::ItemsAndMagicConfig& ItemsAndMagicConfig() const override {
        return *configs_->ItemsAndMagicConfig;
    }
    const config::EventRewardsSwapConfig& EventRewardsSwapConfig() const {
        return *configs_->EventRewardsSwapConfig;
    }
    const config::EventRatingScoresConfig& EventRatingScoresConfig() const {
        return *configs_->EventRatingScoresConfig;
    }
    const config::EventJettonsConfig& EventJettonsConfig() const { return *configs_->EventJettonsConfig; }
    const config::OldCoolnessConfig& OldCoolnessConfig() const override {
        return *configs_->OldCoolnessConfig;
    }
    const config::CoolnessConfig& CoolnessConfig() const override { return *configs_->CoolnessConfig; }
    const config::CardDropChances& EventCardDropChances() const { return *configs_->EventCardDropChances; }
    const promotions::ShopPromotionsConfig& ShopPromotionsConfig() const override {
        return *configs_->ShopPromotionsConfig;
    }
    const ads::OfferwallConfig& OfferwallConfig() const { return *configs_->OfferwallConfig; }
    const ads::BannerConfig& BannerConfig() const { return *configs_->BannerConfig; }
    const ads::CampaignsConfig& CampaignsConfig() const override { return *configs_->CampaignsConfig; }
    const config::PiggyBankABConfigsContainer& PiggyBankConfigs() const {
        return *configs_->PiggyBankConfigs;
    }
    const config::DailyTasksConfig& DailyTasksConfig() const { return *configs_->DailyTasksConfig; }
    const config::DailyTaskCollectionConfig& DailyTaskCollectionConfig() const {
        return *configs_->DailyTaskCollectionConfig;
    }
    const config::IconsConfig& IconsConfig() const { return *configs_->IconsConfig; }
    const config::MysteryBarrelCampaignConfigs& MysteryBarrelFromCampaignOverrideConfigs() const override {
        return *configs_->MysteryBarrelFromCampaignOverrideConfigs;
    }
    const config::VudovoravConfig& VudovoravConfig() const { return *configs_->VudovoravConfig; }
    const adventure::AdventureBonusRewardsConfig& AdventureBonusRewardsConfig() const {
        return *configs_->AdventureBonusRewardsConfig;
    }
    // Never loaded: always empty.
    const config::ConesPremiumConfigs& ConesPremiumConfig() const { return conesPremiumConfig_; }

    // The cones config of the player's group. Without a name for the cones config, the first
    // variant; without a variant for the group, the first variant after an error log. Defaults
    // when no variant is loaded.
    const config::ConesConfig& ConesConfig() const {
        const config::AbTestConfigsContainer<config::ConesConfig>& cones = configs_->ConesConfigs;
        static const config::ConesConfig defaults{};
        const config::ConesConfig& fallback =
            cones.empty() || cones.begin()->second == nullptr ? defaults : *cones.begin()->second;
        if (globalConfigProvider_ == nullptr) {
            // Nothing loaded yet: there is no group to look for.
            return fallback;
        }
        config::AbTestGroup group = config::AbTestGroup::A;
        if (!TryGetConfigGroup(typeid(config::ConesConfig), group)) {
            return fallback;
        }
        const auto found = cones.find(group);
        if (found != cones.end() && found->second != nullptr) {
            return *found->second;
        }
        platform::log::Logger::Error("GlobalConfigContainer> Cones Config not found for AB Test group: {0}",
                                     ToString(group));
        return fallback;
    }

    // The old variant while the player's adventure progress still uses the old map, else the new
    // one; read at every call, so a switch takes effect without a reload. Defaults when the
    // variant is not loaded.
    const adventure::AdventureRewardsConfig& AdventureRewardsConfig() const override;
    const adventure::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override;
    const adventure::AdventureZoneConfigs& AdventureZoneConfigs() const override;

private:
    // Virtual so that readers in the libraries below this one (the player's records) reach it
    // through the object alone.
    virtual bool TryGetConfigGroup(const std::type_info& type, config::AbTestGroup& group) const;
    bool UsesOldAdventureMap() const;
    platform::task::Task<> ReloadNow();
    const FullVersionConfigProvider* ResolveVersion(const std::string& version, const char* slotName) const;

    state::AddressablesService* addressablesService_ = nullptr;
    state::GlobalUserDataContainer* globalUserData_ = nullptr;
    const ConfigGroupProvider* configGroupProvider_ = nullptr;
    platform::reactive::Subject<platform::reactive::Unit> onInitializedSubject_;
    // The provider of the current main version of the last complete reload.
    std::shared_ptr<GlobalConfigProvider> globalConfigProvider_;
    std::shared_ptr<const GlobalConfigSet> configs_;
    config::ConesPremiumConfigs conesPremiumConfig_;
    config::SequentialReloads reloads_;
};

}  // namespace tobrins::state
