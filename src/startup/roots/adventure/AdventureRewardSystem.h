#pragma once

#include <functional>

#include "adventure/IAdventureRewardSystem.h"

namespace tobrins::meta::rewards {
class RewardPayment;
}
namespace tobrins::ui::rewards {
class RewardSystem;
}

namespace tobrins::startup {

// The game scene's reward system as the adventure's services see it: the payment evaluates the
// formulas, the reward system pays and shows the popup.
class AdventureRewardSystem final : public adventure::IAdventureRewardSystem {
public:
    AdventureRewardSystem(meta::rewards::RewardPayment& payment, ui::rewards::RewardSystem& rewards)
        : payment_(payment), rewards_(rewards) {}

    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig& config,
                                           bool reduceToInt) const override;
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig& config) const override;
    platform::task::Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                                           std::function<void()> onRewardIssued) override;

private:
    meta::rewards::RewardPayment& payment_;
    ui::rewards::RewardSystem& rewards_;
};

}  // namespace tobrins::startup
