/*
 * Drives a reward cell that shows a chest: SetData passes the chest's type to its renderer and
 * writes the amount, and ButtonClickStream passes on the info button's clicks. Part references are
 * tested before use, so a cell lacking one part still fills the others.
 */
#include "ui/promotions/PromotionChestReward.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/ChestThirdDRender.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionChestReward::Clone() const {
    return std::unique_ptr<PromotionChestReward>(new PromotionChestReward(*this));
}

// Cloning copies references to the original's parts, and this step swaps them for the copy's own.
// A new part needs a line here as well as in SetParts.
void PromotionChestReward::OnCloned(const platform::engine::CloneMap& map) {
    infoButton_.Remap(map);
    chestTotal_.Remap(map);
    chest_.Remap(map);
}

void PromotionChestReward::SetParts(const Parts& parts) {
    infoButton_.Reset(parts.InfoButton);
    chestTotal_.Reset(parts.ChestTotal);
    chest_.Reset(parts.Chest);
}

void PromotionChestReward::SetData(const tobrins::promotions::PromotionRewardViewData& cell) {
    if (!cell.Chest.has_value()) {
        return;
    }
    if (common::ChestThirdDRender* chest = chest_.Get(); chest != nullptr) {
        chest->SetChestType(cell.Chest->Type);
    }
    if (tobrins::common::UILocale* total = chestTotal_.Get(); total != nullptr) {
        // An amount of 1 hides the count and 2 shows it. The parameter is written in both cases.
        total->Owner().SetActive(cell.Amount > 1);
        total->SetParams({cell.Amount});
    }
}

platform::reactive::Observable<platform::reactive::Unit> PromotionChestReward::ButtonClickStream() const {
    platform::ui::Button* button = infoButton_.Get();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

}  // namespace tobrins::ui::promotions
