#pragma once

#include <cstdint>

#include "config/ConfigEntryList.h"
#include "config/DailyTaskItemConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The daily tasks by week number.
using DailyTaskCollectionConfig =
    platform::json::OrderedMap<std::int32_t, ConfigEntryList<DailyTaskItemConfig>>;

}  // namespace tobrins::config
