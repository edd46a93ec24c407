/*
 * Fills the offer through the base view, then sets the bonus text and hides the badge when that
 * text is empty.
 */
#include "ui/promotions/PromotionNoAdsView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"

namespace tobrins::ui::promotions {

std::unique_ptr<platform::engine::Behaviour> PromotionNoAdsView::Clone() const {
    return std::unique_ptr<PromotionNoAdsView>(new PromotionNoAdsView(*this));
}

void PromotionNoAdsView::Fill(const tobrins::promotions::PromotionViewData& data) {
    PromotionConfigurableView::Fill(data);
    if (tobrins::common::UILocale* bonus = BonusText(); bonus != nullptr) {
        bonus->SetParams({data.BonusText});
    }
    // This comes after the base Fill, so an empty text leaves the badge hidden; any other text
    // leaves it as the base did.
    if (platform::engine::GameObject* badge = PromotionBonus(); badge != nullptr && data.BonusText.empty()) {
        badge->SetActive(false);
    }
}

}  // namespace tobrins::ui::promotions
