/*
 * Unlocks the configured cards that are still locked, remembers which ones it touched, and can
 * lock exactly those again; a separate static step shows the unlock popup for a list of cards.
 */
#include "ui/popup/unlock/EventCardsUnlock.h"

#include <algorithm>
#include <utility>

#include "platform/task/Waits.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "userdata/CardContainer.h"
#include "userdata/LockingState.h"

namespace tobrins::ui::popup::unlock {

EventCardsUnlock::EventCardsUnlock(userdata::CardContainer& cards, const std::vector<std::string>& configured)
    : cards_(cards) {
    for (const std::string& id : configured) {
        // A missing card counts as locked, and the key is checked before the card is indexed. For
        // {a, b, a} with b already unlocked, a is recorded once and Revert leaves b alone.
        const bool locked = !cards_.ContainsKey(id) || cards_[id].State() == userdata::LockingState::Locked;
        if (!locked || std::find(unlocked_.begin(), unlocked_.end(), id) != unlocked_.end()) {
            continue;
        }
        cards_.TryUnlockCard(id);
        unlocked_.push_back(id);
    }
}

void EventCardsUnlock::Revert() {
    for (const std::string& id : unlocked_) {
        cards_.GetItemSafe(id).Level = -1;
    }
    unlocked_.clear();
}

platform::task::Task<> EventCardsUnlock::ShowAndAwaitClosed(PopupController& popups,
                                                            std::vector<std::string> cards) {
    if (cards.empty()) {
        co_return;
    }
    if (auto controller = popups.CreateController<UnlockPopupController>()) {
        co_await controller->Show(std::move(cards));
    }
    // Also runs when no controller was created, and then waits for any unlock popup already open.
    co_await platform::task::WaitUntil(
        [&popups] { return !popups.IsPopupOpenedOfViewType(UnlockPopupProvider::ViewType); });
}

}  // namespace tobrins::ui::popup::unlock
