#pragma once

#include <cstdint>

namespace tobrins::meta::dailytasks {

// Where the daily tasks stand: the week id in use (from 1 once set) and the day of the week (1 to
// 7). Both 0 before the first day was stored.
struct DailyTasksTime {
    std::int32_t Week = 0;
    std::int32_t Day = 0;

    friend bool operator==(const DailyTasksTime&, const DailyTasksTime&) = default;
};

}  // namespace tobrins::meta::dailytasks
