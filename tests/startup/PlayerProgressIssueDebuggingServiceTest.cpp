/*
 * Checks which level saves are reported to analytics. The service listens to a stream of level
 * saves and to the forced saves of the current scene, and sends an event when a save happens while
 * the reload function returns true. The tests push texts through subjects and compare the events
 * recorded by the fake controller.
 */
#include "startup/PlayerProgressIssueDebuggingService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/Subject.h"

namespace tobrins::startup {
namespace {

using platform::json::Value;

class RecordingAnalytics : public analytics::TobrinsInitializeAnalyticsController {
public:
    void SendEvent(const analytics::AnalyticsEventInfo& eventInfo) override {
        // Joins the event to one line, name|str_value|str_value2, so a test can compare whole
        // lists of events. Both parameters must be there, as at() throws for a missing key.
        events.push_back(eventInfo.Name + "|" + eventInfo.Parameters.at("str_value").AsString() + "|" +
                         eventInfo.Parameters.at("str_value2").AsString());
        EXPECT_EQ(eventInfo.Parameters.size(), 2u);
    }
    std::vector<std::string> events;
};

class PlayerProgressIssueDebuggingServiceTest : public ::testing::Test {
protected:
    PlayerProgressIssueDebuggingServiceTest() {
        // The reload state is passed as a function, so a change of reloading_ counts from the next
        // save on.
        service_.Initialize(analytics_, levelSaves_.AsObservable(), [this] { return reloading_; });
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::string> levelSaves_;
    bool reloading_ = false;
    PlayerProgressIssueDebuggingService service_;
};

TEST_F(PlayerProgressIssueDebuggingServiceTest, ALevelSaveIsReportedOnlyDuringAReload) {
    levelSaves_.OnNext("at Saver.Write (quiet)");
    reloading_ = true;
    // The one save made while the flag is set; the same stream stays silent before and after it.
    levelSaves_.OnNext("at Saver.Write (reload)");
    reloading_ = false;
    levelSaves_.OnNext("at Saver.Write (after)");

    EXPECT_EQ(analytics_.events,
              std::vector<std::string>{"save_level_file|UserDataSaver|at Saver.Write (reload)"});
}

TEST_F(PlayerProgressIssueDebuggingServiceTest, ForcedSavesAreReportedFromTheLatestSceneOnly) {
    platform::reactive::Subject<std::string> firstScene;
    platform::reactive::Subject<std::string> secondScene;
    service_.SetLateDependencies(firstScene.AsObservable());
    // Replaces the first scene's stream. Without dropping the old subscription, the text sent by
    // firstScene below would be reported too.
    service_.SetLateDependencies(secondScene.AsObservable());
    reloading_ = true;

    firstScene.OnNext("OnApplicationQuit");
    secondScene.OnNext("OnApplicationPause");

    EXPECT_EQ(analytics_.events,
              std::vector<std::string>{"save_level_file|PruvoSaveUserDataService|OnApplicationPause"});
}

}  // namespace
}  // namespace tobrins::startup
