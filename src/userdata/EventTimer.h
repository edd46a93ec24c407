#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The gap between two consecutive live events of the calendar, which a cones line fills: from
// the end of the first event to the start of the second (Unix seconds).
struct EventTimer {
    std::string From;
    std::string To;
    std::int64_t EndFrom = 0;
    std::int64_t StartTo = 0;

    friend bool operator==(const EventTimer&, const EventTimer&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventTimer>& type) {
        type.Name("EventTimer")
            .Field("From", &EventTimer::From, "from")
            .Field("To", &EventTimer::To, "to")
            .Field("EndFrom", &EventTimer::EndFrom, "endFrom")
            .Field("StartTo", &EventTimer::StartTo, "startTo");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::EventTimer)
