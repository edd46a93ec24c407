#pragma once

#include <memory>
#include <utility>

#include "config/CardDropChances.h"
#include "common/EventType.h"
#include "config/AbstractServerRemoteConfigContainer.h"
#include "config/BuyWorkerConfig.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/CoinRewardsFromRockFillConfig.h"
#include "config/ComplexitySpecificConfig.h"
#include "config/DailyRewardsConfig.h"
#include "config/DamageAndHealthConfig.h"
#include "config/DamageAndHealthModifierConfig.h"
#include "config/FreeChestConfig.h"
#include "config/GetAbsentResourceConfig.h"
#include "config/GiftConfig.h"
#include "config/IModeConfigReloadable.h"
#include "config/IServerRemoteConfigService.h"
#include "config/JettonsShopConfig.h"
#include "config/MiniGameConfig.h"
#include "config/MysteryBarrelConfigs.h"
#include "config/NotificationsConfig.h"
#include "config/ParametersConfig.h"
#include "config/PortalRewardConfig.h"
#include "config/RateUsAndIdfaWeightConfig.h"
#include "config/RateUsConfig.h"
#include "config/RewardFromRockFillConfig.h"
#include "config/SequentialReloads.h"
#include "config/ShaftActivationChestRewardsConfig.h"
#include "config/ShaftAutomateRequirementsConfig.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "config/ShopConfig.h"
#include "config/StorageMiniGameConfig.h"
#include "config/SurpriseConfig.h"
#include "config/UIUnlockConfigs.h"
#include "config/WheelConfig.h"
#include "config/ZonesConfig.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "promotions/IPromotionParametersConfigProvider.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/MegaPromotionsConfig.h"
#include "promotions/PromotionChainContentConfig.h"
#include "promotions/PromotionDelayedRewardsContentConfig.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsMultyContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"
#include "promotions/RubyPromotionContentConfig.h"
#include "promotions/RubyPromotionRewardValuesConfig.h"
#include "state/SpecificConfigProvider.h"

namespace tobrins::userdata {
class IRotationDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::state {

class AddressablesService;
class ConfigGroupProvider;
class GlobalConfigContainer;
class GlobalUserDataContainer;
class ModeConfigSet;

// The balance configs of the mode that runs: the main game or one live event, chosen by balance
// version and the event's rotation, each config by the player's AB-test group and, for zones,
// shaft bonus levels and shaft automation, by the event's complexity names (Variants).
//
// The configs are members that a reload replaces in place, so holders keep the container and read
// its members each time. A reload loads the whole set first and replaces the members only once
// every load has succeeded; a reload that fails leaves the set before it untouched. Reloads asked
// for while one runs wait for it.
class SpecificConfigContainer : public config::AbstractServerRemoteConfigContainer<SpecificConfigProvider>,
                                public promotions::IPromotionParametersConfigProvider,
                                public config::IModeConfigReloadable {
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
    // Loads the configs of the mode (42 loads for the main game, 41 for an event), then emits
    // OnInitialized once. Fails, keeping the configs before, when a config cannot be chosen or
    // loaded, or when the pack offers no provider at all.
    platform::task::Task<> Reload(common::EventType eventType) override;

    // The provider of the mode for the player's balance version: the main game's, or that of the
    // event's recorded rotation. A version the pack does not know falls back to the latest one; an
    // event without a usable rotation gets the main game's provider, with a warning. Nothing only
    // when the pack has no provider to give.
    std::shared_ptr<SpecificConfigProvider> GetConfigProvider(common::EventType eventType) const;

    // Splits AllPromotionsParameters into the standard and the special promotions; of two entries
    // with one key, the first stays.
    void DistributePromotionsParameters() {
        promotionParameters_.clear();
        specialPromotionParameters_.clear();
        for (const auto& [id, parameters] : allPromotionsParameters_) {
            auto& target = parameters.IsSpecial() ? specialPromotionParameters_ : promotionParameters_;
            if (!target.contains(id)) {
                target.insert_or_assign(id, parameters);
            }
        }
    }

    // Offers the promotion parameters, contents and segmentation to the game server, under the
    // config names of the provider in use; nothing before the first load.
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& service) override {
        if (ConfigProvider() == nullptr) {
            platform::log::Logger::Warning(
                "SpecificConfigContainer> Has no configs loaded yet; nothing is offered to the server");
            return;
        }
        const auto& names = ConfigProvider()->NameMapping;
        service.AddAsServerRemote(allPromotionsParameters_, names,
                                  [this] { DistributePromotionsParameters(); });
        service.AddAsServerRemote(PromotionContent, names);
        service.AddAsServerRemote(PromotionsSegmentationConfig, names);
    }

    const promotions::PromotionsParametersConfig& PromotionParameters() const override {
        return promotionParameters_;
    }
    const promotions::PromotionsParametersConfig& SpecialPromotionParameters() const override {
        return specialPromotionParameters_;
    }
    const promotions::PromotionsParametersConfig& AllPromotionsParameters() const override {
        return allPromotionsParameters_;
    }
    void SetPromotionParameters(promotions::PromotionsParametersConfig config) {
        promotionParameters_ = std::move(config);
    }
    void SetSpecialPromotionParameters(promotions::PromotionsParametersConfig config) {
        specialPromotionParameters_ = std::move(config);
    }
    // The split tables follow only after DistributePromotionsParameters.
    void SetAllPromotionsParameters(promotions::PromotionsParametersConfig config) {
        allPromotionsParameters_ = std::move(config);
    }

    config::CardsConfig Cards;
    config::CardsUpgradeCostsConfig CardsUpgradeCosts;
    config::CardsUpgradeRewardsConfig CardsUpgradeRewards;
    config::ShopConfig Shop;
    config::ChestsConfig Chests;
    config::ZonesConfig Zones;
    // Never loaded: it keeps what it holds.
    config::WheelConfig Wheel;
    config::MiniGameConfig MiniGame;
    config::ShaftsConfig Shafts;
    config::ShaftBonusLevelsConfig ShaftBonusLevels;
    config::ShaftAutomateRequirementsConfig ShaftAutomateRequirements;
    config::MysteryBarrelConfigs MysteryBarrel;
    config::ShaftActivationChestRewardsConfig ShaftActivationChestRewards;
    config::PortalRewardConfig PortalReward;
    config::RewardFromRockFillConfig RewardFromRockFill;
    config::CoinRewardsFromRockFillConfig CoinRewardsFromRockFill;
    // The global parameters with the mode's overrides merged over them.
    config::ParametersConfig Parameters;
    config::BuyWorkerConfig BuyWorker;
    config::DamageAndHealthConfig DamageAndHealth;
    // Loaded in the main game only; an event's reload leaves it as it is.
    config::DamageAndHealthModifierConfig DamageAndHealthModifier;
    promotions::MegaPromotionsConfig MegaPromotions;
    promotions::PromotionsContentConfig PromotionContent;
    promotions::PromotionChainContentConfig PromotionChainContentConfig;
    promotions::PromotionDelayedRewardsContentConfig PromotionDelayedRewardsContentConfig;
    promotions::RubyPromotionContentConfig RubyPromotionContentConfig;
    promotions::RubyPromotionRewardValuesConfig RubyPromotionRewardValuesConfig;
    promotions::PromotionsMultyContentConfig PromotionsMultyContent;
    config::DailyRewardsCollectionConfig DailyRewardsCollection;
    promotions::MegaPromotionsBonusRewardsConfig MegaPromotionBonusRewards;
    config::GetAbsentResourceConfig GetAbsentResource;
    config::RateUsConfig RateUs;
    config::FreeChestConfig FreeChest;
    config::StorageMiniGameConfig StorageMiniGame;
    config::UIUnlockConfigs UIUnlock;
    config::RateUsAndIdfaWeightConfig RateUsAndIdfaWeight;
    config::ShaftBonusLevelMagicDustFormulasConfig ShaftBonusLevelMagicDustFormulas;
    promotions::PromotionsSegmentationConfig PromotionsSegmentationConfig;
    config::SurpriseConfig Surprise;
    config::GiftConfigs GiftConfig;
    // The complexity names the zone, shaft-bonus and shaft-automation configs are chosen by; set
    // before a reload by whoever switches the mode.
    config::ComplexitySpecificConfig Variants = config::ComplexitySpecificConfig::Default();
    config::CardDropChances MiniGameCardDropChances;
    config::NotificationsConfig Notifications;
    config::JettonsShopConfig JettonsShopConfig;

private:
    platform::task::Task<> ReloadNow(common::EventType eventType);
    void StartLoads(ModeConfigSet& set, common::EventType eventType);

    state::AddressablesService* addressablesService_ = nullptr;
    userdata::IRotationDataProvider* rotationData_ = nullptr;
    state::GlobalUserDataContainer* globalUserData_ = nullptr;
    const GlobalConfigContainer* globalConfig_ = nullptr;
    common::EventType eventType_ = common::EventType::Main;
    promotions::PromotionsParametersConfig allPromotionsParameters_;
    promotions::PromotionsParametersConfig promotionParameters_;
    promotions::PromotionsParametersConfig specialPromotionParameters_;
    config::SequentialReloads reloads_;
};

}  // namespace tobrins::state
