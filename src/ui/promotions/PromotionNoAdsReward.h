#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::promotions {

// The cell of a no-ads reward; a reward for a while shows how long.
class PromotionNoAdsReward : public platform::engine::Behaviour {
public:
    PromotionNoAdsReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetAmountLocale(tobrins::common::UILocale* amount);
    // The amount is the length of the break in seconds.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);

private:
    PromotionNoAdsReward(const PromotionNoAdsReward& other) = default;

    platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
};

}  // namespace tobrins::ui::promotions
