#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "server/Event.h"
#include "server/EventRating.h"
#include "server/EventsHistory.h"

namespace tobrins::server {

// The server's view of the player's live events: the current or last one, the earlier ones and
// the leaderboard.
struct KeysAndCrowns {
    Event LastEvent;
    server::EventsHistory EventsHistory;
    server::EventRating EventRating;

    friend bool operator==(const KeysAndCrowns&, const KeysAndCrowns&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<KeysAndCrowns>& type) {
        type.Name("KeysAndCrowns")
            .Field("LastEvent", &KeysAndCrowns::LastEvent, "last")
            .Field("EventsHistory", &KeysAndCrowns::EventsHistory, "history")
            .Field("EventRating", &KeysAndCrowns::EventRating, "rating");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::KeysAndCrowns)
