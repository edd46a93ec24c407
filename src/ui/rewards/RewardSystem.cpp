/*
 * Pays rewards through the payment and puts the popup after it. Both grant methods call Pay first
 * and look at the payout it returns; an empty one means there is nothing to show. The payout then
 * moves into shared ownership and goes to PayoutPopupTask, either deferred until awaited or
 * started and forgotten.
 */
#include "ui/rewards/RewardSystem.h"

#include <utility>

#include "config/ContentConfig.h"
#include "meta/rewards/RewardPayment.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::rewards {

RewardSystem::RewardSystem(meta::rewards::RewardPayment& payment, Services services)
    : payment_(&payment), services_(std::move(services)) {}

RewardSystem::~RewardSystem() = default;

// A missing set is only warned about, and both pointers are stored as given. If both are null, the
// warning names the sprites alone.
void RewardSystem::Initialize(std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites,
                              std::shared_ptr<const popup::rewards::UIViewTemplateProvider> templates) {
    if (sprites == nullptr || templates == nullptr) {
        platform::log::Logger::Warning("RewardSystem> the {} of the reward views are not loaded",
                                       sprites == nullptr ? "sprites" : "templates");
    }
    sprites_ = std::move(sprites);
    templates_ = std::move(templates);
}

RewardSystem::Config RewardSystem::ConvertToUniversal(const config::ContentConfig& rewardConfig,
                                                      const std::string& source) {
    return Config::FromContent(rewardConfig, source);
}

void RewardSystem::CreateLeveledEntities(std::int32_t count, const BigInteger& level, bool dynamite) {
    if (dynamite) {
        payment_->CreateDynamiteEntities(count, level);
    } else {
        payment_->CreateWorkerEntities(count, level);
    }
}

platform::task::Task<> RewardSystem::GiveRewardInternal(
    const Config& rewardConfig, bool useTimePotionNow,
    const std::optional<config::ChestRewards>& chestRewards, const std::function<void()>& onRewardIssued,
    bool showRewardPopup) {
    std::optional<meta::rewards::RewardPayout> payout =
        payment_->Pay(rewardConfig, useTimePotionNow, chestRewards, onRewardIssued);
    // The payment has already happened here, so a completed task means no popup, not necessarily
    // no reward.
    if (!payout.has_value() || !showRewardPopup) {
        return platform::task::Task<>::FromResult();
    }
    auto shared = std::make_shared<const meta::rewards::RewardPayout>(std::move(*payout));
    // The shared payout lives as long as the lambda does. The lambda also holds this, so the
    // reward system must outlive the task until it is awaited.
    return platform::task::Task<>::Deferred([this, shared] { return PayoutPopupTask(shared); });
}

bool RewardSystem::GiveRewardWithPopup(const Config& rewardConfig, bool useTimePotionNow) {
    std::optional<meta::rewards::RewardPayout> payout =
        payment_->Pay(rewardConfig, useTimePotionNow, std::nullopt, std::function<void()>());
    if (!payout.has_value()) {
        return false;
    }
    auto shared = std::make_shared<const meta::rewards::RewardPayout>(std::move(*payout));
    PayoutPopupTask(shared).Forget();
    // True reports the payment alone; the popup may still be running.
    return true;
}

}  // namespace tobrins::ui::rewards
