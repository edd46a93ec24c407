#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tobrins::userdata {

// The global record of per-day counters ("currentDay.json").
struct CurrentDayData {
    // Unix seconds of the game clock at the last counter write.
    std::int64_t LastRefreshUtc = 0;
    std::map<std::string, int> Counters;
};

}  // namespace tobrins::userdata
