#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One registered live event's share of the coolness score: the gems spent in it and its start.
struct CoolnessEventData {
    std::string EventId;
    std::int64_t GemsSpentForEvent = 0;
    // Unix seconds of the game clock.
    std::int64_t StartEventTime = 0;

    friend bool operator==(const CoolnessEventData&, const CoolnessEventData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CoolnessEventData>& type) {
        type.Name("CoolnessEventData")
            .Field("EventId", &CoolnessEventData::EventId, "eventId")
            .Field("GemsSpentForEvent", &CoolnessEventData::GemsSpentForEvent, "gemsSpentForEvent")
            .Field("StartEventTime", &CoolnessEventData::StartEventTime, "startEventTime");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CoolnessEventData)
