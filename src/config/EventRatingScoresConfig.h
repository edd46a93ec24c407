#pragma once

#include <cstdint>

#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The score that a rating is worth when an event's keys and crowns are started: rating threshold
// to score.
struct EventRatingScoresConfig : platform::json::OrderedMap<std::int32_t, std::int32_t> {
    using OrderedMap::OrderedMap;
};

}  // namespace tobrins::config
