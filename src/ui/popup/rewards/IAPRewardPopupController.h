#pragma once

#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/window/chest/ChestRewardWindow.h"

namespace tobrins::platform::engine {
class GameObject;
class Scene;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::rewards {

class IAPRewardsPopupProvider;
class RewardViewCreator;

// The purchase rewards popup for one presentation: opens the popup on its first show and reuses it
// for every show after (items, then chests, in any order), until it is disposed or the player
// closes it; from then on every show completes at once and shows nothing.
//
// Callers take one from the popup controller factory for a presentation, run their shows and
// dispose it at the end, also when a show fails.
class IAPRewardPopupController {
public:
    // Without a popup manager: the items are logged and every show completes at once.
    IAPRewardPopupController() = default;
    // views: makes the views of the described items (with the scene they are made in); without it,
    // described items are only logged.
    IAPRewardPopupController(PopupController& popups, const RewardViewCreator* views,
                             platform::engine::Scene* scene);
    virtual ~IAPRewardPopupController();
    IAPRewardPopupController(const IAPRewardPopupController&) = delete;
    IAPRewardPopupController& operator=(const IAPRewardPopupController&) = delete;

    // Completes when the last item has been shown.
    virtual platform::task::Task<void> ShowItems(std::vector<RewardItem> items);
    // The same for views made beforehand (created hidden; the popup reveals them).
    virtual platform::task::Task<void> ShowItems(
        std::vector<std::shared_ptr<platform::engine::GameObject>> items);
    // Completes when the chest reward window has finished.
    virtual platform::task::Task<void> ShowChest(window::chest::ChestRewardWindow::ViewData viewData);
    // Closes the popup when it is still open.
    virtual void Dispose();

private:
    // The open popup, opened on the first call; none once it has been closed.
    platform::task::Task<IAPRewardsPopupProvider*> Popup();

    PopupController* popups_ = nullptr;
    const RewardViewCreator* views_ = nullptr;
    platform::engine::Scene* scene_ = nullptr;
    bool hasShown_ = false;
    std::weak_ptr<platform::engine::GameObject> popupObject_;
    IAPRewardsPopupProvider* popup_ = nullptr;
};

}  // namespace tobrins::ui::popup::rewards
