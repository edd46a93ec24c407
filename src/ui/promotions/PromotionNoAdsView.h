#pragma once

#include <cstdint>
#include <memory>

#include "ui/promotions/PromotionConfigurableView.h"

namespace tobrins::ui::promotions {

// The offer of ads switched off for good; its bonus badge shows only with a bonus text. It has no
// timer.
class PromotionNoAdsView : public PromotionConfigurableView {
public:
    PromotionNoAdsView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void Fill(const tobrins::promotions::PromotionViewData& data) override;
    void UpdateTimer(std::int64_t currentTimestamp) override { static_cast<void>(currentTimestamp); }

private:
    PromotionNoAdsView(const PromotionNoAdsView& other) = default;
};

}  // namespace tobrins::ui::promotions
