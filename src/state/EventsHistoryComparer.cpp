/*
 * Ranks two event states in stages: by the last event ids, then by whether one side's id appears
 * in the other's history, and, when neither side names a last event, by the latest history
 * entries. Zero is returned just for equal, non-empty ids.
 */
#include "state/EventsHistoryComparer.h"

#include <map>

namespace tobrins::state {
namespace {

// The event of the history that started last; null for an empty history.
const server::Event* EventsHistoryComparerLatest(const server::EventsHistory& history) {
    const server::Event* latest = nullptr;
    for (const auto& [id, event] : history.Events) {
        // The comparison is strict, so of events with equal start times the first in the map's
        // order is kept.
        if (latest == nullptr || event.StartedAt > latest->StartedAt) {
            latest = &event;
        }
    }
    return latest;
}

}  // namespace

int EventsHistoryComparer::Compare(server::ProfileCompareData<std::string>& compared) {
    if (current_ == nullptr || remote_ == nullptr) {
        compared = {};
        return 1;
    }
    compared = {current_->LastEvent.Id, remote_->LastEvent.Id};
    const std::string& currentId = compared.Current;
    const std::string& remoteId = compared.Remote;
    if (!currentId.empty() && currentId == remoteId) {
        return 0;
    }
    if (!currentId.empty()) {
        // The server has moved past the event this device played last.
        return remote_->EventsHistory.Events.contains(currentId) ? -1 : 1;
    }
    // The local id is empty here. A remote id already in the local history puts the local side
    // ahead.
    if (!remoteId.empty()) {
        return current_->EventsHistory.Events.contains(remoteId) ? 1 : -1;
    }
    return CheckHistory();
}

int EventsHistoryComparer::CheckHistory() const {
    const server::Event* current = EventsHistoryComparerLatest(current_->EventsHistory);
    const server::Event* remote = EventsHistoryComparerLatest(remote_->EventsHistory);
    if (current == nullptr || remote == nullptr) {
        return current != nullptr ? 1 : -1;
    }
    // For the same event the scores decide, and a tie counts for the remote side: 50 against 50
    // gives -1.
    if (current->Id == remote->Id) {
        return remote->Scores < current->Scores ? 1 : -1;
    }
    return remote->StartedAt < current->StartedAt ? 1 : -1;
}

}  // namespace tobrins::state
