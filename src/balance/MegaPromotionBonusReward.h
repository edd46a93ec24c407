#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "balance/BasePromotionReward.h"
#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionRewardData.h"
#include "promotions/MegaPromotionRewardState.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::balance {

// One bonus reward of a mega promotion as the popup shows it: the reward, fixed when it is made,
// the state and opening time of its slot, copied in by UpdateInfo, and the cell that draws it.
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

    // Copies each saved slot into the reward at its index. Slots that are missing or do not match
    // the rewards one to one (the config changed since the last check) leave the rewards as made;
    // whether they were copied.
    static bool ApplySlots(std::vector<MegaPromotionBonusReward>& rewards,
                           const promotions::MegaPromotionsRewardsData* slots);
    // The rewards of the page the strip shows; the last page of a list that is no multiple of
    // three is short.
    static std::vector<MegaPromotionBonusReward> Page(const std::vector<MegaPromotionBonusReward>& rewards,
                                                      const promotions::BonusRewardMetaData& page);

    std::shared_ptr<BasePromotionReward> Reward;
    promotions::MegaPromotionRewardState State = promotions::MegaPromotionRewardState::Closed;
    // None: the strip draws no cell for it.
    std::optional<promotions::PromotionRewardViewData> Model;

private:
    std::int64_t openEndTime_ = 0;
};

}  // namespace tobrins::balance
