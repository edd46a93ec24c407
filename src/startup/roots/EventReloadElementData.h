#pragma once

#include <string>

#include "events/EventType.h"

namespace tobrins::startup {

// One side of a switch between modes: the event id ("Main" for the main game) and its type.
struct EventReloadElementData {
    std::string Id;
    events::EventType Type = events::EventType::Main;

    friend bool operator==(const EventReloadElementData&, const EventReloadElementData&) = default;
};

}  // namespace tobrins::startup
