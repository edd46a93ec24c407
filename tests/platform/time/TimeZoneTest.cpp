/*
 * Checks the conversion between UTC instants and local times, first for zones with a fixed offset
 * and then for named zones with daylight saving. Offsets, local times and starts of days are
 * compared with dates worked out by hand, mostly around midnight and clock changes, where a single
 * offset per day gives wrong answers. The later tests cover where the system zone gets its name,
 * what happens when the name is unknown, and replacing the current zone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/log/ScopedLogCapture.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/SystemTimeZone.h"
#include "platform/time/TimeZone.h"

namespace tobrins::platform::time {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using Instant = TimeZone::Instant;
using LocalTime = TimeZone::LocalTime;

// Instants and local times are different chrono types, so passing one where the other is expected
// does not compile.
Instant Utc(year y, unsigned month, unsigned day, std::chrono::seconds timeOfDay = 0s) {
    return sys_days{y / std::chrono::month{month} / std::chrono::day{day}} + timeOfDay;
}

LocalTime Local(year y, unsigned month, unsigned day, std::chrono::seconds timeOfDay = 0s) {
    return std::chrono::local_days{y / std::chrono::month{month} / std::chrono::day{day}} + timeOfDay;
}

// Sets TZ for one test and puts the old value back.
class ScopedTzVariable {
public:
    explicit ScopedTzVariable(const char* value) {
        // Copied into a string at once, because a later setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ"); old != nullptr) {
            old_ = old;
        }
        // A null value removes the variable, which is a different state from setting it to some
        // text.
        if (value != nullptr) {
            ::setenv("TZ", value, 1);
        } else {
            ::unsetenv("TZ");
        }
    }
    ~ScopedTzVariable() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }

private:
    // Holds no value if TZ was not set before; the destructor then removes the variable again.
    std::optional<std::string> old_;
};

TEST(FixedOffsetTimeZoneTest, LocalTimeAndStartOfDayFollowTheOffset) {
    struct Case {
        std::chrono::seconds offset;
        Instant instant;
        LocalTime local;
        Instant startOfDay;
    };
    // With +5:30, 18:30 UTC is exactly local midnight, so that instant is its own start of day.
    // The 1969 row lies before the epoch, where days must be rounded down: rounding towards zero
    // would land on 1 January 1970.
    const Case cases[] = {
        // East of Greenwich the local day starts the evening before in UTC.
        {3h, Utc(2024y, 5, 10, 22h), Local(2024y, 5, 11, 1h), Utc(2024y, 5, 10, 21h)},
        {3h, Utc(2024y, 5, 10, 20h), Local(2024y, 5, 10, 23h), Utc(2024y, 5, 9, 21h)},
        // West of it, the local day is still the previous one shortly after UTC midnight.
        {-5h, Utc(2024y, 1, 1, 2h), Local(2023y, 12, 31, 21h), Utc(2023y, 12, 31, 5h)},
        {5h + 30min, Utc(2024y, 2, 29, 18h + 30min), Local(2024y, 3, 1), Utc(2024y, 2, 29, 18h + 30min)},
        {0s, Utc(1969y, 12, 31, 23h), Local(1969y, 12, 31, 23h), Utc(1969y, 12, 31)},
    };
    for (const auto& c : cases) {
        const FixedOffsetTimeZone zone(c.offset);
        SCOPED_TRACE(zone.Name());
        EXPECT_EQ(zone.UtcOffset(c.instant), c.offset);
        EXPECT_EQ(zone.ToLocalTime(c.instant), c.local);
        EXPECT_EQ(zone.StartOfLocalDay(c.instant), c.startOfDay);
        // A fixed offset has no skipped or repeated local times, so the way back is exact.
        EXPECT_EQ(zone.ToUtc(zone.ToLocalTime(c.instant)), c.instant);
    }
}

TEST(FixedOffsetTimeZoneTest, NamesTheOffsetUnlessGivenAName) {
    EXPECT_EQ(FixedOffsetTimeZone(0s).Name(), "UTC+00:00");
    EXPECT_EQ(FixedOffsetTimeZone(5h + 45min).Name(), "UTC+05:45");
    // The sign applies to hours and minutes together: minus 570 minutes is written as -09:30.
    EXPECT_EQ(FixedOffsetTimeZone(-(9h + 30min)).Name(), "UTC-09:30");
    EXPECT_EQ(FixedOffsetTimeZone(1h, "Test/Zone").Name(), "Test/Zone");
}

TEST(SystemTimeZoneTest, DaylightSavingChangesTheOffsetAndTheLengthOfTheDay) {
    const SystemTimeZone berlin("Europe/Berlin");
    // An unresolved zone acts as UTC, so the offsets below would mean nothing; stop here instead.
    ASSERT_TRUE(berlin.IsResolved());
    EXPECT_EQ(berlin.Name(), "Europe/Berlin");
    EXPECT_EQ(berlin.UtcOffset(Utc(2024y, 1, 15)), 1h);
    EXPECT_EQ(berlin.UtcOffset(Utc(2024y, 7, 15)), 2h);

    // Spring forward: the day began in winter time even though noon is in summer time.
    const Instant springNoon = Utc(2024y, 3, 31, 10h);
    // 10:00 UTC is noon at +2, but midnight was still at +1 and so falls at 23:00 UTC. Using
    // noon's offset for midnight would give 22:00, an hour too early. This day has 23 hours.
    EXPECT_EQ(berlin.ToLocalTime(springNoon), Local(2024y, 3, 31, 12h));
    EXPECT_EQ(berlin.StartOfLocalDay(springNoon), Utc(2024y, 3, 30, 23h));
    // Fall back: the day began in summer time.
    EXPECT_EQ(berlin.StartOfLocalDay(Utc(2024y, 10, 27, 12h)), Utc(2024y, 10, 26, 22h));
    // The instant is the start of that day itself, and LocalMidnight returns it as a local time,
    // not as UTC.
    EXPECT_EQ(berlin.LocalMidnight(Utc(2024y, 10, 26, 22h)), std::chrono::local_days{2024y / 10 / 27});
}

TEST(SystemTimeZoneTest, AmbiguousLocalTimesTakeTheEarlierInstantAndSkippedOnesTheChange) {
    const SystemTimeZone berlin("Europe/Berlin");
    // 02:30 happens twice on 27 October 2024; the first time is still summer time.
    EXPECT_EQ(berlin.ToUtc(Local(2024y, 10, 27, 2h + 30min)), Utc(2024y, 10, 27, 30min));
    // 02:30 never happens on 31 March 2024; the clocks jump at 01:00 UTC.
    EXPECT_EQ(berlin.ToUtc(Local(2024y, 3, 31, 2h + 30min)), Utc(2024y, 3, 31, 1h));

    // Santiago moves its clocks forward at midnight, so that local day starts at 01:00.
    const SystemTimeZone santiago("America/Santiago");
    ASSERT_TRUE(santiago.IsResolved());
    // The clocks go from -4 to -3 at 04:00 UTC, so 00:00 to 01:00 does not exist locally and the
    // day's first instant reads 01:00.
    EXPECT_EQ(santiago.StartOfLocalDay(Utc(2023y, 9, 3, 15h)), Utc(2023y, 9, 3, 4h));
    EXPECT_EQ(santiago.ToLocalTime(Utc(2023y, 9, 3, 4h)), Local(2023y, 9, 3, 1h));
}

TEST(SystemTimeZoneTest, UnknownZonesFallBackToUtcWithAWarning) {
    const char* const names[] = {"Mars/Olympus_Mons", "", "Europe/"};
    for (const char* name : names) {
        log::ScopedLogCapture capture;
        const SystemTimeZone zone{std::string_view(name)};
        SCOPED_TRACE(name);
        EXPECT_FALSE(zone.IsResolved());
        EXPECT_EQ(zone.Name(), "UTC");
        EXPECT_EQ(zone.UtcOffset(Utc(2024y, 7, 1)), 0s);
        EXPECT_EQ(zone.StartOfLocalDay(Utc(2024y, 7, 1, 23h)), Utc(2024y, 7, 1));
        // Counted after the queries above, so it also shows that they add no warnings to the one
        // from the fallback.
        EXPECT_EQ(capture.Count(log::LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.Contains("unknown time zone"));
    }
}

TEST(SystemTimeZoneTest, DeviceZoneComesFromTheTzVariable) {
    struct Case {
        const char* tz;
        std::string name;
        bool warns;
    };
    // A leading colon and the path of the zone directory are stripped, leaving the plain zone
    // name.
    const Case cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo", false},
        {":Asia/Kolkata", "Asia/Kolkata", false},
        {"/usr/share/zoneinfo/Europe/Paris", "Europe/Paris", false},
        {"", "UTC", false},
        {"Nowhere/Special", "UTC", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        // TZ has to be set before the zone is built. The old value comes back at the end of each
        // round, so the cases do not affect one another.
        ScopedTzVariable tz(c.tz);
        log::ScopedLogCapture capture;
        const SystemTimeZone zone;
        EXPECT_EQ(zone.Name(), c.name);
        EXPECT_EQ(capture.Count(log::LogLevel::Warning), c.warns ? 1u : 0u);
    }
    ScopedTzVariable tz("Asia/Tokyo");
    EXPECT_EQ(SystemTimeZone().UtcOffset(Utc(2024y, 7, 1)), 9h);
}

TEST(SystemTimeZoneTest, WithoutTzTheSystemSettingIsUsed) {
    ScopedTzVariable tz(nullptr);
    log::ScopedLogCapture capture;
    const SystemTimeZone zone;
    // Whatever the machine is set to, it is either a known zone or UTC with a warning.
    EXPECT_EQ(zone.IsResolved(), capture.Count(log::LogLevel::Warning) == 0u);
    EXPECT_FALSE(zone.Name().empty());
}

TEST(TimeZoneTest, CurrentCanBeReplacedAndRestored) {
    const TimeZone& system = TimeZone::Current();
    const FixedOffsetTimeZone fixed(2h, "Test/Plus2");
    // The current zone is set by address, so fixed must stay alive until nullptr brings the system
    // zone back.
    TimeZone::SetCurrent(&fixed);
    EXPECT_EQ(TimeZone::Current().Name(), "Test/Plus2");
    EXPECT_EQ(TimeZone::Current().UtcOffset(Instant{}), 2h);
    TimeZone::SetCurrent(nullptr);
    EXPECT_EQ(&TimeZone::Current(), &system);
}

}  // namespace
}  // namespace tobrins::platform::time
