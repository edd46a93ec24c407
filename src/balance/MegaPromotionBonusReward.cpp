/*
 * Matches bonus rewards to their saved slots by position, cuts out the rewards of one page and
 * counts down to a slot's opening.
 */
#include "balance/MegaPromotionBonusReward.h"

#include <algorithm>
#include <cstddef>

#include "common/ServerTime.h"

namespace tobrins::balance {

std::int64_t MegaPromotionBonusReward::TimeToOpen() const {
    return std::max<std::int64_t>(0, openEndTime_ - common::ServerTime::CurrentUtc());
}

bool MegaPromotionBonusReward::ApplySlots(std::vector<MegaPromotionBonusReward>& rewards,
                                          const promotions::MegaPromotionsRewardsData* slots) {
    // Checked before anything is copied, so the update is all or nothing and the index below is
    // valid in both lists.
    if (slots == nullptr || slots->size() != rewards.size()) {
        return false;
    }
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        rewards[index].UpdateInfo((*slots)[index]);
    }
    return true;
}

std::vector<MegaPromotionBonusReward> MegaPromotionBonusReward::Page(
    const std::vector<MegaPromotionBonusReward>& rewards, const promotions::BonusRewardMetaData& page) {
    // A negative start is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned index.
    const auto start = static_cast<std::size_t>(std::max(0, page.ElementToViewStart));
    const std::size_t end = page.PageEnd(rewards.size());
    if (start >= end) {
        return {};
    }
    // The rewards are copied, but each copy shares its Reward object with the original.
    return {rewards.begin() + static_cast<std::ptrdiff_t>(start),
            rewards.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace tobrins::balance
