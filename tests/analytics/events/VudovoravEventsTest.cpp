/*
 * Drives the start, milestone and end streams of a fake game and checks the events VudovoravEvents
 * makes of them, including their targets and the text form of their times. The streams are
 * subjects that the test fires by hand after Initialize; after Dispose a further start must leave
 * the recorder unchanged. A second test checks the duration text on its own through the static
 * DurationText.
 */
#include "analytics/events/VudovoravEvents.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "common/AnalyticsName.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using common::AnalyticsName;
using platform::json::Value;
using std::chrono::milliseconds;
using test_support::RecordingAnalytics;

// The subjects are public so that a test can push values, while the code under test gets them only
// as observables through the interface.
class FakeVudovorav final : public IVudovoravStreams {
public:
    platform::reactive::Observable<VudovoravAnalytics::Start> StartStream() const override { return start; }
    platform::reactive::Observable<VudovoravAnalytics::Milestone> MilestoneStream() const override {
        return milestone;
    }
    platform::reactive::Observable<VudovoravAnalytics::End> EndStream() const override { return end; }

    platform::reactive::Subject<VudovoravAnalytics::Start> start;
    platform::reactive::Subject<VudovoravAnalytics::Milestone> milestone;
    platform::reactive::Subject<VudovoravAnalytics::End> end;
};

TEST(VudovoravEventsTest, OnlyTheFirstGamesStartAlsoGoesToAppsFlyer) {
    RecordingAnalytics analytics;
    FakeVudovorav vudovorav;
    VudovoravEvents events(analytics, vudovorav);
    events.Initialize();
    vudovorav.start.OnNext({0});
    // The values are the level, the milestone number and the time. The report orders them
    // differently, with stage_time before milestone.
    vudovorav.milestone.OnNext({0, 1, milliseconds(83'250)});
    vudovorav.end.OnNext({0, milliseconds(190'000), 420});
    vudovorav.start.OnNext({1});
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"vudovorav_start", "vudovorav_milestone",
                                                           "vudovorav_end", "vudovorav_start"}));

    const AnalyticsEventInfo& first = analytics.events[0];
    // Level 0 adds AppsFlyer to the targets, and the later start of level 1 does not. The
    // comparison is by content and order, so AppsFlyer has to be the last entry.
    EXPECT_EQ(*first.AnalyticsToSend,
              (std::vector<AnalyticsName>{AnalyticsName::Dump, AnalyticsName::AppMetrica,
                                          AnalyticsName::Ostrel, AnalyticsName::AppsFlyer}));
    EXPECT_EQ(RecordingAnalytics::Keys(first), (std::vector<std::string>{"vudovoravLevel"}));
    EXPECT_EQ(*first.Find("vudovoravLevel"), Value(0));
    // The shared list is left as it was.
    EXPECT_EQ(AnalyticsEventInfo::AppMetricaAndOstrel()->size(), 3U);

    const AnalyticsEventInfo& milestone = analytics.events[1];
    EXPECT_EQ(milestone.AnalyticsToSend, AnalyticsEventInfo::AppMetricaAndOstrel());
    EXPECT_EQ(RecordingAnalytics::Keys(milestone),
              (std::vector<std::string>{"vudovoravLevel", "stage_time", "milestone"}));
    // 83250 ms is 1 min 23.25 s. The fraction is written with seven digits, while the whole-second
    // 190000 ms below has none: "00:03:10".
    EXPECT_EQ(*milestone.Find("stage_time"), Value("00:01:23.2500000"));
    EXPECT_EQ(*milestone.Find("milestone"), Value(1));

    const AnalyticsEventInfo& end = analytics.events[2];
    EXPECT_EQ(end.AnalyticsToSend, AnalyticsEventInfo::AppMetricaAndOstrel());
    EXPECT_EQ(RecordingAnalytics::Keys(end),
              (std::vector<std::string>{"vudovoravLevel", "stage_time", "points"}));
    EXPECT_EQ(*end.Find("stage_time"), Value("00:03:10"));
    EXPECT_EQ(*end.Find("points"), Value(420));

    EXPECT_EQ(analytics.events[3].AnalyticsToSend, AnalyticsEventInfo::AppMetricaAndOstrel());
    EXPECT_EQ(*analytics.events[3].Find("vudovoravLevel"), Value(1));

    events.Dispose();
    vudovorav.start.OnNext({0});
    EXPECT_EQ(analytics.events.size(), 4U);
}

TEST(VudovoravEventsTest, DurationsAreWrittenInTheStandardForm) {
    struct Case {
        milliseconds time;
        const char* text;
    };
    // Days appear only when there are some, set off by a dot: 90061500 ms is one day (86400000)
    // plus 3661500 ms, which is 1 h 1 min 1.5 s. A negative time gets one leading minus sign, and
    // a zero fraction is left out.
    const std::vector<Case> cases{
        {milliseconds(0), "00:00:00"},
        {milliseconds(7), "00:00:00.0070000"},
        {milliseconds(59'999), "00:00:59.9990000"},
        {milliseconds(3'600'000), "01:00:00"},
        {milliseconds(90'061'500), "1.01:01:01.5000000"},
        {milliseconds(-1'500), "-00:00:01.5000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VudovoravEvents::DurationText(c.time), c.text) << c.time.count();
    }
}

}  // namespace
}  // namespace tobrins::analytics::events
