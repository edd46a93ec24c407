/*
 * Shows purchase rewards and chests in one shared popup. Each show asks Popup for the open view,
 * switches it to the item queue or the chest layout, and waits for that layout's window to finish.
 * Described items are first made into views and then take the same path as ready-made ones. The
 * raw popup_ pointer is used only after popupObject_ has shown that its object still exists, since
 * the player may close the popup between shows or during one.
 */
#include "ui/popup/rewards/IAPRewardPopupController.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::rewards {

using platform::engine::GameObject;

namespace iap_reward_popup_detail {

// Null entries are dropped, so the result can be shorter than the input: a view, a null and a view
// give two handles.
std::vector<std::weak_ptr<GameObject>> Handles(const std::vector<std::shared_ptr<GameObject>>& items) {
    std::vector<std::weak_ptr<GameObject>> handles;
    handles.reserve(items.size());
    for (const std::shared_ptr<GameObject>& item : items) {
        if (item != nullptr) {
            handles.push_back(item);
        }
    }
    return handles;
}

}  // namespace iap_reward_popup_detail

// Taking the popups by reference means popups_ is null only in a default-constructed controller,
// while views and scene may each be null.
IAPRewardPopupController::IAPRewardPopupController(PopupController& popups, const RewardViewCreator* views,
                                                   platform::engine::Scene* scene)
    : popups_(&popups), views_(views), scene_(scene) {}

IAPRewardPopupController::~IAPRewardPopupController() = default;

// Shows are expected to run one after another: a call made while the first is still opening the
// popup sees hasShown_ set and gets no popup.
platform::task::Task<IAPRewardsPopupProvider*> IAPRewardPopupController::Popup() {
    if (!hasShown_) {
        // Asked for once: a popup the player or Dispose has closed is never opened again.
        hasShown_ = true;
        if (popups_ != nullptr) {
            popup_ = co_await popups_->ShowPopupOfType<IAPRewardsPopupProvider>();
        }
        if (popup_ != nullptr) {
            popupObject_ = popup_->Owner().Weak();
        }
    }
    const auto object = popupObject_.lock();
    // The order matters: popup_ may point to a destroyed component, so it is asked about closing
    // only after its object is known to be alive.
    if (object == nullptr || object->IsDestroyed() || popup_ == nullptr || popup_->IsClosing()) {
        co_return nullptr;
    }
    co_return popup_;
}

platform::task::Task<void> IAPRewardPopupController::ShowItems(std::vector<RewardItem> items) {
    if (popups_ == nullptr || views_ == nullptr || scene_ == nullptr) {
        for (const RewardItem& item : items) {
            platform::log::Logger::Log("Rewards> no reward popup is wired; the reward {} {} is not shown",
                                       item.AmountText, item.NameKey.empty() ? item.SpriteKey : item.NameKey);
        }
        co_return;
    }
    std::vector<std::shared_ptr<GameObject>> views;
    for (const RewardItem& item : items) {
        // An item for which no view could be made is left out, and the rest are still shown.
        if (std::shared_ptr<GameObject> view = views_->CreateView(item, *scene_)) {
            views.push_back(std::move(view));
        }
    }
    // Taken before the move below empties the list, and weak so that these handles do not keep a
    // finished view alive.
    const std::vector<std::weak_ptr<GameObject>> made = iap_reward_popup_detail::Handles(views);
    co_await ShowItems(std::move(views));
    // The views made here that no window took in would stay hidden at the top of the scene.
    for (const std::weak_ptr<GameObject>& handle : made) {
        // A view with a parent was taken in by a window and is left alone. If the popup was
        // already closed, none of three new views has a parent, so all three are destroyed here.
        if (const auto view = handle.lock();
            view != nullptr && view->Parent() == nullptr && !view->IsDestroyed()) {
            platform::engine::Destroy(*view);
        }
    }
}

platform::task::Task<void> IAPRewardPopupController::ShowItems(
    std::vector<std::shared_ptr<GameObject>> items) {
    if (popups_ == nullptr) {
        platform::log::Logger::Log("Rewards> no reward popup is wired; {} reward views are not shown",
                                   items.size());
        co_return;
    }
    IAPRewardsPopupProvider* popup = co_await Popup();
    if (popup == nullptr) {
        co_return;
    }
    popup->SetAsItemQueue();
    window::rewards::ItemQueueRewardWindow* window = popup->ItemQueueRewardWindow();
    if (window == nullptr) {
        platform::log::Logger::Error("Rewards> the reward popup has no item queue; {} rewards are not shown",
                                     items.size());
        co_return;
    }
    // The window gets weak handles only; the items parameter holds the views in this coroutine's
    // frame until the window is done.
    co_await window->Show(iap_reward_popup_detail::Handles(items));
}

platform::task::Task<void> IAPRewardPopupController::ShowChest(
    window::chest::ChestRewardWindow::ViewData viewData) {
    if (popups_ == nullptr) {
        platform::log::Logger::Log("Rewards> no reward popup is wired; the chest \"{}\" is not shown",
                                   viewData.ChestConfig.Id);
        co_return;
    }
    IAPRewardsPopupProvider* popup = co_await Popup();
    if (popup == nullptr) {
        co_return;
    }
    popup->SetAsChest();
    window::chest::ChestRewardWindow* window = popup->ChestRewardWindow();
    if (window == nullptr) {
        platform::log::Logger::Error(
            "Rewards> the reward popup has no chest window; the chest \"{}\" is not shown",
            viewData.ChestConfig.Id);
        co_return;
    }
    // Checked again after the wait, because the popup can disappear while the chest is playing.
    const std::weak_ptr<GameObject> object = popupObject_;
    try {
        co_await window->Show(std::move(viewData));
    } catch (const platform::task::OperationCanceledException&) {
        // The player closed the popup mid-chest: the chest is theirs already, the presentation is over.
        if (const auto alive = object.lock();
            alive != nullptr && !alive->IsDestroyed() && !popup_->IsClosing()) {
            // With the popup still open the cancellation came from somewhere else, so the caller
            // has to see it. Other exceptions are not caught here and reach the caller as well.
            throw;
        }
    }
}

// Can be called repeatedly, and also after the player has closed the popup, because a missing,
// destroyed or closing popup is left as it is.
void IAPRewardPopupController::Dispose() {
    const auto object = popupObject_.lock();
    if (object != nullptr && !object->IsDestroyed() && popup_ != nullptr && !popup_->IsClosing()) {
        popup_->Close();
    }
}

}  // namespace tobrins::ui::popup::rewards
