#include "ui/popup/rewards/IAPRewardPopupController.h"

#include "platform/log/Logger.h"

namespace tobrins::ui::popup::rewards {

platform::task::Task<void> IAPRewardPopupController::ShowItems(std::vector<RewardItem> items) {
    for (const RewardItem& item : items) {
        platform::log::Logger::Log("Rewards> no reward popup is built; the reward {} {} is not shown",
                                   item.AmountText, item.NameKey.empty() ? item.SpriteKey : item.NameKey);
    }
    return platform::task::Task<void>::FromResult();
}

platform::task::Task<void> IAPRewardPopupController::ShowItems(
    std::vector<std::shared_ptr<platform::engine::GameObject>> items) {
    platform::log::Logger::Log("Rewards> no reward popup is built; {} reward views are not shown",
                               items.size());
    return platform::task::Task<void>::FromResult();
}

}  // namespace tobrins::ui::popup::rewards
