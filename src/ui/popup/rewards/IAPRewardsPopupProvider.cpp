/*
 * Puts two reward windows into one popup frame and switches between them. The windows are found by
 * path when the popup wakes and kept as references, and each switch method turns one window on and
 * the other off. Neither Build nor PopupAwake picks a window, so a caller has to use one of the
 * switches once the popup has woken.
 */
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"

#include "platform/engine/GameObject.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::rewards {

void IAPRewardsPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 1.0f);
    window::rewards::ItemQueueRewardWindow::Build(content);
    window::chest::ChestRewardWindow::Build(content);
    root.AddComponent<IAPRewardsPopupProvider>();
}

void IAPRewardsPopupProvider::PopupAwake() {
    // A window that is not found leaves its reference empty, and the switch methods then skip that
    // window and still set the other.
    platform::engine::GameObject* queue = Owner().FindChild("Content/ItemQueueRewardWindow");
    itemQueueRewardWindow_.Reset(
        queue != nullptr ? queue->GetComponent<window::rewards::ItemQueueRewardWindow>() : nullptr);
    platform::engine::GameObject* chest = Owner().FindChild("Content/ChestRewardWindow");
    chestRewardWindow_.Reset(chest != nullptr ? chest->GetComponent<window::chest::ChestRewardWindow>()
                                              : nullptr);
}

void IAPRewardsPopupProvider::SetAsItemQueue() {
    if (auto* queue = itemQueueRewardWindow_.Get()) {
        queue->Owner().SetActive(true);
    }
    if (auto* chest = chestRewardWindow_.Get()) {
        chest->Owner().SetActive(false);
    }
}

void IAPRewardsPopupProvider::SetAsChest() {
    if (auto* queue = itemQueueRewardWindow_.Get()) {
        queue->Owner().SetActive(false);
    }
    if (auto* chest = chestRewardWindow_.Get()) {
        chest->Owner().SetActive(true);
    }
}

}  // namespace tobrins::ui::popup::rewards
