#pragma once

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The rating texts of one event difficulty, per position.
struct EventRatingConfig : platform::json::OrderedMap<std::int32_t, std::string> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
