#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/Event.h"

namespace tobrins::server {

// The player's earlier live events on the rating server, by event id.
struct EventsHistory {
    std::map<std::string, Event> Events;

    friend bool operator==(const EventsHistory&, const EventsHistory&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventsHistory>& type) {
        type.Name("EventsHistory").Field("Events", &EventsHistory::Events, "list");
    }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::EventsHistory)
