#include "common/LongExtensions.h"

#include <algorithm>
#include <limits>

#include "platform/time/TimeZone.h"

namespace tobrins::common {

namespace {

using std::chrono::seconds;

// The zone is asked with a system-clock instant, which counts in nanoseconds and ends in the
// 2260s; saved values such as "never" (the largest 64-bit number) must not overflow it, so the
// offset of a moment beyond that range is the offset at the range's edge.
seconds LocalOffset(std::int64_t unixSeconds) {
    using Instant = platform::time::TimeZone::Instant;
    constexpr auto kMargin = std::int64_t{24 * 60 * 60};
    const auto limit = std::chrono::duration_cast<seconds>(Instant::duration::max()).count() - kMargin;
    const std::int64_t clamped = std::clamp(unixSeconds, -limit, limit);
    const Instant instant(std::chrono::duration_cast<Instant::duration>(seconds(clamped)));
    return platform::time::TimeZone::Current().UtcOffset(instant);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace

DateTimeOffset LongExtensions::ToDateTimeOffset(std::int64_t seconds) {
    return {std::chrono::local_seconds(std::chrono::seconds(seconds)), std::chrono::seconds(0)};
}

std::chrono::local_seconds LongExtensions::ToLocalDateTime(std::int64_t seconds) {
    return ToLocalDateTimeOffset(seconds).DateTime;
}

DateTimeOffset LongExtensions::ToLocalDateTimeOffset(std::int64_t seconds) {
    const std::chrono::seconds offset = LocalOffset(seconds);
    return {std::chrono::local_seconds(std::chrono::seconds(SaturatingAdd(seconds, offset.count()))), offset};
}

}  // namespace tobrins::common
