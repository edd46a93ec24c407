#pragma once

#include <cstdint>

#include "common/TimerState.h"

namespace tobrins::common {

// Operations on durations (100-nanosecond ticks). A component is the days, the hours (0-23),
// the minutes (0-59) or the seconds (0-59) of a duration, all with the duration's sign.
struct TimeSpanExtensions {
    static constexpr int TotalHoursInDay = 24;
    static constexpr int TotalMinutesInHours = 60;
    static constexpr int TotalSecondsInMinutes = 60;
    // The most whole days a duration holds.
    static constexpr std::int64_t MaxDayInTimeSpan = 10675197;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    // That many seconds, to the nearest tick; beyond what a duration holds (and NaN), the
    // largest duration.
    static TimeSpan FromSeconds(double seconds);
    // The seconds in ticks, rounded up; a result below 1 tick (zero and negatives included) and
    // one too large give the largest tick count.
    static std::int64_t ToTicks(double seconds);
    // The total seconds, rounded up.
    static std::int64_t GetTotalSeconds(TimeSpan duration);

    // The duration in whole days when 13 hours or more are past the day.
    static TimeSpan RoundDays(TimeSpan duration);
    // The next whole hour when 31 minutes or more are past it, but never the 24th hour.
    static TimeSpan RoundHours(TimeSpan duration);
    // The next whole minute when 31 seconds or more are past it, but never the 60th minute.
    static TimeSpan RoundMinutes(TimeSpan duration);
    // The duration of those parts, or MaxDayInTimeSpan days when the days reach it (minus that
    // for as many negative days).
    static TimeSpan RoundedWithCheckOnOverflow(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                               std::int64_t seconds);

    static std::int64_t Days(TimeSpan duration) { return duration.count() / TicksPerDay; }
    static std::int64_t Hours(TimeSpan duration) { return duration.count() / TicksPerHour % 24; }
    static std::int64_t Minutes(TimeSpan duration) { return duration.count() / TicksPerMinute % 60; }
    static std::int64_t Seconds(TimeSpan duration) { return duration.count() / TicksPerSecond % 60; }
};

}  // namespace tobrins::common
