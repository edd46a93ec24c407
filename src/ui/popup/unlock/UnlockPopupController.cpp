/*
 * Turns cards, rare items and legendary items into one queue of entries and steps the player
 * through it in a single popup. Show fills the queue, opens the popup, displays the first entry
 * and subscribes to the next button; from then on each click calls ShowNext, which displays
 * another entry or closes the popup. The queue lives in a shared Steps object held by that
 * subscription, so stepping goes on after Show has completed.
 */
#include "ui/popup/unlock/UnlockPopupController.h"

#include <deque>
#include <exception>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"
#include "ui/popup/PopupController.h"

namespace tobrins::ui::popup::unlock {

namespace unlock_popup_detail {

// What is still to show; shared with the next button's subscription, which lives with the view
// rather than with the controller its caller may drop.
struct Steps {
    std::deque<UnlockPopupProvider::ViewData> Queue;
    UnlockPopupProvider* Popup = nullptr;
    // Weak, so the subscription stored with the popup does not keep the popup's own object alive.
    // It also tells whether the raw Popup pointer may still be used.
    std::weak_ptr<platform::engine::GameObject> Object;

    void ShowNext() {
        const auto object = Object.lock();
        if (object == nullptr || object->IsDestroyed() || Popup == nullptr || Popup->IsClosing()) {
            return;
        }
        // The queue is already empty while the last entry is in view, so it is the click after it
        // that closes: three entries take three clicks, two to advance and one to close.
        if (Queue.empty()) {
            Popup->Close();
            return;
        }
        UnlockPopupProvider::ViewData next = std::move(Queue.front());
        Queue.pop_front();
        Popup->SetValue(next);
    }
};

}  // namespace unlock_popup_detail

UnlockPopupController::UnlockPopupController(PopupController& popups, const balance::CardInfoProvider& cards,
                                             const balance::RareItemsInfoProvider& rareItems,
                                             const balance::LegendaryItemsInfoProvider& legendaryItems)
    : popups_(popups), cards_(cards), rareItems_(rareItems), legendaryItems_(legendaryItems) {}

UnlockPopupController::~UnlockPopupController() = default;

platform::task::Task<> UnlockPopupController::Show(std::vector<std::string> cardIds) {
    return Show(std::move(cardIds), {}, {});
}

platform::task::Task<> UnlockPopupController::Show(
    std::vector<std::string> cardIds, std::vector<::tobrins::common::RareItemType> rareItems,
    std::vector<::tobrins::common::LegendaryItemType> legendaryItemTypes) {
    auto steps = std::make_shared<unlock_popup_detail::Steps>();
    for (const std::string& id : cardIds) {
        try {
            UnlockPopupProvider::ViewData entry;
            // Looked up before the entry is queued, so a card that throws leaves nothing behind in
            // the queue.
            entry.Card = cards_.GetCardViewModel(id);
            entry.Card->State = userdata::LockingState::NotFound;
            steps->Queue.push_back(std::move(entry));
        } catch (const std::out_of_range& error) {
            // A card the configs lost must not keep the player from the others.
            platform::log::Logger::Error("UnlockPopup> the card \"{}\" is not shown: {}", id, error.what());
        }
    }
    for (const ::tobrins::common::RareItemType type : rareItems) {
        UnlockPopupProvider::ViewData entry;
        entry.RareItem = rareItems_.GetViewModel(type);
        entry.RareItem->State = userdata::LockingState::NotFound;
        steps->Queue.push_back(std::move(entry));
    }
    for (const ::tobrins::common::LegendaryItemType type : legendaryItemTypes) {
        UnlockPopupProvider::ViewData entry;
        // The state stays as the view model gives it, unlike for cards and rare items.
        entry.LegendaryItem = legendaryItems_.GetViewModel(type);
        steps->Queue.push_back(std::move(entry));
    }
    // Checked before opening, so a list whose cards were all left out does not bring up an empty
    // popup.
    if (steps->Queue.empty()) {
        co_return;
    }

    UnlockPopupProvider* popup = co_await popups_.ShowPopupOfType<UnlockPopupProvider>();
    if (popup == nullptr) {
        // The popup manager has logged why.
        co_return;
    }
    // After the wait above, this coroutine works with steps and popup and touches no member of the
    // controller.
    steps->Popup = popup;
    steps->Object = popup->Owner().Weak();
    steps->ShowNext();
    // Kept by the popup's object because this task ends right after subscribing.
    popup->Owner().Disposables().Add(
        popup->NextButtonClickedStream().Subscribe([steps](platform::reactive::Unit) {
            if (steps->Popup != nullptr && !steps->Object.expired()) {
                // Set before ShowNext, because SetValue clears the lock for a new entry. When the
                // queue is empty SetValue is not called, so the lock holds and the button stays
                // off while the popup closes.
                steps->Popup->SetLockByTap(true);
            }
            steps->ShowNext();
        }));
}

platform::task::Task<> UnlockPopupController::ShowAndAwaitClosed(PopupController& popups,
                                                                 std::vector<std::string> cardIds) {
    if (cardIds.empty()) {
        co_return;
    }
    // The controller is needed until the popup has opened; the wait below asks the popup manager
    // alone, which must outlive this task.
    if (auto controller = popups.CreateController<UnlockPopupController>()) {
        co_await controller->Show(std::move(cardIds));
    }
    co_await platform::task::WaitUntil(
        [&popups] { return !popups.IsPopupOpenedOfViewType(UnlockPopupProvider::ViewType); });
}

}  // namespace tobrins::ui::popup::unlock
