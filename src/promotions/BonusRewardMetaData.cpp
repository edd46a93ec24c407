#include "promotions/BonusRewardMetaData.h"

#include <algorithm>

#include "promotions/MegaPromotionsRewardsData.h"

namespace tobrins::promotions {

BonusRewardMetaData BonusRewardMetaData::FromSlots(const MegaPromotionsRewardsData& slots) {
    BonusRewardMetaData data;
    // Without slots there is no timer to tell, and the line has not begun.
    if (slots.empty()) {
        return data;
    }
    data.ElementIndexToTimerView = slots.FirstElementWithState(MegaPromotionRewardState::Opening);
    data.ElementToViewStart = StartViewElementIndex(slots);
    data.TotalElementsCount = static_cast<std::int32_t>(slots.size());
    data.ClaimedCount = slots.CountOf(MegaPromotionRewardState::Claimed);
    data.FinalState =
        slots.CountOf(MegaPromotionRewardState::Open) + data.ClaimedCount == data.TotalElementsCount;
    return data;
}

std::int32_t BonusRewardMetaData::StartViewElementIndex(const MegaPromotionsRewardsData& slots) {
    if (slots.empty()) {
        return 0;
    }
    std::int32_t focus = slots.FirstElementWithState(MegaPromotionRewardState::Open);
    if (focus == -1) {
        focus = slots.LastElementWithState(MegaPromotionRewardState::Opening);
    }
    std::int32_t anchor = slots.LastElementWithState(MegaPromotionRewardState::Claimed);
    if (anchor == -1) {
        anchor = focus;
    }
    const std::int32_t pivot = std::min(anchor, focus);
    // Whole pages only; with nothing Open or Opening the pivot is -1 and the first page shows.
    return (pivot + 1) / ElementsToView * ElementsToView;
}

std::size_t BonusRewardMetaData::PageEnd(std::size_t count) const {
    const auto start = static_cast<std::size_t>(std::max(0, ElementToViewStart));
    return std::min(count, start + static_cast<std::size_t>(ElementsToView));
}

}  // namespace tobrins::promotions
