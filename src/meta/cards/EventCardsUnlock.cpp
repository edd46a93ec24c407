/*
 * Unlocks the configured cards that are still locked and remembers their ids, so that Revert
 * touches these and no card that was open before.
 */
#include "meta/cards/EventCardsUnlock.h"

#include <algorithm>

#include "userdata/CardContainer.h"
#include "userdata/LockingState.h"

namespace tobrins::meta::cards {

EventCardsUnlock::EventCardsUnlock(userdata::CardContainer& cards, const std::vector<std::string>& configured)
    : cards_(cards) {
    for (const std::string& id : configured) {
        // The container is asked for the id first, so the index is used only on a card it holds.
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
    // With the list emptied, a second Revert changes nothing.
    unlocked_.clear();
}

}  // namespace tobrins::meta::cards
