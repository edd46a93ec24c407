/*
 * Walks the rewards once and lists the cells to create, testing the type first, then the card,
 * chest and daily contents; what is left is drawn as a resource, alone or in pairs. The cells
 * point into the caller's list, so it must outlive them and not grow or shrink meanwhile.
 */
#include "ui/promotions/PromotionRewardLayout.h"

#include <algorithm>
#include <cstddef>

namespace tobrins::ui::promotions {

namespace {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;

bool IsResourceRewardCell(const PromotionRewardViewData& reward) {
    return reward.Resource.has_value();
}

void AddSingleRewardCell(std::vector<PromotionRewardLayout::Cell>& cells,
                         PromotionRewardLayout::CellKind kind, const PromotionRewardViewData& reward) {
    if (IsResourceRewardCell(reward)) {
        cells.push_back({kind, &reward, nullptr});
    }
}

}  // namespace

std::vector<PromotionRewardLayout::Cell> PromotionRewardLayout::Make(
    const std::vector<PromotionRewardViewData>& rewards) {
    std::vector<Cell> cells;
    const std::size_t count = rewards.size();
    // Permanent no-ads alone is left out of this count; a break, a card or a chest still counts.
    // Permanent no-ads with three resources gives 3 and no pairing, while four resources give 4
    // and two Double cells.
    const auto besidesNoAds = static_cast<std::size_t>(std::count_if(
        rewards.begin(), rewards.end(),
        [](const PromotionRewardViewData& reward) { return reward.Type != UniversalRewardType::NoAds; }));
    const bool paired = besidesNoAds > 3;
    for (std::size_t i = 0; i < count; ++i) {
        const PromotionRewardViewData& reward = rewards[i];
        if (reward.Type == UniversalRewardType::NoAds) {
            cells.push_back({CellKind::NoAds, &reward, nullptr});
        } else if (reward.Type == UniversalRewardType::TemporaryNoAds) {
            cells.push_back({CellKind::TemporaryNoAds, &reward, nullptr});
        } else if (reward.CardId.has_value()) {
            cells.push_back({CellKind::Card, &reward, nullptr});
        } else if (reward.Chest.has_value()) {
            cells.push_back({CellKind::Chest, &reward, nullptr});
        } else if (reward.Type == UniversalRewardType::DailyRewards && reward.DailyRewards.has_value()) {
            // One daily reward can give several cells, each pointing into the nested list.
            for (const PromotionRewardViewData& daily : *reward.DailyRewards) {
                if (daily.Type != UniversalRewardType::TemporaryNoAds &&
                    daily.Type != UniversalRewardType::Chest && daily.Type != UniversalRewardType::NoAds) {
                    AddSingleRewardCell(cells, CellKind::DailySingle, daily);
                }
            }
        } else if (paired && i + 1 < count) {
            // The pair is taken together whatever it holds; only two resources make a cell.
            const PromotionRewardViewData& next = rewards[i + 1];
            if (IsResourceRewardCell(reward) && IsResourceRewardCell(next)) {
                cells.push_back({CellKind::Double, &reward, &next});
            }
            // Steps past the partner. Of five resources, 0 and 1 share a cell, then 2 and 3; 4 has
            // no successor and gets a Single.
            ++i;
        } else {
            AddSingleRewardCell(cells, CellKind::Single, reward);
        }
    }
    return cells;
}

}  // namespace tobrins::ui::promotions
