#pragma once

#include <string>
#include <vector>

#include "config/Rotation.h"
#include "events/EventType.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// Which rotation of an event a player is given: per event type and complexity id, the bands of
// coolness in the order they are tried.
struct RotationConfig
    : platform::json::OrderedMap<events::EventType,
                                 platform::json::OrderedMap<std::string, std::vector<Rotation>>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
