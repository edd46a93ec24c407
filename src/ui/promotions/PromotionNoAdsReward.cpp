/*
 * Writes a reward's amount, worded as a time, into an optional label; without a label SetData
 * changes nothing.
 */
#include "ui/promotions/PromotionNoAdsReward.h"

#include "common/UILocale.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionNoAdsReward::Clone() const {
    return std::unique_ptr<PromotionNoAdsReward>(new PromotionNoAdsReward(*this));
}

void PromotionNoAdsReward::OnCloned(const platform::engine::CloneMap& map) {
    amount_.Remap(map);
}

void PromotionNoAdsReward::SetData(const tobrins::promotions::PromotionRewardViewData& cell) {
    if (tobrins::common::UILocale* amount = amount_.Get(); amount != nullptr) {
        // The token is set again at each fill, ahead of the parameters, so the text does not
        // depend on the token the label was built with.
        amount->SetNewToken("SimpleText");
        amount->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(cell.Amount, 1)});
    }
}

void PromotionNoAdsReward::SetAmountLocale(tobrins::common::UILocale* amount) {
    amount_.Reset(amount);
}

}  // namespace tobrins::ui::promotions
