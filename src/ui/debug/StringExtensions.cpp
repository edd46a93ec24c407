/*
 * Turns a date and time typed by a tester into Unix seconds. The text is split at the underscore,
 * then into three date parts and two time parts, and ParseTimeNumber reads each part. The numbers
 * pass a range check and then a calendar check before any time arithmetic, and only then is the
 * local minute moved to UTC. Each failed step returns false with the output still at 0.
 */
#include "ui/debug/StringExtensions.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/log/Logger.h"
#include "platform/text/Split.h"
#include "platform/time/TimeZone.h"

namespace tobrins::ui::debug {
namespace {

// A 32-bit integer with the spaces around it trimmed; none for anything else.
std::optional<std::int32_t> ParseTimeNumber(std::string_view text) {
    while (!text.empty() && text.front() == StringExtensions::Whitespace) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == StringExtensions::Whitespace) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus sign but no plus, so one leading plus is dropped here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text: "12a" parses as 12 but stops at the "a" and
    // is refused. A number too large for 32 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// On a device three hours ahead of UTC, "05.03.2024_14:30" is 11:30 UTC and gives 1709638200. A
// moment before 1970 in UTC gives a negative number and still returns true, so callers must test
// the returned flag and not the sign.
bool StringExtensions::TimeFormatValueToUnix(std::string_view value, std::int64_t& unixTimeStamp) {
    unixTimeStamp = 0;
    const std::vector<std::string_view> halves = platform::text::Split(value, "_");
    if (halves.size() != 2) {
        return false;
    }
    const std::vector<std::string_view> date = platform::text::Split(halves[0], ".");
    const std::vector<std::string_view> time = platform::text::Split(halves[1], ":");
    if (date.size() != 3 || time.size() != 2) {
        return false;
    }
    const auto day = ParseTimeNumber(date[0]);
    const auto month = ParseTimeNumber(date[1]);
    const auto year = ParseTimeNumber(date[2]);
    const auto hour = ParseTimeNumber(time[0]);
    const auto minute = ParseTimeNumber(time[1]);
    if (!day || !month || !year || !hour || !minute) {
        return false;
    }
    // The clock counts nanoseconds, which reach only into the year 2262: a later day would overflow
    // it. A day is kept spare for the zone's offset.
    const std::chrono::local_days latestDay =
        std::chrono::floor<std::chrono::days>(platform::time::TimeZone::LocalTime::max()) -
        std::chrono::days(1);
    // With nanoseconds the limit falls on 11 April 2262, so the latest day accepted is 10 April
    // 2262.
    const int latestYear = static_cast<int>(std::chrono::year_month_day(latestDay).year());
    if (*day < 1 || *day > 31 || *month < 1 || *month > 12 || *year < 1969 || *year > latestYear ||
        *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        return false;
    }
    const std::chrono::year_month_day civil{std::chrono::year(*year),
                                            std::chrono::month(static_cast<unsigned>(*month)),
                                            std::chrono::day(static_cast<unsigned>(*day))};
    // The range check lets 31.04 or 29.02.2023 through; ok() refuses them. It must come before the
    // conversion to local_days, which would otherwise turn such a date into a different day.
    if (!civil.ok() || std::chrono::local_days(civil) > latestDay) {
        return false;
    }
    const auto local =
        std::chrono::local_days(civil) + std::chrono::hours(*hour) + std::chrono::minutes(*minute);
    platform::log::Logger::Warning(
        "Date Time converted => {}",
        fmt::format("{:02}.{:02}.{:04} {:02}:{:02}:00", *day, *month, *year, *hour, *minute));
    const auto instant = platform::time::TimeZone::Current().ToUtc(
        std::chrono::time_point_cast<platform::time::TimeZone::LocalTime::duration>(local));
    unixTimeStamp = std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
    return true;
}

}  // namespace tobrins::ui::debug
