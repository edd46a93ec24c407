#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/ComponentRef.h"
#include "ui/promotions/PromotionConfigurableView.h"

namespace tobrins::ui::promotions {

class PromotionDoubleIncomeReward;

// The offer of ads switched off for a while: the break in a cell of its own, the other rewards
// in the usual cells. An offer without such a break shows nothing. It has no timer.
class PromotionTemporaryNoAdsView : public PromotionConfigurableView {
public:
    PromotionTemporaryNoAdsView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetDoubleIncome(PromotionDoubleIncomeReward* doubleIncome);

    void Fill(const tobrins::promotions::PromotionViewData& data) override;
    void UpdateTimer(std::int64_t currentTimestamp) override { static_cast<void>(currentTimestamp); }

private:
    PromotionTemporaryNoAdsView(const PromotionTemporaryNoAdsView& other) = default;

    platform::ui::ComponentRef<PromotionDoubleIncomeReward> doubleIncome_;
};

}  // namespace tobrins::ui::promotions
