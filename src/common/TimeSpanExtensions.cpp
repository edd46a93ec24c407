/*
 * Converts seconds to 100-nanosecond ticks and rounds durations for display without overflowing 64
 * bits. FromSeconds works on whole seconds and fraction separately and leaves out-of-range input
 * to ToTicks. The three Round methods split a duration into its parts, raise one of them and
 * rebuild it through RoundedWithCheckOnOverflow.
 */
#include "common/TimeSpanExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tobrins::common {

namespace {

constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();
constexpr double kMaxSeconds = static_cast<double>(kMaxTicks) / TimeSpanExtensions::TicksPerSecond;
// 2^63 as a double: anything at or above it does not fit a tick count.
constexpr double kTickLimit = 9223372036854775808.0;

// Converting a double outside the 64-bit range is undefined, hence the checks first. -2^63 itself
// fits, so only the upper test includes its limit. NaN passes both tests and must be ruled out by
// the caller.
std::int64_t ClampedTicks(double ticks) {
    if (ticks >= kTickLimit) {
        return kMaxTicks;
    }
    if (ticks < -kTickLimit) {
        return kMinTicks;
    }
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

TimeSpan TimeSpanExtensions::FromSeconds(double seconds) {
    // NaN fails this comparison and so reaches ToTicks, which maps it to the largest count.
    if (std::fabs(seconds) <= kMaxSeconds) {
        // Whole seconds are scaled as integers: through a double, 922337203685 s would come out
        // just below that many seconds and every text would show one second less.
        const double whole = std::trunc(seconds);
        // trunc keeps the sign on both parts: -1.5 gives -10,000,000 and -5,000,000 ticks,
        // together -15,000,000.
        const auto fraction = static_cast<std::int64_t>(std::round((seconds - whole) * static_cast<double>(TicksPerSecond)));
        const std::int64_t wholeTicks = static_cast<std::int64_t>(whole) * TicksPerSecond;
        std::int64_t ticks = 0;
        if (__builtin_add_overflow(wholeTicks, fraction, &ticks)) {
            return TimeSpan(seconds > 0 ? kMaxTicks : kMinTicks);
        }
        return TimeSpan(ticks);
    }
    return TimeSpan(ToTicks(seconds));
}

std::int64_t TimeSpanExtensions::ToTicks(double seconds) {
    const double ticks = std::ceil(seconds * static_cast<double>(TicksPerSecond));
    // The test follows the rounding up, so a tenth of a tick counts as 1 tick, while zero and
    // negatives give the maximum.
    if (std::isnan(ticks) || ticks < 1.0) {
        return kMaxTicks;
    }
    return ClampedTicks(ticks);
}

std::int64_t TimeSpanExtensions::GetTotalSeconds(TimeSpan duration) {
    const std::int64_t ticks = duration.count();
    const std::int64_t whole = ticks / TicksPerSecond;
    // Division truncates towards zero, which already rounds negatives up: 15,000,000 ticks give 2,
    // -15,000,000 give -1.
    return ticks % TicksPerSecond > 0 ? whole + 1 : whole;
}

TimeSpan TimeSpanExtensions::RoundDays(TimeSpan duration) {
    // Parts of a negative duration are zero or negative, so all three Round methods return it
    // unchanged.
    if (Hours(duration) < 13) {
        return duration;
    }
    return RoundedWithCheckOnOverflow(Days(duration) + 1, 0, Minutes(duration), Seconds(duration));
}

TimeSpan TimeSpanExtensions::RoundHours(TimeSpan duration) {
    // At hour 23 the raised hour would spill into the next day, so 23:45 stays as it is.
    if (Minutes(duration) < 31 || Hours(duration) == 23) {
        return duration;
    }
    return RoundedWithCheckOnOverflow(Days(duration), Hours(duration) + 1, 0, Seconds(duration));
}

TimeSpan TimeSpanExtensions::RoundMinutes(TimeSpan duration) {
    if (Seconds(duration) < 31 || Minutes(duration) == 59) {
        return duration;
    }
    return RoundedWithCheckOnOverflow(Days(duration), Hours(duration), Minutes(duration) + 1, 0);
}

TimeSpan TimeSpanExtensions::RoundedWithCheckOnOverflow(std::int64_t days, std::int64_t hours,
                                                        std::int64_t minutes, std::int64_t seconds) {
    if (days >= MaxDayInTimeSpan) {
        return TimeSpan(MaxDayInTimeSpan * TicksPerDay);
    }
    if (days <= -MaxDayInTimeSpan) {
        return TimeSpan(-MaxDayInTimeSpan * TicksPerDay);
    }
    // Parts beyond their usual range (a caller's own sums) could still overflow the ticks.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 4;
    // Each product is held to a quarter of the 64-bit maximum, so the sum of four cannot overflow.
    auto bounded = [](std::int64_t value, std::int64_t scale) {
        return std::max(-kLimit / scale, std::min(kLimit / scale, value)) * scale;
    };
    const std::int64_t total =
        bounded(days, 86400) + bounded(hours, 3600) + bounded(minutes, 60) + bounded(seconds, 1);
    // 10675196 days and 100 hours pass the day check but make 922337294400 s, above the limit of
    // 922337203685, and give the largest duration.
    if (total > kMaxTicks / TicksPerSecond) {
        return TimeSpan(kMaxTicks);
    }
    if (total < kMinTicks / TicksPerSecond) {
        return TimeSpan(kMinTicks);
    }
    return TimeSpan(total * TicksPerSecond);
}

}  // namespace tobrins::common
