/*
 * Shows how long a timed reward lasts by writing its amount, worded as a time, into one label; a
 * clone remaps its reference to that label in OnCloned.
 */
#include "ui/promotions/PromotionDoubleIncomeReward.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionDoubleIncomeReward::Clone() const {
    return std::unique_ptr<PromotionDoubleIncomeReward>(new PromotionDoubleIncomeReward(*this));
}

void PromotionDoubleIncomeReward::OnCloned(const platform::engine::CloneMap& map) {
    timeLocale_.Remap(map);
}

void PromotionDoubleIncomeReward::SetData(const tobrins::promotions::PromotionRewardViewData& cell) {
    // The cell is switched on before the label is looked up, so it shows even when no label was
    // set.
    Owner().SetActive(true);
    if (tobrins::common::UILocale* time = timeLocale_.Get(); time != nullptr) {
        time->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(cell.Amount, 1)});
    }
}

void PromotionDoubleIncomeReward::SetTimeLocale(tobrins::common::UILocale* time) {
    timeLocale_.Reset(time);
}

}  // namespace tobrins::ui::promotions
