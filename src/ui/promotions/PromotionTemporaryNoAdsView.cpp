/*
 * Splits an offer between the cell for the ad break and the inherited reward row. Fill finds the
 * first break, passes the texts, badge and end time to the inherited helpers, gives the break to
 * the double income cell and sends the rest to SetupRewards.
 */
#include "ui/promotions/PromotionTemporaryNoAdsView.h"

#include <algorithm>
#include <iterator>

#include "common/UILocale.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"

namespace tobrins::ui::promotions {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

std::unique_ptr<platform::engine::Behaviour> PromotionTemporaryNoAdsView::Clone() const {
    return std::unique_ptr<PromotionTemporaryNoAdsView>(new PromotionTemporaryNoAdsView(*this));
}

void PromotionTemporaryNoAdsView::OnCloned(const platform::engine::CloneMap& map) {
    PromotionConfigurableView::OnCloned(map);
    doubleIncome_.Remap(map);
}

void PromotionTemporaryNoAdsView::Fill(const PromotionViewData& data) {
    const auto isBreak = [](const PromotionRewardViewData& reward) {
        return reward.Type == UniversalRewardType::TemporaryNoAds;
    };
    const auto found = std::find_if(data.Rewards.begin(), data.Rewards.end(), isBreak);
    // Leaves before anything is written, so a view filled earlier keeps what it showed.
    if (found == data.Rewards.end()) {
        return;
    }
    if (tobrins::common::UILocale* bonus = BonusText(); bonus != nullptr) {
        bonus->SetParams({data.BonusText});
    }
    ShowBonusBadge(data.BonusText);
    SetEndTimestamp(data.EndTimestamp);
    SetData(data);
    if (PromotionDoubleIncomeReward* doubleIncome = doubleIncome_.Get(); doubleIncome != nullptr) {
        doubleIncome->SetData(*found);
    }
    // The other rewards go to the usual cells; the offer's own list stays as the caller gave it.
    PromotionViewData others = data;
    // Every break is dropped here, not just the one shown above. This copy ends with the call, so
    // pointers into its rewards must not be kept beyond SetupRewards.
    others.Rewards.clear();
    std::copy_if(data.Rewards.begin(), data.Rewards.end(), std::back_inserter(others.Rewards),
                 [&isBreak](const PromotionRewardViewData& reward) { return !isBreak(reward); });
    SetupRewards(others);
}

void PromotionTemporaryNoAdsView::SetDoubleIncome(PromotionDoubleIncomeReward* doubleIncome) {
    doubleIncome_.Reset(doubleIncome);
}

}  // namespace tobrins::ui::promotions
