#pragma once

#include "config/CardDropChances.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/FreeChestConfig.h"
#include "config/GiftConfig.h"
#include "config/JettonsShopConfig.h"
#include "config/MiniGameConfig.h"
#include "config/ShopConfig.h"
#include "config/WheelConfig.h"
#include "meta/DailyRewardsConfig.h"
#include "meta/GetAbsentResourceConfig.h"
#include "meta/PortalRewardConfig.h"
#include "meta/StorageMiniGameConfig.h"
#include "meta/SurpriseConfig.h"

namespace tobrins::config {
class ConfigReloadSet;
}  // namespace tobrins::config

namespace tobrins::meta {

// The meta game's configs of the mode that runs (cards, chests, the shops, the mini-games and the
// daily gifts), as one part of the mode's configs.
class MetaModeConfigs {
public:
    // Adds the loads of these configs to a reload of the mode's configs.
    void StageLoads(config::ConfigReloadSet& set);
    // Adds the wheel's load, for a mode whose configs name wheel assets.
    void StageWheelLoad(config::ConfigReloadSet& set);

    config::CardsConfig Cards;
    config::CardsUpgradeCostsConfig CardsUpgradeCosts;
    config::CardsUpgradeRewardsConfig CardsUpgradeRewards;
    config::ShopConfig Shop;
    config::ChestsConfig Chests;
    // Loaded only for a mode whose configs name wheel assets; otherwise it keeps what it holds.
    config::WheelConfig Wheel;
    config::MiniGameConfig MiniGame;
    meta::PortalRewardConfig PortalReward;
    meta::DailyRewardsCollectionConfig DailyRewardsCollection;
    meta::GetAbsentResourceConfig GetAbsentResource;
    config::FreeChestConfig FreeChest;
    meta::StorageMiniGameConfig StorageMiniGame;
    meta::SurpriseConfig Surprise;
    config::GiftConfigs GiftConfig;
    config::CardDropChances MiniGameCardDropChances;
    config::JettonsShopConfig JettonsShopConfig;
};

}  // namespace tobrins::meta
