/*
 * Tests the static functions that turn a number of seconds or a duration into text, either clock
 * style with colons or with unit words, the latter also in a rounding form. No view, scene or
 * frame is needed: the unit words come from the current Locale, which the fixture fills with a
 * small table. The second argument limits how many units are shown.
 */
#include <gtest/gtest.h>

#include "LocaleTestSupport.h"
#include "common/TimeSpanExtensions.h"
#include "common/UILocale.h"

namespace tobrins::common {
namespace {

constexpr std::string_view kUnits =
    "key;en;ru\n"
    "SimpleDays;d;д\n"
    "SimpleHours;h;ч\n"
    "SimpleMinutes;m;м\n"
    "SimpleSeconds;s;с\n";

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

class TimeTextsTest : public testsupport::LocaleTest {
protected:
    TimeTextsTest() { InitTable(kUnits, "en"); }
};

TEST_F(TimeTextsTest, ClockStyle) {
    struct Case {
        std::int64_t seconds;
        int units;
        std::string expected;
    };
    // The first field is not padded and the later ones have two digits. Asking for 7 units still
    // gives four fields. With 2 units, 3723 s is 62 min 3 s, so nothing is lost.
    const std::vector<Case> cases = {
        {3909, 3, "1:05:09"},
        {2 * kDay + 3 * kHour + 4 * kMinute + 5, 4, "2:03:04:05"},
        {10, 7, "0:00:00:10"},
        {59, 2, "0:59"},
        {5, 1, "5"},
        {5, 0, ""},
        // Longer than the units hold: the first unit carries the rest.
        {kHour + 2 * kMinute + 3, 2, "62:03"},
        {kHour + 30, 2, "60:30"},
        {25 * kHour, 3, "25:00:00"},
        {-65, 2, "-1:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UILocale::GetAliquotTime(c.seconds, c.units), c.expected) << c.seconds << " " << c.units;
    }
}

TEST_F(TimeTextsTest, WordStyle) {
    struct Case {
        std::int64_t seconds;
        int units;
        bool withoutZeroPrefix;
        std::string expected;
    };
    // Empty units in between are skipped and do not use up the limit, so a whole day with 2 units
    // ends in 00s. Minutes and seconds after the first unit are padded unless the flag is set,
    // hours are not. Each part of a negative time has its own sign.
    const std::vector<Case> cases = {
        {3661, 2, false, " 1h 01m"},
        {59, 2, false, " 59s"},
        {kDay, 2, false, " 1d 00s"},
        {kDay + 5 * kMinute + 7, 3, false, " 1d 05m 07s"},
        {kDay + kHour + kMinute + 1, 4, false, " 1d 1h 01m 01s"},
        {kDay + kHour + kMinute + 1, 1, false, " 1d"},
        {3661, 2, true, " 1h 1m"},
        {0, 1, false, " 0s"},
        {3661, 0, false, ""},
        {-330, 2, false, " -5m -30s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            UILocale::GetAliquotTimeWithWords(TimeSpanExtensions::FromSeconds(static_cast<double>(c.seconds)),
                                              c.units, c.withoutZeroPrefix),
            c.expected)
            << c.seconds << " " << c.units;
    }
    EXPECT_EQ(UILocale::GetAliquotTimeWithWords(3661, 2), " 1h 01m");
}

TEST_F(TimeTextsTest, WordStyleWithRounding) {
    struct Case {
        std::int64_t seconds;
        int units;
        std::string expected;
    };
    // The unit after the last one shown decides the rounding: 30 min 40 s gives 31m, but 59 min 40
    // s stays 59m. Unlike the plain form, a zero second unit is left out, so 1 h 5 s is just 1h.
    const std::vector<Case> cases = {
        {kDay + 13 * kHour, 1, " 2d"},
        {kDay + 12 * kHour + 59 * kMinute, 1, " 1d"},
        {2 * kHour + 40 * kMinute, 1, " 3h"},
        {45, 1, " 45s"},
        {30 * kMinute + 40, 1, " 31m"},
        {59 * kMinute + 40, 1, " 59m"},
        {kDay + 45 * kMinute, 2, " 1d 1h"},  // no hours, but they round up to one
        {kDay + 20 * kMinute, 2, " 1d"},
        {kDay + 3 * kHour + 20 * kMinute, 3, " 1d 3h"},  // minutes never beside days
        {kHour + 45, 2, " 1h 01m"},
        {kHour + 30 * kMinute + 50, 2, " 1h 31m"},
        {2 * kHour + 5 * kMinute, 3, " 2h 05m"},
        {kHour + 5, 2, " 1h"},
        {0, 1, " 0s"},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UILocale::GetAliquotTimeWithWordsAndRounding(c.seconds, c.units, false), c.expected)
            << c.seconds << " " << c.units;
    }
    EXPECT_EQ(UILocale::GetAliquotTimeWithWordsAndRounding(kHour + 5 * kMinute, 2, true), " 1h 5m");
    // This duration is 10675199 days, 2 h and 48 min. Rounding up to 3 h would pass the largest
    // duration, so the days remain alone.
    EXPECT_EQ(UILocale::GetAliquotTimeWithWordsAndRounding(TimeSpan(std::numeric_limits<std::int64_t>::max()),
                                                           3, false),
              " 10675199d");
}

TEST_F(TimeTextsTest, UnitWordsFollowTheLanguage) {
    Locale::Instance()->SetLocale("ru", false);
    // The words are looked up at the time of the call, so the switch needs no further step.
    EXPECT_EQ(UILocale::GetAliquotTimeWithWords(3661, 2), " 1ч 01м");
    EXPECT_EQ(UILocale::GetAliquotTimeWithWordsAndRounding(45, 1, false), " 45с");
}

}  // namespace
}  // namespace tobrins::common
