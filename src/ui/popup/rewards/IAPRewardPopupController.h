#pragma once

#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "ui/popup/rewards/RewardItem.h"

namespace tobrins::platform::engine {
class GameObject;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::popup::rewards {

// The reward popup of one grant: opens the popup when this controller has none, then reveals the
// items one after another.
//
// Declared here with what the reward grants need; the popup itself comes with the UI framework.
// Until then the items are logged and the showing completes at once.
class IAPRewardPopupController {
public:
    IAPRewardPopupController() = default;
    virtual ~IAPRewardPopupController() = default;
    IAPRewardPopupController(const IAPRewardPopupController&) = delete;
    IAPRewardPopupController& operator=(const IAPRewardPopupController&) = delete;

    // Completes when the last item has been shown.
    virtual platform::task::Task<void> ShowItems(std::vector<RewardItem> items);
    // The same for views made beforehand (created hidden; the popup reveals them).
    virtual platform::task::Task<void> ShowItems(
        std::vector<std::shared_ptr<platform::engine::GameObject>> items);
    // Closes the popup when it is still open.
    virtual void Dispose() {}
};

}  // namespace tobrins::ui::popup::rewards
