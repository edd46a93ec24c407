#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::promotions {

// The cell of the income doubled for a while, in a temporary no-ads offer.
class PromotionDoubleIncomeReward : public platform::engine::Behaviour {
public:
    PromotionDoubleIncomeReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetTimeLocale(tobrins::common::UILocale* time);
    // Shows the cell with the length of the reward in seconds.
    void SetData(const tobrins::promotions::PromotionRewardViewData& cell);

private:
    PromotionDoubleIncomeReward(const PromotionDoubleIncomeReward& other) = default;

    platform::ui::ComponentRef<tobrins::common::UILocale> timeLocale_;
};

}  // namespace tobrins::ui::promotions
