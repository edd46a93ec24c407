#pragma once

#include <cstdint>
#include <string>

#include "common/EventType.h"
#include "config/EnumName.h"

namespace tobrins::events {

// One live event of the calendar as the game uses it: the config's event with this device's end.
struct EventInfo {
    std::string Id;
    common::EventType ResourceId = common::EventType::Main;
    // The player level from which the event is open.
    std::int32_t AvailabilityLevel = 0;
    // Unix seconds.
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;

    friend bool operator==(const EventInfo&, const EventInfo&) = default;

    // "EventInfo { Id = Event1, ResourceId = Candy, AvailabilityLevel = 3, StartDate = 10, EndDate = 20 }"
    std::string ToString() const {
        return "EventInfo { Id = " + Id + ", ResourceId = " + config::EnumName::Of(ResourceId) +
               ", AvailabilityLevel = " + std::to_string(AvailabilityLevel) +
               ", StartDate = " + std::to_string(StartDate) + ", EndDate = " + std::to_string(EndDate) + " }";
    }
};

}  // namespace tobrins::events
