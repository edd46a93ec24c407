/*
 * Decides by reward kind whether a daily task reward may be paid, where the main game accepts
 * everything and other modes only a fixed list.
 */
#include "meta/dailytasks/ContentConfigExtensions.h"

#include <algorithm>

#include "common/CurrentEvent.h"

namespace tobrins::meta::dailytasks {

bool ContentConfigExtensions::CanClaimDailyTasksReward(const config::ContentConfig& reward) {
    if (common::CurrentEvent::IsMainMode()) {
        return true;
    }
    return std::find(RewardsClaimableInEvents.begin(), RewardsClaimableInEvents.end(), reward.RewardType) !=
           RewardsClaimableInEvents.end();
}

}  // namespace tobrins::meta::dailytasks
