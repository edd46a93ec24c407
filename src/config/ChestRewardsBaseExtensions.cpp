/*
 * Widens plain amounts to ChestRewards by assigning the base part and adding a present but
 * default-made bonus.
 */
#include "config/ChestRewardsBaseExtensions.h"

namespace tobrins::config {

ChestRewards ChestRewardsBaseExtensions::ToChestRewards(const ChestRewardsBase& data) {
    ChestRewards rewards;
    static_cast<ChestRewardsBase&>(rewards) = data;
    rewards.BonusRewards.emplace();
    return rewards;
}

}  // namespace tobrins::config
