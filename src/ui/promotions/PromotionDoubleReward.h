#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::ui::promotions {

class PromotionSingleReward;

// Two resource rewards of an offer in one cell, when the offer has too many for a cell each.
class PromotionDoubleReward : public platform::engine::Behaviour {
public:
    PromotionDoubleReward() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetSingleRewards(const std::vector<PromotionSingleReward*>& singles);
    // The i-th single cell shows the i-th reward, as far as both go.
    void SetData(const std::vector<const tobrins::promotions::PromotionRewardViewData*>& cells);

private:
    PromotionDoubleReward(const PromotionDoubleReward& other) = default;

    std::vector<platform::ui::ComponentRef<PromotionSingleReward>> singleRewards_;
};

}  // namespace tobrins::ui::promotions
