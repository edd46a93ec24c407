/*
 * Pins how a parameter list becomes display text. A successful format returns a list of one string
 * made from the first parameter, while input that cannot be formatted comes back unchanged, with
 * an error log for the cases that check one.
 */
#include "common/LocaleFormatter.h"

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

TEST(LocaleFormatterTest, FormatsTheFirstParameter) {
    struct Case {
        ParamsFormatType type;
        LocaleArgument value;
        std::string expected;
    };
    // Short money keeps one decimal below ten units and cuts the rest off: 12345 gives "12K" and
    // 999999 gives "999K". The delimiter counts characters in threes from the right, so a sign or
    // a dot counts too. Time drops whole days: 90000 - 86400 leaves 3600 seconds, "01:00:00".
    const std::vector<Case> cases = {
        {ParamsFormatType::MoneyShort, 999, "999"},
        {ParamsFormatType::MoneyShort, 1000, "1.0K"},
        {ParamsFormatType::MoneyShort, 1500, "1.5K"},
        {ParamsFormatType::MoneyShort, 1300, "1.3K"},
        {ParamsFormatType::MoneyShort, 999999999, "1.0B"},  // single precision rounds it up to a billion
        {ParamsFormatType::MoneyShort, 12345, "12K"},
        {ParamsFormatType::MoneyShort, 999999, "999K"},
        {ParamsFormatType::MoneyShort, 1000000, "1.0M"},
        {ParamsFormatType::MoneyShort, 2000000000, "2.0B"},
        {ParamsFormatType::MoneyShort, -5000, "-5000"},
        {ParamsFormatType::MoneyWithDelimiter, 1234567, "1 234 567"},
        {ParamsFormatType::MoneyWithDelimiter, -123456, "- 123 456"},
        {ParamsFormatType::MoneyWithDelimiter, 12, "12"},
        {ParamsFormatType::MoneyWithDelimiter, "1.5K", "1 .5K"},
        {ParamsFormatType::Time, 90000, "01:00:00"},
        {ParamsFormatType::Time, 3661, "01:01:01"},
        {ParamsFormatType::Time, 0, "00:00:00"},
    };
    for (const Case& c : cases) {
        // The extra 9 must vanish from the result, which the size check below confirms.
        const LocaleArguments formatted = LocaleFormatter::Format({c.value, 9}, c.type);
        ASSERT_EQ(formatted.size(), 1U) << c.value.ToString();
        EXPECT_EQ(formatted.front(), LocaleArgument(c.expected))
            << ToString(c.type) << " " << c.value.ToString();
    }
}

TEST(LocaleFormatterTest, LeavesParametersThatItDoesNotFormat) {
    const LocaleArguments parameters = {-5, "x"};
    EXPECT_EQ(LocaleFormatter::Format(parameters, ParamsFormatType::Default), parameters);
    // The first parameter is -5, so this also covers a negative time, which is returned as it is.
    EXPECT_EQ(LocaleFormatter::Format(parameters, ParamsFormatType::Time), parameters);
    struct Case {
        LocaleArguments parameters;
        ParamsFormatType type;
        std::string log;
    };
    // 7 lies outside the named format types, and 1 << 40 does not fit in 32 bits.
    const std::vector<Case> cases = {
        {{1}, static_cast<ParamsFormatType>(7), "PriceFormatter unknown format type: 7"},
        {{}, ParamsFormatType::MoneyShort, "no parameter"},
        {{"lots"}, ParamsFormatType::MoneyShort, "needs a 32-bit integer"},
        {{std::int64_t{1} << 40}, ParamsFormatType::Time, "needs a 32-bit integer"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps an earlier error from satisfying a later check.
        ScopedLogCapture log;
        EXPECT_EQ(LocaleFormatter::Format(c.parameters, c.type), c.parameters) << c.log;
        EXPECT_TRUE(log.Contains(c.log, LogLevel::Error)) << c.log;
    }
}

}  // namespace
}  // namespace tobrins::common
