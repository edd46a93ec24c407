#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::ui::debug {

// Texts typed by a tester into the debug tools.
class StringExtensions {
public:
    static constexpr char Whitespace = ' ';

    // "day.month.year_hour:minute" (spaces around each number allowed) as the Unix seconds of
    // that minute on the device's local clock. False, with 0, for anything else: a missing part,
    // a number out of range, a year before 1969, a day the month does not have or a day past what
    // the clock holds (in the year 2262).
    static bool TimeFormatValueToUnix(std::string_view value, std::int64_t& unixTimeStamp);
};

}  // namespace tobrins::ui::debug
