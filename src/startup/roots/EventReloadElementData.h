#pragma once

#include <string>

#include "common/EventType.h"

namespace tobrins::startup {

// One side of a switch between modes: the event id ("Main" for the main game) and its type.
struct EventReloadElementData {
    std::string Id;
    common::EventType Type = common::EventType::Main;

    friend bool operator==(const EventReloadElementData&, const EventReloadElementData&) = default;
};

}  // namespace tobrins::startup
