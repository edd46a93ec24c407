#include "ui/popup/rewards/IAPRewardPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/rewards/RewardViewCreator.h"

namespace tobrins::ui::popup::rewards {

IAPRewardPopupController::IAPRewardPopupController(PopupController& popups, const RewardViewCreator* views,
                                                   platform::engine::Scene* scene)
    : popups_(&popups), views_(views), scene_(scene) {}

IAPRewardPopupController::~IAPRewardPopupController() = default;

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

platform::task::Task<void> IAPRewardPopupController::ShowChest(
    window::chest::ChestRewardWindow::ViewData viewData) {
    platform::log::Logger::Log("Rewards> no reward popup is built; the chest \"{}\" is not shown",
                               viewData.ChestConfig.Id);
    return platform::task::Task<void>::FromResult();
}

void IAPRewardPopupController::Dispose() {}

platform::task::Task<IAPRewardsPopupProvider*> IAPRewardPopupController::Popup() {
    return platform::task::Task<IAPRewardsPopupProvider*>::FromResult(popup_);
}

}  // namespace tobrins::ui::popup::rewards
