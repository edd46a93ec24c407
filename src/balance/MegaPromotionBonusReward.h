#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "balance/BasePromotionReward.h"
#include "promotions/MegaPromotionRewardData.h"
#include "promotions/MegaPromotionRewardState.h"

namespace tobrins::balance {

// One bonus reward of a mega promotion as the popup shows it: the reward, fixed when it is made,
// and the state and opening time of its slot, copied in by UpdateInfo.
class MegaPromotionBonusReward {
public:
    explicit MegaPromotionBonusReward(std::shared_ptr<BasePromotionReward> reward)
        : Reward(std::move(reward)) {}

    void UpdateInfo(const promotions::MegaPromotionRewardData& slot) {
        State = slot.State;
        openEndTime_ = slot.OpenEndTime;
    }
    // Seconds until its slot opens by the server clock; never below 0.
    std::int64_t TimeToOpen() const;

    std::shared_ptr<BasePromotionReward> Reward;
    promotions::MegaPromotionRewardState State = promotions::MegaPromotionRewardState::Closed;

private:
    std::int64_t openEndTime_ = 0;
};

}  // namespace tobrins::balance
