#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
class EventGlobalConfig;
}

namespace tobrins::events {

// The stateless reckonings behind an event's difficulty: the complexity id of the player's magic
// points, and the event number that decides which magic points and which segmentation logic an
// event uses.
class EventComplexityService {
public:
    // The complexity id of the variant of the config's first rotation for the magic points: the id
    // always comes from the first rotation, whichever rotation is drawn later. "0", the id a
    // variant without one has, when the config lists no rotation or gives no variant.
    static std::string GetComplexityId(const config::EventGlobalConfig& config,
                                       const platform::numeric::BigInteger& magicPoints);

    // The number after "Event" in an event id ("Event131" and "EVENT131" give 131). 0 for an id
    // without it; an id whose number does not parse is logged and gives 0 as well.
    static std::int32_t GetEventId(std::string_view eventId);

    // Whether the event id's number reaches the first event of the newer segmentation logic. An id
    // without a number, or one that does not parse, counts as the newest event.
    static bool CanUseNewSegmentationLogic(std::string_view eventId, std::int32_t firstNewLogicEventId);
};

}  // namespace tobrins::events
