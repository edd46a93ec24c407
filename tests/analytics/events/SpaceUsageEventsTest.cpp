/*
 * Checks the disk usage report against a temporary data directory whose file sizes are known.
 * BeforeSceneLoad measures the directory once and keeps the result in static state; the first
 * scene start then sends that stored measurement as "bootstrap" and a fresh one as "start". Later
 * scenes of the run send one event named after their mode. Because the stored state, the clock and
 * the save directory are all global, the fixture sets them before each test and clears them after
 * it.
 */
#include "analytics/events/SpaceUsageEvents.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::analytics::events {
namespace {

using test_support::RecordingAnalytics;

// A data directory of known files, and a new "process" per test.
class SpaceUsageEventsTest : public ::testing::Test {
protected:
    SpaceUsageEventsTest()
        : root_(std::filesystem::temp_directory_path() /
                ("tobrins-space-usage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Files left by an earlier run under the same name would be added to the sums, so the
        // directory is emptied before it is filled.
        std::filesystem::remove_all(root_);
        Write("statistics.json", 100);
        Write("MainMenu.json", 7);  // a file of the data directory whose name begins with "Main"
        Write("Main/level.json", 30);
        Write("Main/persistent.json.tmp", 5);
        Write("Event5/persistent.json", 40);
        Write("Event5/cards.json", 2);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        SpaceUsageEvents::ResetForTests();
        SpaceUsageEvents::SetRealtimeSource([] { return 3.5; });
    }
    ~SpaceUsageEventsTest() override {
        SpaceUsageEvents::ResetForTests();
        SpaceUsageEvents::SetRealtimeSource({});
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        std::error_code ignored;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the test program.
        std::filesystem::remove_all(root_, ignored);
    }

    void Write(const std::string& path, std::size_t size) {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the full size is on disk before anything measures it.
        std::ofstream(file, std::ios::binary) << std::string(size, 'x');
    }

    std::vector<std::string> StartScene() {
        analytics_.events.clear();
        SpaceUsageEventsSources sources;
        sources.IsMainMode = [this] { return mainMode_; };
        sources.Visits = [this] { return visits_; };
        sources.AvailableEventId = [] { return std::string("Event5"); };
        SpaceUsageEvents events(analytics_, std::move(sources));
        events.Initialize();
        events.Dispose();
        std::vector<std::string> names;
        for (const AnalyticsEventInfo& event : analytics_.events) {
            names.push_back(event.Find("source")->AsString());
        }
        return names;
    }

    std::filesystem::path root_;
    RecordingAnalytics analytics_;
    bool mainMode_ = true;
    std::int32_t visits_ = 0;
};

TEST_F(SpaceUsageEventsTest, MeasuresTheDataDirectoryItsModesAndItsJsonFiles) {
    SpaceUsageEvents::BeforeSceneLoad();
    Write("Main/later.json", 1000);  // written after the start-up measurement
    // One scene start yields two events here, the stored measurement first. Their totals differ by
    // the 1000 bytes written in between.
    EXPECT_EQ(StartScene(), (std::vector<std::string>{"bootstrap", "start"}));
    const AnalyticsEventInfo& bootstrap = analytics_.events[0];
    EXPECT_EQ(bootstrap.Name, "space_usage");
    EXPECT_EQ(bootstrap.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(bootstrap),
              (std::vector<std::string>{"root_directory", "main_game", "event", "source", "files",
                                        "realtime_since_startup"}));
    // All six files: 100 + 7 + 30 + 5 + 40 + 2 = 184. The 1000 bytes of Main/later.json are not in
    // it.
    EXPECT_EQ(bootstrap.Find("root_directory")->AsInt64(), 184);
    // The temporary file counts by its path, the file named "MainMenu.json" too.
    EXPECT_EQ(bootstrap.Find("main_game")->AsInt64(), 42);
    // Event5 holds 42 bytes, but visits_ is 0, and an event without a visit is reported as 0.
    EXPECT_EQ(bootstrap.Find("event")->AsInt64(), 0);
    // The .tmp file is counted in the totals above but is not listed here, since its name does not
    // end in .json.
    EXPECT_EQ(platform::json::Dump(*bootstrap.Find("files")),
              R"({"Event5/cards.json":2,"Event5/persistent.json":40,"Main/level.json":30,"MainMenu.json":7,)"
              R"("statistics.json":100})");
    EXPECT_DOUBLE_EQ(bootstrap.Find("realtime_since_startup")->AsDouble(), 3.5);

    const AnalyticsEventInfo& start = analytics_.events[1];
    EXPECT_EQ(start.Find("root_directory")->AsInt64(), 1184);
    EXPECT_TRUE(start.Find("files")->Contains("Main/later.json"));
    EXPECT_FALSE(SpaceUsageEvents::HasBootstrapState());
}

TEST_F(SpaceUsageEventsTest, LaterScenesOfTheRunReportTheirModeAndAVisitedEventsSize) {
    SpaceUsageEvents::BeforeSceneLoad();
    StartScene();
    EXPECT_EQ(StartScene(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(analytics_.events[0].Find("event")->AsInt64(), 0);

    mainMode_ = false;
    visits_ = 1;
    EXPECT_EQ(StartScene(), (std::vector<std::string>{"event"}));
    // The files of Event5, 40 + 2. That this equals the main_game size in the other test is a
    // coincidence of the sizes chosen.
    EXPECT_EQ(analytics_.events[0].Find("event")->AsInt64(), 42);
}

TEST_F(SpaceUsageEventsTest, AFailedStartUpMeasurementLeavesTheFirstSceneItsOwnReport) {
    // A data directory that cannot be listed: a file stands where it should be.
    userdata::UserDataSaver::SetSaveDirectoryForTests(root_ / "statistics.json");
    platform::log::ScopedLogCapture log;
    SpaceUsageEvents::BeforeSceneLoad();
    EXPECT_TRUE(log.Contains("the start-up measurement failed"));
    EXPECT_FALSE(SpaceUsageEvents::HasBootstrapState());

    userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
    // With no stored measurement there is no "bootstrap" event, but the scene still counts as the
    // first of the run and reports "start".
    EXPECT_EQ(StartScene(), (std::vector<std::string>{"start"}));

    // A scene whose measurement fails sends nothing and logs why.
    userdata::UserDataSaver::SetSaveDirectoryForTests(root_ / "statistics.json");
    // The run's first scene has already reported, so this one is a "main" scene, which is the name
    // the log message carries.
    EXPECT_TRUE(StartScene().empty());
    EXPECT_TRUE(log.Contains("the \"main\" measurement failed"));
}

}  // namespace
}  // namespace tobrins::analytics::events
