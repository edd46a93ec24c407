#include "analytics/events/NonConsecutivePlayDaysEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

constexpr std::int64_t kPlayDaysDay = 86400;
// 2025-03-07 00:00:00 UTC.
constexpr std::int64_t kPlayDaysMidnight = 1741305600;

// The device clock and the ticker under the test's hand; the statistics record kept across the
// "runs" a test makes.
class NonConsecutivePlayDaysEventsTest : public ::testing::Test {
protected:
    NonConsecutivePlayDaysEventsTest() { statistics_.data.AppInstallVersion = "2.41.0"; }

    // One game-scene start: a new group over the same records.
    void StartScene() {
        if (events_ != nullptr) {
            events_->Dispose();
        }
        NonConsecutivePlayDaysEventsSources sources;
        sources.IsFirstEnter = [this] { return firstEnter_; };
        sources.DayCountValues = [this] { return config_; };
        sources.SecondPassed = ticker_.AsObservable();
        sources.ServerUtc = [this] { return now_; };
        sources.DeviceUtc = [this] { return now_; };
        events_ = std::make_unique<NonConsecutivePlayDaysEvents>(analytics_, statistics_, std::move(sources));
        events_->Initialize();
        firstEnter_ = false;
    }
    void Tick() { ticker_.OnNext(platform::reactive::Unit{}); }

    RecordingAnalytics analytics_;
    MemoryStatistics statistics_;
    platform::reactive::Subject<platform::reactive::Unit> ticker_;
    std::unique_ptr<NonConsecutivePlayDaysEvents> events_;
    std::string config_ = "7,14,20,40";
    std::int64_t now_ = kPlayDaysMidnight + 10 * 3600;
    bool firstEnter_ = true;
};

TEST_F(NonConsecutivePlayDaysEventsTest, AFreshInstallCountsEachNewUtcDayOnce) {
    StartScene();
    EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, 1);
    EXPECT_EQ(statistics_.data.LastNonConsecutiveTimeGamePlayedUtc, now_);
    now_ += 3600;
    Tick();
    StartScene();
    EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, 1);
    EXPECT_EQ(statistics_.saveRequests, 0);

    // Past midnight the next tick counts the new day and saves it; days without play count nothing.
    now_ = kPlayDaysMidnight + kPlayDaysDay + 5;
    Tick();
    EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, 2);
    EXPECT_EQ(statistics_.saveRequests, 1);
    now_ += 10 * kPlayDaysDay;
    StartScene();
    EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, 3);
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(NonConsecutivePlayDaysEventsTest, EachCountIsReportedOnceToItsThreeBackEnds) {
    statistics_.data.PlayedNonConsecutiveDays = 6;
    statistics_.data.LastNonConsecutiveTimeGamePlayedUtc = now_ - kPlayDaysDay;
    firstEnter_ = false;
    StartScene();
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"oneday_7_days_login"}));
    EXPECT_EQ(*analytics_.events[0].AnalyticsToSend,
              (std::vector<common::AnalyticsName>{common::AnalyticsName::AppsFlyer,
                                                  common::AnalyticsName::AppMetrica,
                                                  common::AnalyticsName::Ostrel}));
    EXPECT_TRUE(analytics_.events[0].Parameters.empty());
    EXPECT_TRUE(AnalyticsEventBase::WasSent(statistics_.data, "oneday_7_days_login"));

    // Later starts, even a day on (count 8), do not send it again.
    StartScene();
    now_ += kPlayDaysDay;
    StartScene();
    EXPECT_EQ(analytics_.events.size(), 1U);

    // A count reached in a run whose event was not sent (its statistics written before the send)
    // is caught up at the next start.
    statistics_.data.PlayedNonConsecutiveDays = 14;
    StartScene();
    EXPECT_EQ(analytics_.Names().back(), "oneday_14_days_login");
}

TEST_F(NonConsecutivePlayDaysEventsTest, ASessionAcrossTwoMidnightsReportsEveryCountAtOnce) {
    config_ = "2,3";
    StartScene();
    // Two midnights pass while the game runs: each new day is reported on its own tick.
    now_ = kPlayDaysMidnight + kPlayDaysDay + 1;
    Tick();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"oneday_2_days_login"}));
    now_ += kPlayDaysDay;
    Tick();
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"oneday_2_days_login", "oneday_3_days_login"}));
    // The next scene start catches up nothing more.
    StartScene();
    EXPECT_EQ(analytics_.events.size(), 2U);
    // After Dispose the ticker counts nothing.
    events_->Dispose();
    now_ += kPlayDaysDay;
    Tick();
    EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, 3);
}

TEST_F(NonConsecutivePlayDaysEventsTest, OnlyInstallsOfTheMinimumVersionOnTakePart) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"2.40.9", false}, {"2.41", false},  {"0.0.0", false},
        {"2.41.0", true},  {"2.41.1", true}, {"3.0.0", true},
    };
    for (const auto& [version, takesPart] : rows) {
        SCOPED_TRACE(version);
        analytics_.events.clear();
        statistics_.data = {};
        statistics_.data.AppInstallVersion = version;
        statistics_.data.PlayedNonConsecutiveDays = 6;
        statistics_.data.LastNonConsecutiveTimeGamePlayedUtc = now_ - kPlayDaysDay;
        events_.reset();
        firstEnter_ = false;
        StartScene();
        Tick();
        EXPECT_EQ(statistics_.data.PlayedNonConsecutiveDays, takesPart ? 7 : 6);
        EXPECT_EQ(analytics_.events.size(), takesPart ? 1U : 0U);
    }
}

TEST_F(NonConsecutivePlayDaysEventsTest, TheConfiguredCountsKeepTheFirstOfARepeatAndSkipNonNumbers) {
    using Names = std::map<std::int32_t, std::string>;
    EXPECT_EQ(NonConsecutivePlayDaysEvents::GetPlayDaysEventNames("3,3,5"),
              (Names{{3, "oneday_3_days_login"}, {5, "oneday_5_days_login"}}));
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(NonConsecutivePlayDaysEvents::GetPlayDaysEventNames("7,x,1.5,,14 , 99999999999"),
              (Names{{7, "oneday_7_days_login"}, {14, "oneday_14_days_login"}}));
    EXPECT_TRUE(log.Contains("\"x\" of the play-day counts"));
    EXPECT_TRUE(log.Contains("\"1.5\""));
    EXPECT_TRUE(log.Contains("\"99999999999\""));
}

}  // namespace
}  // namespace tobrins::analytics::events
