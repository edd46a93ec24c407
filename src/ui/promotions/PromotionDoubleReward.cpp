/*
 * Hands a group of rewards to the single cells set beforehand, matching them by position; each
 * single cell then shows its own reward.
 */
#include "ui/promotions/PromotionDoubleReward.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/GameObject.h"
#include "ui/promotions/PromotionSingleReward.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionDoubleReward::Clone() const {
    return std::unique_ptr<PromotionDoubleReward>(new PromotionDoubleReward(*this));
}

void PromotionDoubleReward::OnCloned(const platform::engine::CloneMap& map) {
    // The copy constructor took the references over from the source, so each one is remapped
    // through the clone map.
    for (platform::ui::ComponentRef<PromotionSingleReward>& single : singleRewards_) {
        single.Remap(map);
    }
}

void PromotionDoubleReward::SetSingleRewards(const std::vector<PromotionSingleReward*>& singles) {
    singleRewards_.assign(singles.begin(), singles.end());
}

void PromotionDoubleReward::SetData(
    const std::vector<const tobrins::promotions::PromotionRewardViewData*>& cells) {
    // The shorter list decides: two cells with one reward give a count of 1, and the second cell
    // keeps what it had.
    const std::size_t count = std::min(singleRewards_.size(), cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (PromotionSingleReward* single = singleRewards_[i].Get();
            single != nullptr && cells[i] != nullptr) {
            single->SetData(*cells[i]);
        }
    }
}

}  // namespace tobrins::ui::promotions
