#pragma once

#include <cstddef>
#include <cstdint>

namespace tobrins::promotions {

class MegaPromotionsRewardsData;

// Where the mega popup's bonus strip stands: which page of three it shows, whose timer its status
// line tells, and how far the line has come. Without saved slots: no timer, the first page, no counts.
struct BonusRewardMetaData {
    static constexpr std::int32_t ElementsToView = 3;

    // The reward whose timer the status line shows: the first Opening slot, or -1.
    std::int32_t ElementIndexToTimerView = -1;
    // The first reward of the page shown.
    std::int32_t ElementToViewStart = 0;
    std::int32_t TotalElementsCount = 0;
    std::int32_t ClaimedCount = 0;
    // Every reward is Open or Claimed.
    bool FinalState = false;

    static BonusRewardMetaData FromSlots(const MegaPromotionsRewardsData& slots);
    // The page holding the reward after the last claimed one, or the first claimable one if that
    // comes earlier; the first page when nothing is Open or Opening.
    static std::int32_t StartViewElementIndex(const MegaPromotionsRewardsData& slots);

    // The end of the page within `count` rewards: a list that is no multiple of three ends on a
    // short page.
    std::size_t PageEnd(std::size_t count) const;

    friend bool operator==(const BonusRewardMetaData&, const BonusRewardMetaData&) = default;
};

}  // namespace tobrins::promotions
