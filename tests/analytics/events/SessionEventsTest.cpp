/*
 * Checks what a scene start reports about the app's launch: the launch event, both balance
 * versions, the daily and retention markers, the early second session and other installed games.
 * Each test sets fixture fields, then StartScene builds a fresh SessionEvents over callbacks that
 * read them, runs it through Initialize and Dispose, and returns the recorded names. The
 * once-per-run guard is static and outlives each group, so a test that needs another run clears it
 * with ResetForTests. The day counters live in the fixture and survive that reset, which lets a
 * test play several runs on one day.
 */
#include "analytics/events/SessionEvents.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics::events {
namespace {

using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;
using namespace std::chrono_literals;

// One "run" per test: the report's once-per-process guard starts cleared.
class SessionEventsTest : public ::testing::Test {
protected:
    SessionEventsTest() {
        SessionEvents::ResetForTests();
        // Five logins and a streak of 0 keep the first-launch, second-launch and RR events out of
        // the default report; a test that wants one sets its own values.
        statistics_.data.LoginCount = 5;
        statistics_.data.VisitedConsecutiveDaysRR = 0;
    }
    ~SessionEventsTest() override { SessionEvents::ResetForTests(); }

    SessionEventsSources Sources() {
        SessionEventsSources sources;
        // The callbacks that capture the fixture read its fields when they are called, so a
        // changed field takes effect at the next scene start. They must not outlive the fixture.
        sources.ProcessExitReasons = [this] { return exitReasons_; };
        sources.GetDayCounter = [this](const std::string& id) { return dayCounters_[id]; };
        sources.SetDayCounter = [this](const std::string& id, int value) { dayCounters_[id] = value; };
        sources.TimeSinceInstall = [this] { return sinceInstall_; };
        sources.IsPackageInstalled = [this](std::string_view id) {
            if (packagesFail_) {
                throw std::runtime_error("no package list");
            }
            return std::find(installed_.begin(), installed_.end(), id) != installed_.end();
        };
        sources.OwnPackageId = "com.tobrins.game";
        sources.PackagesToCheck = {{"com.other.idle", "idle_other_installed"},
                                   {"com.tobrins.game", "tobrins_installed"},
                                   {"com.third.idle", "idle_third_installed"}};
        sources.IsTapJoyConnected = [] { return true; };
        sources.OfferwallPointsValue = [] { return 42; };
        // The fraction matters: a reported duration of 12 shows that 12.9 is cut down to whole
        // seconds, not rounded to 13.
        sources.RealtimeSinceStartup = [] { return 12.9; };
        return sources;
    }

    // Builds and starts the scene's group, as a scene start does.
    std::vector<std::string> StartScene() {
        analytics_.events.clear();
        SessionEventsData data{true, 1741356309, "main-7", "event-3"};
        auto events = std::make_unique<SessionEvents>(analytics_, statistics_, Sources(), data);
        events->Initialize();
        events->Dispose();
        return analytics_.Names();
    }

    RecordingAnalytics analytics_;
    MemoryStatistics statistics_;
    std::optional<SessionExitReasons> exitReasons_ = SessionExitReasons{};
    std::map<std::string, int> dayCounters_;
    std::chrono::seconds sinceInstall_ = 100h;
    std::vector<std::string> installed_;
    bool packagesFail_ = false;
};

TEST_F(SessionEventsTest, TheLaunchIsReportedOncePerRunWithAllItsKeys) {
    EXPECT_EQ(StartScene(), (std::vector<std::string>{"app_launch", "balance_version", "balance_version",
                                                      "1st_login_daily"}));
    // This refers into analytics_.events, which StartScene clears, so the checks made through it
    // have to come before the second start below.
    const AnalyticsEventInfo& launch = analytics_.events[0];
    EXPECT_EQ(RecordingAnalytics::Keys(launch),
              (std::vector<std::string>{"exitReasons", "isFirstEnter", "registrationDate", "registrationUtc",
                                        "duration", "tapjoy_isConnected", "tapjoy_points_count"}));
    EXPECT_EQ(launch.Find("isFirstEnter")->AsInt64(), 1);
    EXPECT_EQ(launch.Find("registrationDate")->AsInt64(), 1741356309);
    // The same instant as registrationDate, as UTC text with the month before the day. It lies
    // 50709 seconds after midnight: 14 h (50400) + 5 min (300) + 9 s.
    EXPECT_EQ(launch.Find("registrationUtc")->AsString(), "03/07/2025 14:05:09");
    EXPECT_EQ(launch.Find("duration")->AsInt64(), 12);
    EXPECT_TRUE(launch.Find("tapjoy_isConnected")->AsBool());
    EXPECT_EQ(launch.Find("tapjoy_points_count")->AsInt64(), 42);
    EXPECT_EQ(platform::json::Dump(*launch.Find("exitReasons")),
              R"({"error":false,"message":"History length is 0"})");

    // Main version first, then the live events'.
    EXPECT_EQ(analytics_.events[1].Find("version")->AsString(), "main-7");
    EXPECT_EQ(analytics_.events[1].Find("event_type")->AsInt64(), 1);
    EXPECT_EQ(analytics_.events[2].Find("version")->AsString(), "event-3");
    EXPECT_EQ(analytics_.events[2].Find("event_type")->AsInt64(), 2);

    // A reload's new scene reports nothing, and counts no second launch of the day.
    EXPECT_TRUE(StartScene().empty());
    EXPECT_EQ(dayCounters_[SessionEvents::DailyLogin], 1);
}

TEST_F(SessionEventsTest, ExitReasonsAreNumberedAndAFailedQueryCarriesItsText) {
    SessionExitReasons::Record crash;
    crash.Timestamp = 1700000000;
    crash.Reason = "CRASH";
    crash.Description = "native crash";
    crash.Importance = "FOREGROUND";
    crash.Pss = 100;
    crash.Rss = 200;
    // The same record twice leaves the key as the only difference, which shows that the numbering
    // starts at 1. The count in the message follows the number of records.
    SessionExitReasons history{false, "", {crash, crash}};
    EXPECT_EQ(platform::json::Dump(SessionEvents::FormatProcessExitReasons(history)),
              R"({"error":false,"message":"History length is 2",)"
              R"("reason_1":{"reason":"CRASH","description":"native crash","importance":"FOREGROUND",)"
              R"("timestamp":1700000000,"pss":100,"rss":200},)"
              R"("reason_2":{"reason":"CRASH","description":"native crash","importance":"FOREGROUND",)"
              R"("timestamp":1700000000,"pss":100,"rss":200}})");

    exitReasons_ = SessionExitReasons{true, "query refused", {}};
    StartScene();
    EXPECT_EQ(platform::json::Dump(*analytics_.events[0].Find("exitReasons")),
              R"({"error":true,"message":"query refused"})");
}

TEST_F(SessionEventsTest, TheFirstLaunchOfTheDaySendsTheRetentionMarkerOfItsStreak) {
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> rows = {
        {0, {"1st_login_daily"}},        {1, {"1st_login_daily", "RR1"}}, {2, {"1st_login_daily"}},
        {3, {"1st_login_daily", "RR3"}}, {7, {"1st_login_daily", "RR7"}}, {-1, {"1st_login_daily"}},
    };
    for (const auto& [streak, expected] : rows) {
        SCOPED_TRACE(streak);
        // Both resets are needed. With the guard still set, rows after the first would report
        // nothing; with the counter kept, the row would be a later launch of the day and lose
        // 1st_login_daily.
        SessionEvents::ResetForTests();
        dayCounters_.clear();
        statistics_.data.VisitedConsecutiveDaysRR = streak;
        std::vector<std::string> names = StartScene();
        // The first three names are app_launch and the two balance_version events, sent in every
        // run here. Dropping them leaves the markers that depend on the streak; the range needs at
        // least three names.
        names.erase(names.begin(), names.begin() + 3);
        EXPECT_EQ(names, expected);
    }
    // A later launch of the same day (a new run, the counter kept) sends neither.
    SessionEvents::ResetForTests();
    // The last row left the day counter at 1, so this launch raises it to 2 and nothing follows
    // the three fixed events.
    std::vector<std::string> names = StartScene();
    EXPECT_EQ(names.size(), 3U);
    EXPECT_EQ(dayCounters_[SessionEvents::DailyLogin], 2);
}

TEST_F(SessionEventsTest, TheSecondLaunchWithinTenAndTwentyFourHoursOfTheInstall) {
    statistics_.data.LoginCount = 2;
    // Starting at 1 makes each run below a later launch of the day, so 1st_login_daily stays out
    // of the expected lists. The loop keeps the counter, which rises to 2, 3 and 4.
    dayCounters_[SessionEvents::DailyLogin] = 1;
    const std::vector<std::pair<std::chrono::seconds, std::vector<std::string>>> rows = {
        {9h, {"2ses_in10h", "2ses_in24h"}},
        {20h, {"2ses_in24h"}},
        {30h, {}},
    };
    for (const auto& [since, expected] : rows) {
        SCOPED_TRACE(since.count());
        SessionEvents::ResetForTests();
        sinceInstall_ = since;
        std::vector<std::string> names = StartScene();
        names.erase(names.begin(), names.begin() + 3);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(SessionEventsTest, TheFirstLaunchNamesOtherInstalledGamesButNeverItself) {
    // A login count of 1 stands for the first launch, and the day counter at 1 keeps the daily
    // marker away, so whatever follows the three fixed events comes from the package list.
    statistics_.data.LoginCount = 1;
    dayCounters_[SessionEvents::DailyLogin] = 1;
    // The game's own package is both listed and installed, yet tobrins_installed must not appear.
    // com.other.idle is listed but not installed, which leaves com.third.idle.
    installed_ = {"com.tobrins.game", "com.third.idle"};
    std::vector<std::string> names = StartScene();
    EXPECT_EQ(std::vector<std::string>(names.begin() + 3, names.end()),
              (std::vector<std::string>{"idle_third_installed"}));

    // A package list that cannot be asked is logged; the rest of the report is still made.
    SessionEvents::ResetForTests();
    // IsPackageInstalled now throws. The group has to catch that itself, or the exception would
    // leave StartScene before it returns any names.
    packagesFail_ = true;
    platform::log::ScopedLogCapture log;
    names = StartScene();
    EXPECT_EQ(names.size(), 3U);
    EXPECT_TRUE(log.Contains("no package list"));
}

TEST_F(SessionEventsTest, TheCampaignDetectionsReportsKeepTheirKeysAndTargets) {
    // Initialize is not called: the send methods work on a group that was only constructed, and
    // default data is enough because none of it enters these events.
    SessionEvents events(analytics_, statistics_, Sources(), SessionEventsData{});
    events.SendAfConversionDataEvent("camp", "media", "group", "site", "set");
    events.SendAfServerDataEvent("camp", "media");
    events.SendAfDebugEvent("tmp_detectCampaign_2");
    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"af_conversionData", "af_serverData", "tmp_detectCampaign_2"}));
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]),
              (std::vector<std::string>{"campaign", "media_source", "adgroup_id", "af_siteid", "adset_id"}));
    EXPECT_EQ(analytics_.events[0].Find("af_siteid")->AsString(), "site");
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[1]),
              (std::vector<std::string>{"campaign", "media_source"}));
    EXPECT_EQ(analytics_.events[1].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(analytics_.events[2].AnalyticsToSend, AnalyticsEventInfo::AppMetricaOnly());
    // Direct calls do not use up the run's report.
    EXPECT_FALSE(SessionEvents::IsInitialized());
}

}  // namespace
}  // namespace tobrins::analytics::events
