/*
 * Drives the daily task events through a direct call and three subjects, then inspects what the
 * recording double captured. The fixture hands the class lambdas that read its own members, so a
 * test sets the time, tasks or hammers first and triggers the event afterwards. Names are asserted
 * before any event is indexed, because a missing event would make the index invalid. The day-start
 * test also replaces the process-wide server clock, which the fixture's destructor puts back.
 */
#include "analytics/events/DailyTasksEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;
using userdata::DailyTaskItemData;
using userdata::DailyTaskType;

// Builds a task from the four values the events report; the remaining fields keep their defaults.
DailyTaskItemData Task(DailyTaskType type, std::int32_t requirement, std::int32_t current,
                       std::int32_t hammers) {
    DailyTaskItemData task;
    task.TaskType = type;
    task.TaskRequirementValue = requirement;
    task.TaskCurrentValue = current;
    task.HammerRewardAmount = hammers;
    return task;
}

class DailyTasksEventsTest : public ::testing::Test {
protected:
    DailyTasksEventsTest() {
        DailyTasksEventsSources sources;
        sources.TaskDataUpdated = dataUpdated_;
        sources.TaskHammerRewardCollected = rewardCollected_;
        sources.HammerRewardGiven = hammerReward_;
        // These three lambdas capture this and read the members when called, so a value assigned
        // inside a test body is the one the event carries.
        sources.Time = [this] { return time_; };
        sources.Tasks = [this] { return tasks_; };
        sources.Hammers = [this] { return hammers_; };
        events_ = std::make_unique<DailyTasksEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }
    // Runs after each test, also after one stopped by a failed ASSERT. The clock source is static
    // state, so leaving a test's fixed time in place would carry it into later tests.
    ~DailyTasksEventsTest() override {
        events_->Dispose();
        common::ServerTime::SetCurrentUtcSource(nullptr);
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<platform::reactive::Unit> dataUpdated_;
    platform::reactive::Subject<DailyTaskItemData> rewardCollected_;
    platform::reactive::Subject<config::HammersRewardConfig> hammerReward_;
    meta::dailytasks::DailyTasksTime time_{.Week = 3, .Day = 7};
    std::vector<DailyTaskItemData> tasks_;
    BigInteger hammers_{40};
    // Declared last so that it is destroyed first, while the subjects, the data and the analytics
    // double it was built with still exist.
    std::unique_ptr<DailyTasksEvents> events_;
};

TEST_F(DailyTasksEventsTest, TheOpenedPopupSendsTheDaysTasksInTheRecordsOrder) {
    // The tasks are in no sorted order by requirement, progress or hammers, so the expected text
    // below shows that the sequence of the vector is kept.
    tasks_ = {Task(DailyTaskType::MergeWorkers, 20, 5, 10), Task(DailyTaskType::OpenChests, 3, 3, 15),
              Task(DailyTaskType::EnterGame, 1, 0, 5)};
    // Thirty digits do not fit into 64 bits, so this value would come out changed if the count
    // were narrowed on its way into the event.
    hammers_ = BigInteger::Parse("123456789012345678901234567890");
    events_->OnDailyTasksShow();

    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"daily_quest_open"}));
    const AnalyticsEventInfo& open = analytics_.events[0];
    EXPECT_EQ(open.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(open),
              (std::vector<std::string>{"id", "index", "amount_current", "json_str"}));
    EXPECT_EQ(*open.Find("id"), Value(3));
    EXPECT_EQ(*open.Find("index"), Value(7));
    EXPECT_EQ(*open.Find("amount_current"), Value(hammers_));
    // The outer keys are positions counted from 1, not from 0, and the task type is written by
    // name. The hammer rewards 10, 15 and 5 do not appear in the text.
    EXPECT_EQ(open.Find("json_str")->AsString(), R"({"1":{"task":"MergeWorkers","req":20,"progress":5},)"
                                                 R"("2":{"task":"OpenChests","req":3,"progress":3},)"
                                                 R"("3":{"task":"EnterGame","req":1,"progress":0}})");
}

TEST_F(DailyTasksEventsTest, ANewDaySendsTheSecondsSinceMidnightUtc) {
    // 2026-12-31 00:00:30 UTC.
    common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1798675200 + 30}; });
    time_ = {.Week = 2, .Day = 1};
    dataUpdated_.OnNext({});

    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"daily_quest_init"}));
    const AnalyticsEventInfo& init = analytics_.events[0];
    EXPECT_EQ(init.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(init), (std::vector<std::string>{"id", "index", "duration"}));
    EXPECT_EQ(*init.Find("id"), Value(2));
    EXPECT_EQ(*init.Find("index"), Value(1));
    // 1798675200 is exactly 20818 days of 86400 seconds, so the remainder since midnight is the
    // added 30. The expected value is a floating-point one.
    EXPECT_EQ(*init.Find("duration"), Value(30.0));
}

TEST_F(DailyTasksEventsTest, CollectedHammersAndWeeklyRewardsAreSentWithTheHammersHeld) {
    hammers_ = BigInteger(55);
    // Requirement and progress are both 12 and the hammer reward is 15, so value 12 and amount 15
    // cannot be swapped unnoticed.
    rewardCollected_.OnNext(Task(DailyTaskType::BreakObstacles, 12, 12, 15));
    // A default config is enough here, since the weekly event is expected to hold just the week
    // and the hammers held.
    hammerReward_.OnNext(config::HammersRewardConfig{});

    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"daily_quest_reward", "daily_quest_hammers_reward"}));
    const AnalyticsEventInfo& reward = analytics_.events[0];
    EXPECT_EQ(RecordingAnalytics::Keys(reward),
              (std::vector<std::string>{"id", "index", "str_id", "value", "amount", "amount_current"}));
    EXPECT_EQ(*reward.Find("str_id"), Value("BreakObstacles"));
    EXPECT_EQ(*reward.Find("value"), Value(12));
    EXPECT_EQ(*reward.Find("amount"), Value(15));
    EXPECT_EQ(*reward.Find("amount_current"), Value(BigInteger(55)));
    const AnalyticsEventInfo& weekly = analytics_.events[1];
    EXPECT_EQ(RecordingAnalytics::Keys(weekly), (std::vector<std::string>{"id", "amount_current"}));
    // The week comes from the fixture's time_, which this test leaves at week 3.
    EXPECT_EQ(*weekly.Find("id"), Value(3));
}

}  // namespace
}  // namespace tobrins::analytics::events
