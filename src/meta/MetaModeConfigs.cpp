/*
 * Pairs each of the mode's meta config loads with the member that receives its result and stages
 * the pairs on a reload set. A config added to the class joins the reload only once it is staged
 * here too.
 */
#include "meta/MetaModeConfigs.h"

#include "config/ConfigReloadSet.h"
#include "config/ModeConfigLoad.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::meta {

void MetaModeConfigs::StageLoads(config::ConfigReloadSet& set) {
    using Load = config::ModeConfigLoad;
    set.StageInto(Load::DailyRewardsCollection, DailyRewardsCollection);
    set.StageInto(Load::Cards, Cards);
    set.StageInto(Load::CardsUpgradeCosts, CardsUpgradeCosts);
    set.StageInto(Load::CardsUpgradeRewards, CardsUpgradeRewards);
    set.StageInto(Load::Shop, Shop);
    set.StageInto(Load::Chests, Chests);
    set.StageInto(Load::MiniGame, MiniGame);
    set.StageInto(Load::PortalReward, PortalReward);
    set.StageInto(Load::GetAbsentResource, GetAbsentResource);
    set.StageInto(Load::FreeChest, FreeChest);
    set.StageInto(Load::StorageMiniGame, StorageMiniGame);
    set.StageInto(Load::MiniGameCardDropChances, MiniGameCardDropChances);
    set.StageInto(Load::Surprise, Surprise);
    set.StageInto(Load::Gift, GiftConfig);
    set.StageInto(Load::JettonsShop, JettonsShopConfig);
}

// StageLoads leaves Wheel out, so a mode with wheel assets needs both calls on the same set; with
// StageLoads alone, this reload does not touch Wheel.
void MetaModeConfigs::StageWheelLoad(config::ConfigReloadSet& set) {
    set.StageInto(config::ModeConfigLoad::Wheel, Wheel);
}

}  // namespace tobrins::meta
