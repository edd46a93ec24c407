#pragma once

#include <cstdint>

#include "startup/roots/EventReloadElementData.h"

namespace tobrins::startup {

// A switch between the main game and a live event, or between two events. One is made per switch
// and the same object is published before and after it.
struct EventReloadData {
    // The mode being left.
    EventReloadElementData Prev;
    // The mode being entered.
    EventReloadElementData Next;
    // The player level of the mode being left, read before anything was unloaded.
    std::int32_t PrevLevel = 0;
};

}  // namespace tobrins::startup
