/*
 * Adapts two scene services to the adventure's reward interface: value and level queries go
 * straight to the payment, and giving a reward is awaited on the reward system.
 */
#include "startup/roots/adventure/AdventureRewardSystem.h"

#include <optional>
#include <utility>

#include "meta/rewards/RewardPayment.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::startup {

platform::numeric::BigInteger AdventureRewardSystem::GetValue(
    const meta::rewards::UniversalRewardConfig& config, bool reduceToInt) const {
    return payment_.GetValue(config, reduceToInt);
}

platform::numeric::BigInteger AdventureRewardSystem::GetLevel(
    const meta::rewards::UniversalRewardConfig& config) const {
    return payment_.GetLevel(config);
}

platform::task::Task<> AdventureRewardSystem::GiveRewardAsync(meta::rewards::UniversalRewardConfig reward,
                                                              std::function<void()> onRewardIssued) {
    // Reward and callback arrive by value, so the coroutine owns them before they are moved on.
    co_await rewards_.GiveRewardAsync(std::move(reward), false, std::nullopt, std::move(onRewardIssued));
}

}  // namespace tobrins::startup
