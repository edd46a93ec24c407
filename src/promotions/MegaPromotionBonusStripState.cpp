/*
 * Turns one page of bonus reward slots into the strip's point flags, slider count and status line.
 * `Of` walks the page positions, looks up each slot's state and passes it to `PointOf`; nothing is
 * kept between calls.
 */
#include "promotions/MegaPromotionBonusStripState.h"

#include <cstddef>

#include "promotions/MegaPromotionsRewardsData.h"

namespace tobrins::promotions {

MegaPromotionBonusStripState::Point MegaPromotionBonusStripState::PointOf(std::int32_t index,
                                                                          MegaPromotionRewardState state) {
    Point point;
    point.Index = index;
    point.Number = index + 1;
    point.ClaimButton = state == MegaPromotionRewardState::Open;
    point.Check = state == MegaPromotionRewardState::Claimed;
    point.FullPoint = state != MegaPromotionRewardState::Open;
    return point;
}

MegaPromotionBonusStripState MegaPromotionBonusStripState::Of(const MegaPromotionsRewardsData& slots,
                                                              const BonusRewardMetaData& page) {
    MegaPromotionBonusStripState strip;
    for (std::size_t position = 0; position < strip.Points.size(); ++position) {
        // With a start of 3, position 2 stands for index 5; given five slots that is past the end,
        // so it counts as Closed and leaves the slider alone.
        const std::int32_t index = page.ElementToViewStart + static_cast<std::int32_t>(position);
        const bool exists = index >= 0 && static_cast<std::size_t>(index) < slots.size();
        const MegaPromotionRewardState state =
            exists ? slots[static_cast<std::size_t>(index)].State : MegaPromotionRewardState::Closed;
        strip.Points[position] = PointOf(index, state);
        if (state == MegaPromotionRewardState::Open || state == MegaPromotionRewardState::Claimed) {
            ++strip.SliderValue;
        }
    }
    strip.StatusVisible = !page.FinalState;
    // At -1 no timer is shown, so the defaults stay: the TimerNotExist key and a TimerIndex of -1.
    if (page.ElementIndexToTimerView != -1) {
        strip.StatusKey = TimerExist;
        strip.TimerIndex = page.ElementIndexToTimerView;
    }
    return strip;
}

}  // namespace tobrins::promotions
