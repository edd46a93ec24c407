/*
 * Drives the ANR watchdog manager against a fake native supervisor and checks how the service
 * turns a report into event JSON. The fake writes down the native calls in order, and the manager
 * tests compare that list after starting, pausing, ticking or reconfiguring. Time comes from now_,
 * so nothing has to wait. The service test needs no supervisor: it passes report text straight to
 * EventJson.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "analytics/AnrService.h"
#include "analytics/IAnrSupervisorNative.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

class FakeSupervisor final : public IAnrSupervisorNative {
public:
    void Create(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        calls.push_back("create " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
                        " " + std::to_string(d));
    }
    void Start() override { calls.push_back("start"); }
    void Stop() override { calls.push_back("stop"); }
    void Disable() override { calls.push_back("disable"); }
    void Enable() override { calls.push_back("enable"); }
    // The call is recorded before it can throw, so a failed poll is visible too. failNext clears
    // itself and fails one call only, and the exchange empties report, so a report is handed out
    // once and later polls get an empty string.
    std::string GetReport() override {
        calls.push_back("getReport");
        if (failNext) {
            failNext = false;
            throw std::runtime_error("native call failed");
        }
        return std::exchange(report, std::string());
    }
    void ReportSent() override { calls.push_back("reportSent"); }
    void GenerateAnrOnMainThreadTest() override { calls.push_back("generate"); }

    std::vector<std::string> calls;
    std::string report;
    bool failNext = false;
};

class AnrManagerTest : public ::testing::Test {
protected:
    AnrManager& Manager() { return manager_; }
    // Empties the list as it returns it, so each check covers only the calls made since the one
    // before.
    std::vector<std::string> TakeCalls() { return std::exchange(supervisor_->calls, {}); }

    platform::log::ScopedLogCapture log_;
    double now_ = 10.0;
    std::shared_ptr<FakeSupervisor> supervisor_ = std::make_shared<FakeSupervisor>();
    // Built from supervisor_ and reading now_ through the fixture, so it has to be declared after
    // both. Moving now_ is enough to move the manager's clock.
    AnrManager manager_{supervisor_, [this] { return now_; }};
};

// Repeated or early calls must not reach the native side: the Stop before any Start, the second
// Start, the second pause, the second resume and the last Stop leave no trace in the lists.
TEST_F(AnrManagerTest, StartsOnceAndStopsOnlyWhatRuns) {
    manager_.Stop();
    manager_.Start();
    manager_.Start();
    // Without a configuration the manager passes its default numbers, and create comes before
    // start.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"create 2000 2000 250 1000", "start"}));
    manager_.PauseANRSupervisor();
    manager_.PauseANRSupervisor();
    manager_.ResumeANRSupervisor();
    manager_.ResumeANRSupervisor();
    manager_.Stop();
    manager_.Stop();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"disable", "enable", "stop"}));
}

TEST_F(AnrManagerTest, AConfigurationThatDisablesTheWatchdogKeepsItOffAndStopsOneThatRuns) {
    AnrManagerConfig disabled;
    disabled.IsEnabled = false;
    manager_.Initialize(&disabled);
    manager_.Start();
    EXPECT_FALSE(manager_.IsStarted());
    EXPECT_TRUE(TakeCalls().empty());

    AnrManagerConfig enabled;
    // Only this value is changed, so the 500 in second place below shows which argument of create
    // it feeds, while the other three keep their defaults.
    enabled.CheckIntervalMilliseconds = 500;
    manager_.Initialize(&enabled);
    manager_.Start();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"create 2000 500 250 1000", "start"}));
    // Applying a disabled configuration to a running watchdog stops it at once, with no separate
    // Stop from the caller.
    manager_.Initialize(&disabled);
    EXPECT_FALSE(manager_.IsStarted());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"stop"}));
}

TEST_F(AnrManagerTest, APendingReportIsRaisedOnceAndCountsAsRecentForThreeSeconds) {
    std::vector<std::string> reports;
    manager_.AddAnrReported([&](const std::string& report) { reports.push_back(report); });
    manager_.Start();
    TakeCalls();
    // An empty report means there is nothing to raise: the supervisor is polled, but reportSent
    // isn't called and the time of the last ANR isn't set.
    manager_.Tick();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"getReport"}));
    EXPECT_FALSE(manager_.HadAnrRecently());

    supervisor_->report = "{}";
    manager_.Tick();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"getReport", "reportSent"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"{}"}));
    // The report was raised at 10.0. At 12.9 it is 2.9 seconds old and still recent; 0.2 more
    // makes it 3.1, past the limit of three. Staying clear of exactly 3 keeps rounding out of the
    // test.
    now_ += 2.9;
    EXPECT_TRUE(manager_.HadAnrRecently());
    now_ += 0.2;
    EXPECT_FALSE(manager_.HadAnrRecently());
}

// Two kinds of failure in three ticks. The first poll throws and is retried by the second tick,
// whose report is acknowledged with reportSent although the listener throws, so it isn't raised
// again. The third tick polls as usual.
TEST_F(AnrManagerTest, AFailedPollIsLoggedAndTheNextTickPollsAgain) {
    manager_.AddAnrReported([](const std::string&) { throw std::runtime_error("listener failed"); });
    manager_.Start();
    supervisor_->failNext = true;
    manager_.Tick();
    supervisor_->report = "{}";
    manager_.Tick();
    manager_.Tick();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"create 2000 2000 250 1000", "start", "getReport",
                                                     "getReport", "reportSent", "getReport"}));
    EXPECT_TRUE(log_.Contains("native call failed", platform::log::LogLevel::Warning));
    EXPECT_TRUE(log_.Contains("listener failed", platform::log::LogLevel::Warning));
}

TEST_F(AnrManagerTest, ADisabledConfigurationMakesNoSupervisorCall) {
    AnrManagerConfig disabled;
    disabled.IsEnabled = false;
    manager_.Initialize(&disabled);
    manager_.Start();
    manager_.Tick();
    manager_.PauseANRSupervisor();
    manager_.Stop();
    EXPECT_TRUE(TakeCalls().empty());
    // A null configuration leaves the earlier one in use, here the disabled one, and the warning
    // prints it.
    manager_.Initialize(nullptr);
    EXPECT_TRUE(log_.Contains("ANR config is null. Config in use {\"isEnabled\":false",
                              platform::log::LogLevel::Warning));
}

// Takes the place of the real start controller so that the service has somewhere to send events
// without starting any back end.
class CapturingStartAnalytics final : public TobrinsInitializeAnalyticsController {
public:
    void SendEvent(const AnalyticsEventInfo& eventInfo) override { events.push_back(eventInfo); }
    std::vector<AnalyticsEventInfo> events;
};

TEST(AnrServiceTest, SendsTheThreadsOfAReportAndTheWholeTextOfOneThatIsNoJson) {
    AnrManager manager;
    CapturingStartAnalytics start;
    AnrService service(manager, start, [] { return 1.5; });
    const std::string report =
        R"({"title":"t","device":"Pixel","name":"phone","callstacks":[)"
        R"({"name":"main","state":"BLOCKED","supervised":true,"stack":[]},)"
        R"({"name":"worker","state":"RUNNABLE","stack":[{"func":"run","file":"null","line":3},{"func":"b","file":"f"}]}]})";
    // Parsed and dumped again, so the comparison depends on the keys, their order and their values
    // and not on how the service spaces its output.
    const platform::json::Value event = platform::json::Parse(service.EventJson(report));
    EXPECT_EQ(
        platform::json::Dump(event),
        R"({"time":"1.5","device":"\"Pixel\"","name":"\"phone\"","thread_0_name":"\"main\"",)"
        R"("thread_0_state":"\"BLOCKED\"","thread_1_name":"\"worker\"","thread_1_state":"\"RUNNABLE\"",)"
        R"("thread_1_func":"\"run\""})");

    // Once set, the ad facts join every event built here, with a missing ad info written as an
    // empty string. Text that doesn't parse is sent whole under report, so nothing of it is lost.
    service.SetAd(AnrService::AdFacts{[] { return std::optional<std::string>(); }, [] { return "Loading"; }});
    EXPECT_EQ(service.EventJson("not json"),
              R"({"time":"1.5","adInfo":"","adState":"Loading","report":"not json"})");
}

}  // namespace
}  // namespace tobrins::analytics
