#pragma once

#include <string>

#include "server/IComparableData.h"
#include "server/KeysAndCrowns.h"

namespace tobrins::state {

// Which side played the live events further, from the local and the server's keys-and-crowns
// states: positive when the local side is ahead. The pair holds the ids of the last event on each
// side, which the event comparers after it read.
class EventsHistoryComparer final : public server::IComparableData<std::string> {
public:
    // Either state may be missing (null).
    EventsHistoryComparer(const server::KeysAndCrowns* current, const server::KeysAndCrowns* remote)
        : current_(current), remote_(remote) {}

    int Compare(server::ProfileCompareData<std::string>& compared) override;

private:
    // Neither side names a last event: the histories' latest events decide.
    int CheckHistory() const;

    const server::KeysAndCrowns* current_;
    const server::KeysAndCrowns* remote_;
};

}  // namespace tobrins::state
