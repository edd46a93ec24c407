/*
 * Checks when entering the application is reported as custom_login. A service is started for a
 * scene, the fixture drives it through a pause event and five streams, and the recorded events are
 * counted. State outlives a single service: the first scene of a run reports an opening and a
 * later one does not, so the fixture resets that state around each test. Trips caused by the game
 * itself are announced on a stream first and hide the return that follows.
 */
#include "analytics/events/ApplicationOpenCheckService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::reactive::Unit;
using test_support::RecordingAnalytics;

class ApplicationOpenCheckServiceTest : public ::testing::Test {
protected:
    // Resets before the test and again in the destructor, because what one service has reported is
    // remembered by the next; without it the first-scene check would depend on the order of the
    // tests.
    ApplicationOpenCheckServiceTest() { ApplicationOpenCheckService::ResetForTests(); }
    ~ApplicationOpenCheckServiceTest() override { ApplicationOpenCheckService::ResetForTests(); }

    std::unique_ptr<ApplicationOpenCheckService> StartScene() {
        ApplicationOpenCheckSources sources;
        // Only the address is handed over, so pause_ must outlive the service. It does, as each
        // service is a local of the test body and goes before the fixture's members.
        sources.ApplicationPause = &pause_;
        sources.BeforeAdShowed = ad_.AsObservable();
        sources.PurchaseAttempted = purchase_.AsObservable();
        sources.LoginStarted = login_.AsObservable();
        sources.RateUsActions = rateUs_.AsObservable();
        sources.NotificationPermissionShowed = permission_.AsObservable();
        auto service = std::make_unique<ApplicationOpenCheckService>(analytics_, std::move(sources));
        service->Initialize();
        return service;
    }
    // The player leaves the application and comes back.
    void LeaveAndReturn() {
        // True stands for leaving and false for coming back; one such pair yields at most one
        // report in these tests.
        pause_.Invoke(true);
        pause_.Invoke(false);
    }

    RecordingAnalytics analytics_;
    platform::reactive::Event<bool> pause_;
    platform::reactive::Subject<Unit> ad_;
    platform::reactive::Subject<Unit> purchase_;
    platform::reactive::Subject<Unit> login_;
    platform::reactive::Subject<std::int32_t> rateUs_;
    platform::reactive::Subject<Unit> permission_;
};

TEST_F(ApplicationOpenCheckServiceTest, TheFirstSceneOfTheRunAndEachReturnAreReported) {
    auto service = StartScene();
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"custom_login"}));
    EXPECT_TRUE(analytics_.events[0].Parameters.empty());
    // Not the dump: the attribution service and the own analytics only.
    EXPECT_EQ(*analytics_.events[0].AnalyticsToSend,
              (std::vector<common::AnalyticsName>{common::AnalyticsName::AppsFlyer,
                                                  common::AnalyticsName::Ostrel}));
    LeaveAndReturn();
    EXPECT_EQ(analytics_.events.size(), 2U);

    // A reload's new scene reports no opening of its own.
    service->Dispose();
    // The new service is built and initialized before the assignment destroys the old one, so both
    // exist for a moment. Disposing the old one first keeps it from reacting in that time.
    service = StartScene();
    EXPECT_EQ(analytics_.events.size(), 2U);
    LeaveAndReturn();
    EXPECT_EQ(analytics_.events.size(), 3U);
}

TEST_F(ApplicationOpenCheckServiceTest, EachSelfCausedTripSuppressesOnlyTheNextReturn) {
    auto service = StartScene();
    const std::vector<std::pair<const char*, std::function<void()>>> causes = {
        {"rewarded ad", [this] { ad_.OnNext(Unit{}); }},
        {"purchase", [this] { purchase_.OnNext(Unit{}); }},
        {"sign-in", [this] { login_.OnNext(Unit{}); }},
        {"rate-us dislike", [this] { rateUs_.OnNext(2); }},
        {"rate-us like", [this] { rateUs_.OnNext(3); }},
        {"notification permission", [this] { permission_.OnNext(Unit{}); }},
    };
    for (const auto& [name, cause] : causes) {
        SCOPED_TRACE(name);
        // The previous cause ended with one reported return, which would spoil the emptiness check
        // below.
        analytics_.events.clear();
        cause();
        LeaveAndReturn();
        EXPECT_TRUE(analytics_.events.empty());
        // A second trip without a new cause is reported again, which proves the suppression is
        // used up by one return.
        LeaveAndReturn();
        EXPECT_EQ(analytics_.events.size(), 1U);
    }
    // The rate-us popup shown or closed without an answer suppresses nothing.
    analytics_.events.clear();
    // Answers 0 and 1 leave the next return reported, whereas 2 and 3 in the table above suppress
    // it.
    rateUs_.OnNext(0);
    rateUs_.OnNext(1);
    LeaveAndReturn();
    EXPECT_EQ(analytics_.events.size(), 1U);
}

TEST_F(ApplicationOpenCheckServiceTest, AfterDisposePausesAndStreamsDoNothing) {
    auto service = StartScene();
    analytics_.events.clear();
    service->Dispose();
    ad_.OnNext(Unit{});
    // The ad signal came after Dispose and so set no suppression. The trip below still reports
    // nothing, because the pause event is no longer listened to either.
    EXPECT_TRUE(service->CanSend());
    LeaveAndReturn();
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
