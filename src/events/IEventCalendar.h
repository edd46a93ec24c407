#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/EventInfo.h"

namespace tobrins::events {

// The live events this player sees, as the events feature reads them. The balance's event info
// provider is the one in the game; tests give their own calendar.
class IEventCalendar {
public:
    virtual ~IEventCalendar() = default;

    // Ordered by start date; equal start dates keep the config's order.
    virtual const std::vector<EventInfo>& Events() const = 0;
    // The record of the event, or nothing with an error line when there is none.
    virtual std::optional<EventInfo> operator[](const std::string& eventId) const = 0;
    // The record of the event without a log line when there is none.
    virtual bool TryGetEventInfo(const std::string& eventId, EventInfo& info) const = 0;
};

}  // namespace tobrins::events
