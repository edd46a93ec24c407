#pragma once

#include <string>
#include <vector>

#include "common/EventType.h"
#include "config/Rotation.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// Which rotation of an event a player is given: per event type and complexity id, the bands of
// coolness in the order they are tried.
struct RotationConfig
    : platform::json::OrderedMap<common::EventType,
                                 platform::json::OrderedMap<std::string, std::vector<Rotation>>> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
