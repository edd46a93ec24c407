#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/ConfigUtility.h"
#include "config/DateTimeConfig.h"
#include "config/ParametersConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::datetimeconfigtest {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

struct GoodText {
    const char* text;
    std::int64_t unixSeconds;
};

class DateTimeConfigGoodTextTest : public ::testing::TestWithParam<GoodText> {};

TEST_P(DateTimeConfigGoodTextTest, ReadsTheUtcMomentWithoutLogging) {
    ScopedLogCapture log;
    DateTimeConfig date("start");
    date.SetTimeText(GetParam().text);
    EXPECT_EQ(date.Time(), GetParam().unixSeconds);
    EXPECT_EQ(static_cast<std::int64_t>(date), GetParam().unixSeconds);
    EXPECT_EQ(date.TimeText(), GetParam().text);
    EXPECT_TRUE(log.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, DateTimeConfigGoodTextTest,
                         ::testing::Values(GoodText{"05.03.2024 7:00:00", 1709622000},
                                           // The hour takes two digits as well.
                                           GoodText{"05.03.2024 07:00:00", 1709622000},
                                           GoodText{"01.01.1970 0:00:00", 0},
                                           GoodText{"29.02.2024 23:59:59", 1709251199},
                                           GoodText{"31.12.1969 23:59:59", -1},
                                           GoodText{"01.01.0001 0:00:00", -62135596800},
                                           GoodText{"31.12.9999 23:59:59", 253402300799}));

class DateTimeConfigBadTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeConfigBadTextTest, GivesTheEpochAndLogsTheText) {
    ScopedLogCapture log;
    DateTimeConfig date;
    date.SetTimeText("05.03.2024 7:00:00");
    date.SetTimeText(GetParam());
    EXPECT_EQ(date.Time(), 0);
    // The text stays as configured, so that the document writes back what it said.
    EXPECT_EQ(date.TimeText(), GetParam());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string("Parameters> Invalid time format: ") + GetParam(), LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Texts, DateTimeConfigBadTextTest,
                         ::testing::Values("5.3.2024 7:00:00",      // day and month take two digits
                                           "05.3.2024 7:00:00",     // the month too
                                           "05.03.24 7:00:00",      // the year takes four
                                           "05.03.2024 007:00:00",  // the hour at most two
                                           "05.03.2024 7:0:00",     // minutes take two
                                           "05.03.2024 7:00",       // seconds are not optional
                                           "05.03.2024",            // no time at all
                                           "05.03.2024T7:00:00",    // one space, nothing else
                                           "05-03-2024 7:00:00",    // points between the date fields
                                           "05.03.2024  7:00:00",   // no extra space
                                           " 05.03.2024 7:00:00",   // nothing before
                                           "05.03.2024 7:00:00 ",   // nothing after
                                           "30.02.2024 7:00:00",    // no such day
                                           "29.02.2023 7:00:00",    // no leap day that year
                                           "00.03.2024 7:00:00",    // days count from 1
                                           "05.13.2024 7:00:00",    // twelve months
                                           "05.03.0000 7:00:00",    // years count from 1
                                           "05.03.2024 24:00:00",   // the day ends at 23:59:59
                                           "05.03.2024 7:60:00",    // sixty minutes
                                           "05.03.2024 7:00:60",    // no leap seconds
                                           "+5.03.2024 7:00:00",    // digits only
                                           ""));

TEST(DateTimeConfigTest, ErrorsNameTheParameterWhenItHasOne) {
    ScopedLogCapture log;
    DateTimeConfig named("dailyTasksStartTimeLocal");
    EXPECT_EQ(named.ParseTimeString("tomorrow"), 0);
    EXPECT_TRUE(
        log.Contains("Parameters> Config parameter 'dailyTasksStartTimeLocal'. Invalid time format: tomorrow",
                     LogLevel::Error));

    log.Clear();
    DateTimeConfig unnamed("");
    EXPECT_EQ(unnamed.ParseTimeString("tomorrow"), 0);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].text, "Parameters> Invalid time format: tomorrow");

    // Read from a document, the line names the file and the place as well.
    log.Clear();
    const std::shared_ptr<ParametersConfig> parameters = ConfigUtility::Parse<ParametersConfig>(
        R"({"dailyTasksStartTimeLocal": "tomorrow"})", "configs/Parameters.json", "Parameters.asset");
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(log.Contains(
        "Parameters> configs/Parameters.json:1:30 $.dailyTasksStartTimeLocal (Parameters.asset): ",
        LogLevel::Error))
        << (log.Messages().empty() ? std::string() : log.Messages().front().text);
}

TEST(DateTimeConfigTest, JsonFormIsTheDateText) {
    DateTimeConfig date;
    date.SetTimeText("05.03.2024 07:00:00");
    EXPECT_EQ(platform::json::ToJson(date), "\"05.03.2024 07:00:00\"");

    const std::optional<DateTimeConfig> read =
        platform::json::FromJson<DateTimeConfig>("\"05.03.2024 7:00:00\"");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Time(), 1709622000);
    EXPECT_EQ(platform::json::ToJson(*read), "\"05.03.2024 7:00:00\"");
}

// Reading fills the object the parameters config made, so a bad date in a document is reported
// under its parameter's name; values of the wrong kind and null leave the date as it was.
TEST(DateTimeConfigTest, ReadingInsideTheParametersConfigKeepsTheParameterName) {
    ScopedLogCapture log;
    ParametersConfig parameters;
    platform::json::PopulateObject(R"({"dailyTasksStartTimeLocal": "05.03.2024 7:00:00"})", parameters);
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.Time(), 1709622000);

    for (const char* unchanged :
         {R"({"dailyTasksStartTimeLocal": null})", R"({"dailyTasksStartTimeLocal": 17})",
          R"({"dailyTasksStartTimeLocal": ["05.03.2024 7:00:00"]})"}) {
        platform::json::PopulateObject(unchanged, parameters);
        EXPECT_EQ(parameters.DailyTasksStartTimeLocal.Time(), 1709622000) << unchanged;
        EXPECT_EQ(parameters.DailyTasksStartTimeLocal.TimeText(), "05.03.2024 7:00:00") << unchanged;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    log.Clear();
    platform::json::PopulateObject(R"({"dailyTasksStartTimeLocal": "5.3.2024 7:00:00"})", parameters);
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.Time(), 0);
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.TimeText(), "5.3.2024 7:00:00");
    EXPECT_TRUE(
        log.Contains("Config parameter 'dailyTasksStartTimeLocal'. Invalid time format: 5.3.2024 7:00:00",
                     LogLevel::Error));
}

}  // namespace tobrins::config::datetimeconfigtest
