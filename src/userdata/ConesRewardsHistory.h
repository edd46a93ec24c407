#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One finished cones line.
struct ConesRewardsHistoryElement {
    std::string Line;
    // Unix seconds of the game clock.
    std::int64_t EndTimestamp = 0;
    // The live event after whose end the line ran.
    std::string EventId = "Unknown";

    friend bool operator==(const ConesRewardsHistoryElement&, const ConesRewardsHistoryElement&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesRewardsHistoryElement>& type) {
        type.Name("ConesRewardsHistoryElement")
            .Field("Line", &ConesRewardsHistoryElement::Line, "line")
            .Field("EndTimestamp", &ConesRewardsHistoryElement::EndTimestamp, "endTimestamp")
            .Field("EventId", &ConesRewardsHistoryElement::EventId, "eventId");
    }
};

// The finished lines, saved as a plain array.
struct ConesRewardsHistory {
    using Elements = std::vector<ConesRewardsHistoryElement>;

    // The line that ended last; of lines with one end time, the one appended later. Nothing for
    // an empty history.
    static const ConesRewardsHistoryElement* GetLast(const Elements& history);
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ConesRewardsHistoryElement)
