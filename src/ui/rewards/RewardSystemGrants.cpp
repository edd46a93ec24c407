#include <utility>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "platform/log/Logger.h"
#include "ui/rewards/RewardSystem.h"
#include "userdata/IUserDataSaving.h"

namespace tobrins::ui::rewards {

platform::task::Task<> RewardSystem::PayoutPopupTask(std::shared_ptr<const RewardPayout> payout) {
    if (payout->ChestPopups != nullptr) {
        co_await std::move(*payout->ChestPopups);
    }
}

std::optional<RewardGetAnalyticsData> RewardSystem::GiveReward(const Config& rewardConfig) {
    if (rewardConfig.Type == config::UniversalRewardType::PremiumPass) {
        platform::log::Logger::Error("Non supported type of reward PremiumPass");
        return std::nullopt;
    }
    std::optional<RewardPayout> payout = Pay(rewardConfig, false, std::nullopt, {});
    if (!payout.has_value()) {
        return std::nullopt;
    }
    return SendEvent(payout->ReportedValue, rewardConfig);
}

platform::task::Task<std::optional<RewardGetAnalyticsData>> RewardSystem::GiveRewardAsync(
    Config rewardConfig, bool useTimePotionNow, std::optional<config::ChestRewards> chestRewards,
    std::function<void()> onRewardIssued) {
    std::optional<RewardPayout> payout = Pay(rewardConfig, useTimePotionNow, chestRewards, onRewardIssued);
    if (!payout.has_value()) {
        co_return std::nullopt;
    }
    const BigInteger reported = payout->ReportedValue;
    co_await PayoutPopupTask(std::make_shared<const RewardPayout>(std::move(*payout)));
    co_return SendEvent(reported, rewardConfig);
}

platform::task::Task<> RewardSystem::GiveRewardsAsync(std::vector<Config> rewardConfigs) {
    std::vector<platform::task::Task<>> popups;
    popups.reserve(rewardConfigs.size());
    for (const Config& config : rewardConfigs) {
        popups.push_back(GiveRewardInternal(config, false, std::nullopt, {}, true));
    }
    if (services_.GlobalUserData != nullptr) {
        services_.GlobalUserData->ForceSave();
    }
    if (services_.ModeUserData != nullptr) {
        services_.ModeUserData->ForceSave();
    }
    for (platform::task::Task<>& popup : popups) {
        co_await std::move(popup);
    }
}

void RewardSystem::ShowRewardPopup(std::shared_ptr<platform::engine::GameObject> rewardView) {
    ShowRewardPopup(std::vector<std::shared_ptr<platform::engine::GameObject>>{std::move(rewardView)});
}

void RewardSystem::ShowRewardPopup(std::vector<std::shared_ptr<platform::engine::GameObject>> items) {
    platform::log::Logger::Warning("RewardSystem> no reward popup is wired; {} items are not shown",
                                   items.size());
}

platform::task::Task<> RewardSystem::ShowRewardPopupAsync(
    std::shared_ptr<platform::engine::GameObject> rewardView) {
    return ShowRewardPopupAsync(
        std::vector<std::shared_ptr<platform::engine::GameObject>>{std::move(rewardView)});
}

platform::task::Task<> RewardSystem::ShowRewardPopupAsync(
    std::vector<std::shared_ptr<platform::engine::GameObject>> items) {
    ShowRewardPopup(std::move(items));
    return platform::task::Task<>::FromResult();
}

RewardGetAnalyticsData RewardSystem::SendEvent(const BigInteger& calculatedValue, const Config& reward) {
    RewardGetAnalyticsData data;
    data.Source = reward.Source;
    data.Type = reward.Type == config::UniversalRewardType::Chest
                    ? reward.Id
                    : balance::UniversalRewardTypeExtensions::ToAnalyticsName(reward.Type);
    data.Value = ::tobrins::common::BigIntExtensions::ToReadable(calculatedValue);
    return data;
}

}  // namespace tobrins::ui::rewards
