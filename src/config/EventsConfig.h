#pragma once

#include <string>

#include "config/EventConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The application's events config: event id to event, in the order of the config text.
using EventsConfig = platform::json::OrderedMap<std::string, EventConfig>;

}  // namespace tobrins::config
