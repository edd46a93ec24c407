/*
 * Checks the conversion of Unix seconds to UTC and local date values. Local results follow the
 * zone set as current, so a test first builds a zone and then holds it in a ZoneScope while it
 * converts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "common/LongExtensions.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/SystemTimeZone.h"

namespace tobrins::common {
namespace {

using namespace std::chrono;
using platform::time::TimeZone;

// Makes the zone current for the test's lifetime.
class ZoneScope {
public:
    // Keeps a pointer to the caller's zone, so the zone must be declared before the scope and
    // outlive it. The destructor clears the current zone instead of restoring an earlier one, so
    // scopes cannot be nested.
    explicit ZoneScope(const TimeZone& zone) { TimeZone::SetCurrent(&zone); }
    ~ZoneScope() { TimeZone::SetCurrent(nullptr); }
};

constexpr std::int64_t kJanuary2024 = 1704110400;  // 2024-01-01 12:00:00 UTC
constexpr std::int64_t kJuly2024 = 1719835200;     // 2024-07-01 12:00:00 UTC

local_seconds Local(year_month_day day, hours hour) {
    return local_days(day) + hour;
}

TEST(LongExtensionsTest, UtcMomentHasOffsetZeroWhateverTheZone) {
    const platform::time::FixedOffsetTimeZone plusThree(hours(3));
    ZoneScope scope(plusThree);
    const DateTimeOffset utc = LongExtensions::ToDateTimeOffset(kJanuary2024);
    EXPECT_EQ(utc.Offset, seconds(0));
    EXPECT_EQ(utc.DateTime, Local(2024y / January / 1, hours(12)));
    EXPECT_EQ(utc.UtcDateTime(), sys_seconds(seconds(kJanuary2024)));
}

TEST(LongExtensionsTest, LocalValuesFollowTheZoneIncludingDaylightSaving) {
    const platform::time::SystemTimeZone berlin("Europe/Berlin");
    // Stops here if the zone could not be resolved, since the rows below would then be
    // meaningless.
    ASSERT_TRUE(berlin.IsResolved());
    ZoneScope scope(berlin);
    struct Row {
        std::int64_t unixSeconds;
        local_seconds local;
        seconds offset;
    };
    // Noon UTC is 13:00 in January at one hour ahead and 14:00 in July at two, so the offset must
    // come from the moment converted and not from today's.
    const Row rows[] = {
        {kJanuary2024, Local(2024y / January / 1, hours(13)), hours(1)},
        {kJuly2024, Local(2024y / July / 1, hours(14)), hours(2)},
        {0, Local(1970y / January / 1, hours(1)), hours(1)},
    };
    for (const Row& row : rows) {
        const DateTimeOffset local = LongExtensions::ToLocalDateTimeOffset(row.unixSeconds);
        EXPECT_EQ(local.DateTime, row.local) << row.unixSeconds;
        EXPECT_EQ(local.Offset, row.offset) << row.unixSeconds;
        EXPECT_EQ(local.UtcDateTime(), sys_seconds(seconds(row.unixSeconds)));
        EXPECT_EQ(LongExtensions::ToLocalDateTime(row.unixSeconds), row.local);
    }
}

TEST(LongExtensionsTest, ExtremeSavedValuesDoNotOverflow) {
    const platform::time::FixedOffsetTimeZone minusFive(hours(-5));
    ZoneScope scope(minusFive);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(LongExtensions::ToLocalDateTimeOffset(kMax).Offset, hours(-5));
    // Five hours below the maximum still fits. Below the minimum there is no room, so the next
    // check expects the value to stay at the minimum instead of wrapping round.
    EXPECT_EQ(LongExtensions::ToLocalDateTime(kMax).time_since_epoch().count(), kMax - 5 * 3600);
    EXPECT_EQ(LongExtensions::ToLocalDateTime(kMin).time_since_epoch().count(), kMin);
    EXPECT_EQ(LongExtensions::ToDateTimeOffset(kMax).DateTime.time_since_epoch().count(), kMax);
}

}  // namespace
}  // namespace tobrins::common
