/*
 * Checks duration arithmetic in ticks of 100 ns: converting seconds to and from ticks, rounding to
 * a day, hour or minute, and building a duration from parts that may not fit. Expected durations
 * come from one helper that adds up days, hours, minutes and seconds, so a case reads as a
 * calendar span. Input that cannot be represented is expected to give a fixed limit, not an
 * overflow.
 */
#include "common/TimeSpanExtensions.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tobrins::common {
namespace {

using T = TimeSpanExtensions;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TimeSpan Span(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return TimeSpan(((days * 24 + hours) * 60 + minutes) * 60 * T::TicksPerSecond +
                    seconds * T::TicksPerSecond);
}

TEST(TimeSpanExtensionsTest, SecondsToTicksSaturate) {
    struct Case {
        double seconds;
        std::int64_t ticks;
    };
    // Fractions of a tick round up: 0.00000001 s is 0.1 tick and gives 1. Zero, negative, huge and
    // NaN input all give the largest tick count.
    const std::vector<Case> cases = {
        {1.5, 15'000'000}, {0.00000001, 1},  // rounded up
        {0.0, kMax},                         // below one tick
        {-1.0, kMax},      {1e300, kMax},   {std::nan(""), kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T::ToTicks(c.seconds), c.ticks) << c.seconds;
    }
    // Unlike ToTicks, this conversion keeps the sign: -2.5 s is -25'000'000 ticks, not the
    // maximum.
    EXPECT_EQ(T::FromSeconds(-2.5).count(), -25'000'000);
    EXPECT_EQ(T::FromSeconds(3661.0), Span(0, 1, 1, 1));
    // Every whole second survives, up to the largest number of them a duration holds.
    for (const std::int64_t seconds : {std::int64_t{86'399}, std::int64_t{922'337'203'685}}) {
        // The larger count gives 9'223'372'036'850'000'000 ticks. Doubles of that size are 1024
        // apart and cannot hold this product, so one multiplication in double would miss it.
        EXPECT_EQ(T::FromSeconds(static_cast<double>(seconds)).count(), seconds * T::TicksPerSecond) << seconds;
    }
    EXPECT_EQ(T::FromSeconds(-922'337'203'685.0).count(), -922'337'203'685 * T::TicksPerSecond);
    EXPECT_EQ(T::FromSeconds(0.25).count(), 2'500'000);
    EXPECT_EQ(T::FromSeconds(1e20).count(), kMax);
    // Out of range on the negative side also gives the positive maximum, so the sign is lost here.
    EXPECT_EQ(T::FromSeconds(-1e20).count(), kMax);
    EXPECT_EQ(T::FromSeconds(std::nan("")).count(), kMax);
}

TEST(TimeSpanExtensionsTest, TotalSecondsRoundUp) {
    EXPECT_EQ(T::GetTotalSeconds(TimeSpan(12'000'000)), 2);
    EXPECT_EQ(T::GetTotalSeconds(TimeSpan(20'000'000)), 2);
    // Rounding up means towards positive infinity: -1.5 s becomes -1, not -2.
    EXPECT_EQ(T::GetTotalSeconds(TimeSpan(-15'000'000)), -1);
    EXPECT_EQ(T::GetTotalSeconds(TimeSpan(kMax)), 922'337'203'686);
}

TEST(TimeSpanExtensionsTest, RoundingTakesTheNextUnitFromItsHalf) {
    struct Case {
        TimeSpan (*round)(TimeSpan);
        TimeSpan input;
        TimeSpan expected;
    };
    // The smaller unit must exceed half: 30 s stays and 31 s rounds, while 12:59:59 stays because
    // just the hour number, 12, is compared. RoundDays and RoundHours clear one unit, so 1d
    // 13:05:06 becomes 2d 00:05:06.
    const std::vector<Case> cases = {
        {&T::RoundDays, Span(1, 12, 59, 59), Span(1, 12, 59, 59)},
        {&T::RoundDays, Span(1, 13, 5, 6), Span(2, 0, 5, 6)},
        {&T::RoundHours, Span(0, 2, 30, 9), Span(0, 2, 30, 9)},
        {&T::RoundHours, Span(0, 2, 40, 9), Span(0, 3, 0, 9)},
        {&T::RoundHours, Span(1, 23, 40, 0), Span(1, 23, 40, 0)},  // never the 24th hour
        {&T::RoundMinutes, Span(0, 0, 5, 30), Span(0, 0, 5, 30)},
        {&T::RoundMinutes, Span(0, 1, 5, 31), Span(0, 1, 6, 0)},
        {&T::RoundMinutes, Span(0, 1, 59, 50), Span(0, 1, 59, 50)},  // never the 60th minute
        {&T::RoundDays, Span(10675198, 13, 0, 0), Span(T::MaxDayInTimeSpan, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.round(c.input), c.expected) << c.input.count();
    }
    // Sub-second ticks go with the rounding.
    EXPECT_EQ(T::RoundMinutes(Span(0, 0, 1, 40) + TimeSpan(5)), Span(0, 0, 2, 0));
}

TEST(TimeSpanExtensionsTest, PartsBeyondTheLargestDurationStopAtItsDays) {
    EXPECT_EQ(T::RoundedWithCheckOnOverflow(2, 3, 4, 5), Span(2, 3, 4, 5));
    EXPECT_EQ(T::RoundedWithCheckOnOverflow(10675196, 23, 0, 0), Span(10675196, 23, 0, 0));
    // At 10675197 days the hours are dropped, and larger day counts stop there with their sign
    // kept.
    EXPECT_EQ(T::RoundedWithCheckOnOverflow(10675197, 5, 0, 0), Span(10675197, 0, 0, 0));
    EXPECT_EQ(T::RoundedWithCheckOnOverflow(-20000000, 0, 0, 0), -Span(10675197, 0, 0, 0));
    EXPECT_EQ(T::RoundedWithCheckOnOverflow(10675196, kMax, 0, 0).count(), kMax);
}

}  // namespace
}  // namespace tobrins::common
