/*
 * Tests the frame rate reports sent 60, 180 and 300 seconds after the analytics back ends come up.
 * Simulated frames of a chosen length supply both the passing time and the rate. A loader lends
 * the reporter a scene's window stack between its Initialize and Dispose; outside that span the
 * screen is named LoadingScreen. Some tests call CountFrame and Send directly to reach edge cases
 * without running the frame loop.
 */
#include "analytics/events/FPSEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::analytics::events {
namespace {

using test_support::RecordingAnalytics;

class FPSEventsTest : public platform::task::FrameLoopFixture {
protected:
    // Initialize is left to the tests, because its order relative to the initialized signal is
    // itself under test.
    FPSEventsTest() : fps(analytics) {}

    // The first function returns the open windows from oldest to newest, the second marks the
    // types that are part of the HUD and therefore do not name a screen.
    FPSEventsWindows Windows() {
        return {[this] { return open; },
                [](std::string_view type) { return type.find("Hud") != std::string_view::npos; }};
    }
    // Frames of that length for that many seconds of unscaled time.
    void Play(double seconds, double frame) {
        // The small tolerance keeps rounding errors in the running sum from adding one frame too
        // many.
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
            RunFrame(frame);
        }
    }
    std::vector<std::string> Reports(const char* key) const {
        std::vector<std::string> values;
        for (const AnalyticsEventInfo& event : analytics.events) {
            values.push_back(event.Find(key)->AsString());
        }
        return values;
    }

    RecordingAnalytics analytics;
    FPSEvents fps;
    std::vector<std::string> open;
};

TEST_F(FPSEventsTest, ThreeReportsNameTheScreenAndTheLastSegmentsRate) {
    fps.Initialize();
    analytics.initialized.OnNext({});
    // The first scene is still loading at the first minute.
    Play(61.0, 0.05);
    ASSERT_EQ(analytics.events.size(), 1U);
    const AnalyticsEventInfo& first = analytics.events[0];
    EXPECT_EQ(first.Name, "fps_check");
    EXPECT_EQ(first.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(first),
              (std::vector<std::string>{"type", "source", "amount", "amount_current"}));
    EXPECT_EQ(first.Find("source")->AsString(), "LoadingScreen");
    EXPECT_EQ(first.Find("amount")->AsString(), "20");
    EXPECT_EQ(first.Find("amount_current")->AsString(), "20");

    // A scene with its HUD only, then two closable windows: the last opened names the screen.
    FPSEventsLoader loader(fps, Windows());
    loader.Initialize();
    open = {"BottomHudWindow"};
    // 61 and 119 seconds make 180, the time of the second report. Frames of 0.025 seconds give the
    // rate of 40.
    Play(119.0, 0.025);
    open = {"BottomHudWindow", "ShopWindowProvider", "CardInfoWindowProvider"};
    Play(121.0, 0.025);
    EXPECT_EQ(Reports("type"), (std::vector<std::string>{"60", "180", "300"}));
    // A HUD window alone counts as GameScreen. With more windows open the newest gives the name,
    // without its Provider ending.
    EXPECT_EQ(Reports("source"), (std::vector<std::string>{"LoadingScreen", "GameScreen", "CardInfoWindow"}));
    EXPECT_EQ(Reports("amount"), (std::vector<std::string>{"20", "40", "40"}));
    // Ten more minutes bring no fourth report.
    Play(600.0, 0.1);
    EXPECT_EQ(analytics.events.size(), 3U);
}

TEST_F(FPSEventsTest, AReportBeforeTheFirstSegmentAndBetweenScenes) {
    // Before any segment has been completed the average stands at 60, which is why both reports
    // below say 60.
    EXPECT_EQ(fps.AverageFps(), 60);
    FPSEventsLoader loader(fps, Windows());
    loader.Initialize();
    open = {"ShopWindowProvider"};
    fps.Send(60);
    loader.Dispose();
    // The scene is gone: its window stack is not read.
    open.clear();
    fps.Send(180);
    EXPECT_EQ(Reports("source"), (std::vector<std::string>{"ShopWindow", "LoadingScreen"}));
    EXPECT_EQ(Reports("amount"), (std::vector<std::string>{"60", "60"}));
}

TEST_F(FPSEventsTest, AFrameOfNoLengthIsNotCountedAndAnEmptySegmentAveragesZero) {
    fps.CountFrame(0.0);
    fps.CountFrame(-1.0);
    fps.UpdateAverageFpsInEstimatedTimeSegment();
    EXPECT_EQ(fps.AverageFps(), 0);
    fps.CountFrame(1.0 / 30.0);
    fps.CountFrame(0.0);
    fps.CountFrame(1.0 / 60.0);
    fps.UpdateAverageFpsInEstimatedTimeSegment();
    // The rates of the frames are averaged: 30 and 60 give 45. Two frames divided by their total
    // time would give 40. The frame of zero length between them changes nothing.
    EXPECT_EQ(fps.AverageFps(), 45);
    fps.Send(60);
    // amount_current follows the last counted frame, at 60, and not the segment's average of 45.
    EXPECT_EQ(analytics.events[0].Find("amount_current")->AsString(), "60");
}

TEST_F(FPSEventsTest, AGroupStartedAfterTheBackEndsAreUpNeverReports) {
    // The signal is not replayed to a later subscriber, so the reporting never starts, although
    // 400 seconds would cover all three report times.
    analytics.initialized.OnNext({});
    fps.Initialize();
    Play(400.0, 0.1);
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
