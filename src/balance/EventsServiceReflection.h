/*
 * Describes EventsService to the formula interpreter, so that a formula can read
 * event.CurrentEventId and its sibling properties.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "events/EventsService.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::events {

// What formulas see of the live-event state as "event".
template <int = 0>
inline void Describe(platform::reflect::TypeBuilder<EventsService>& type) {
    // The getters ignore the instance they are given, because the values are static members of
    // EventsService; the object registered as "event" only supplies the type.
    type.Name("EventsService")
        .AllFormulaReadable()
        .Property("IsMainMode", [](const EventsService&) { return EventsService::IsMainMode(); })
        .Property("CurrentEventId", [](const EventsService&) { return EventsService::CurrentEventId(); })
        .Property("MainEventId",
                  [](const EventsService&) { return std::string(EventsService::MainEventId); });
}

}  // namespace tobrins::events

TOBRINS_REFLECT_EXTERN(tobrins::events::EventsService)
