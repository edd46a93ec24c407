#pragma once

#include <memory>

#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/AdventureZoneConfigsNew.h"
#include "config/CardDropChances.h"
#include "config/AbTestConfigsContainer.h"
#include "config/BannerConfig.h"
#include "config/CampaignsConfig.h"
#include "config/ConesConfig.h"
#include "config/CoolnessConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "config/DailyTasksConfig.h"
#include "config/EventJettonsConfig.h"
#include "config/EventRatingScoresConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/IconsConfig.h"
#include "config/ItemsAndMagicConfig.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "config/OfferwallConfig.h"
#include "config/OldCoolnessConfig.h"
#include "config/ParametersConfigMerge.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "config/RareItemsConfig.h"
#include "config/VudovoravConfig.h"
#include "promotions/ShopPromotionsConfig.h"

namespace tobrins::state {

// One complete set of the mode-independent configs, as one reload of the global configs produces
// it. A new set starts with an empty config in every stored member, so readers never meet a
// missing object; the cones variants and the six adventure variants stay empty until loaded.
struct GlobalConfigSet {
    std::shared_ptr<config::ParametersConfigMerge> Parameters =
        std::make_shared<config::ParametersConfigMerge>();
    std::shared_ptr<config::RareItemsConfig> RareItemsConfig = std::make_shared<config::RareItemsConfig>();
    std::shared_ptr<config::LegendaryItemsConfig> LegendaryItemsConfig =
        std::make_shared<config::LegendaryItemsConfig>();
    std::shared_ptr<config::MagicLevelsConfig> MagicLevelsConfig =
        std::make_shared<config::MagicLevelsConfig>();
    std::shared_ptr<config::ItemsUnlockConfig> ItemsUnlockConfig =
        std::make_shared<config::ItemsUnlockConfig>();
    std::shared_ptr<config::ItemsAndMagicConfig> ItemsAndMagicConfig =
        std::make_shared<config::ItemsAndMagicConfig>();
    std::shared_ptr<config::EventRewardsSwapConfig> EventRewardsSwapConfig =
        std::make_shared<config::EventRewardsSwapConfig>();
    std::shared_ptr<config::CardDropChances> EventCardDropChances =
        std::make_shared<config::CardDropChances>();
    // By group, in the order the variants were loaded.
    config::AbTestConfigsContainer<config::ConesConfig> ConesConfigs;
    std::shared_ptr<config::MysteryBarrelCampaignConfigs> MysteryBarrelFromCampaignOverrideConfigs =
        std::make_shared<config::MysteryBarrelCampaignConfigs>();
    std::shared_ptr<config::PiggyBankABConfigsContainer> PiggyBankConfigs =
        std::make_shared<config::PiggyBankABConfigsContainer>();
    std::shared_ptr<config::CampaignsConfig> CampaignsConfig = std::make_shared<config::CampaignsConfig>();
    std::shared_ptr<config::VudovoravConfig> VudovoravConfig = std::make_shared<config::VudovoravConfig>();
    std::shared_ptr<config::DailyTaskCollectionConfig> DailyTaskCollectionConfig =
        std::make_shared<config::DailyTaskCollectionConfig>();
    std::shared_ptr<config::IconsConfig> IconsConfig = std::make_shared<config::IconsConfig>();
    std::shared_ptr<config::EventJettonsConfig> EventJettonsConfig =
        std::make_shared<config::EventJettonsConfig>();
    std::shared_ptr<adventure::AdventureRewardsConfig> AdventureRewardsConfigOld;
    std::shared_ptr<adventure::AdventureRewardsConfigNew> AdventureRewardsConfigNew;
    std::shared_ptr<adventure::AdventurePremiumPassesConfig> AdventurePremiumPassesConfigOld;
    std::shared_ptr<adventure::AdventurePremiumPassesConfigNew> AdventurePremiumPassesConfigNew;
    std::shared_ptr<adventure::AdventureZoneConfigs> AdventureZoneConfigsOld;
    std::shared_ptr<adventure::AdventureZoneConfigsNew> AdventureZoneConfigsNew;
    std::shared_ptr<adventure::AdventureBonusRewardsConfig> AdventureBonusRewardsConfig =
        std::make_shared<adventure::AdventureBonusRewardsConfig>();
    // These seven come from the balance version the player moves to next.
    std::shared_ptr<promotions::ShopPromotionsConfig> ShopPromotionsConfig =
        std::make_shared<promotions::ShopPromotionsConfig>();
    std::shared_ptr<config::OldCoolnessConfig> OldCoolnessConfig =
        std::make_shared<config::OldCoolnessConfig>();
    std::shared_ptr<config::CoolnessConfig> CoolnessConfig = std::make_shared<config::CoolnessConfig>();
    std::shared_ptr<config::EventRatingScoresConfig> EventRatingScoresConfig =
        std::make_shared<config::EventRatingScoresConfig>();
    std::shared_ptr<config::OfferwallConfig> OfferwallConfig = std::make_shared<config::OfferwallConfig>();
    std::shared_ptr<config::BannerConfig> BannerConfig = std::make_shared<config::BannerConfig>();
    std::shared_ptr<config::DailyTasksConfig> DailyTasksConfig = std::make_shared<config::DailyTasksConfig>();
};

}  // namespace tobrins::state
