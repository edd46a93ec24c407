#pragma once

#include <string>

#include "config/EventChestConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The event's additions to its chests, by chest id.
struct EventChestsConfig : platform::json::OrderedMap<std::string, EventChestConfig> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
