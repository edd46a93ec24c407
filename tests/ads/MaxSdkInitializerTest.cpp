/*
 * Plays the start of the ad SDK step by step against fakes: a test calls Initialize, then fires
 * the SDK callback, the end of the consent flow and the tracking result by hand, checking what has
 * happened after each. The fakes come from the MaxSdkParts base and are shared by the fixture and
 * the initializer built from them, so a changed field reaches the code under test directly.
 * Preconditions such as being offline, a missing key or consent given earlier are set before
 * Initialize is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/MaxSdkInitializer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/MainLoopScheduler.h"
#include "support/MaxSdkParts.h"
#include "userdata/GdprData.h"

namespace tobrins::ads {
namespace {

using platform::sdk::ConsentFlowErrorCode;
using platform::sdk::ConsentFlowUserGeography;

// The parts are a base class, so they are constructed before the initializer that uses them and
// destroyed after it.
class MaxSdkInitializerTest : public ::testing::Test, protected testing::MaxSdkParts {
protected:
    MaxSdkInitializerTest() { platform::task::MainLoopScheduler::SetCurrent(&scheduler_); }
    ~MaxSdkInitializerTest() override { platform::task::MainLoopScheduler::SetCurrent(nullptr); }

    // The fixture owns the result, so the returned reference holds until the next Make or a reset
    // of initializer.
    MaxSdkInitializer& Make() {
        initializer = MakeInitializer();
        return *initializer;
    }

    platform::task::MainLoopScheduler scheduler_;
    std::unique_ptr<MaxSdkInitializer> initializer;
};

TEST_F(MaxSdkInitializerTest, OnlineTheStartWaitsForTheSdkTheConsentFlowAndTheTrackingRequest) {
    platform::log::ScopedLogCapture log;
    auto& subject = Make();
    auto start = subject.Initialize();

    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(sdk.SdkKey(), "sdk-key");
    EXPECT_EQ(sdk.UserId(), "player-7f3a");
    EXPECT_EQ(sdk.ExtraParameters().at("disable_all_logs"), "true");
    // The fake starts without a do-not-sell choice, so the initializer fills in true; a choice
    // that is already set takes the other path, tested further down.
    EXPECT_EQ(sdk.DoNotSell(), true);
    EXPECT_EQ(sdk.MediatedNetworkAdvertiserTracking(), true);
    EXPECT_TRUE(log.Contains("Ads> Initialize max sdk."));
    EXPECT_TRUE(log.Contains("Ads> 'DoNotSell' is set to true"));
    EXPECT_FALSE(subject.IsMaxSdkInitialized().Value());

    // The running flag follows the SDK callback alone. The start task stays pending because the
    // consent flow and the tracking request come after it.
    sdk.CompleteInitialize(true);
    EXPECT_TRUE(subject.IsMaxSdkInitialized().Value());
    ASSERT_TRUE(sdk.ConsentFlowPending());
    EXPECT_FALSE(start.IsCompleted());

    // Called without an error, this means the player finished the flow: the accepted flag is
    // stored with one save request, and then tracking is asked for.
    sdk.CompleteConsentFlow();
    EXPECT_TRUE(gdpr.record.ReadOnly().TCFv2FlowAccepted());
    EXPECT_EQ(gdpr.record.saveRequests, 1);
    EXPECT_TRUE(log.Contains("CMP> The CMP alert was shown successfully"));
    EXPECT_EQ(trackingRequests, 1);
    EXPECT_FALSE(start.IsCompleted());

    tracking.TrySetResult();
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    // The user id was handed to the SDK above, but it must not appear in a log message.
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.text.find("player-7f3a"), std::string::npos) << message.text;
    }
}

TEST_F(MaxSdkInitializerTest, OfflineTheStartDoesNotHoldUpLoadingAndRunsOnceAtTheFirstConnection) {
    internet.reachable = false;
    auto& subject = Make();
    auto start = subject.Initialize();
    // The task is complete although the SDK was not called, so a loading screen awaiting it goes
    // on without a network.
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(sdk.InitializeCalls(), 0);

    // A false value is no connection and must not use up the one deferred start. The first true
    // triggers it, and the later drop and return leave the count at 1.
    connection.OnNext(false);
    EXPECT_EQ(sdk.InitializeCalls(), 0);
    connection.OnNext(true);
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    connection.OnNext(false);
    connection.OnNext(true);
    EXPECT_EQ(sdk.InitializeCalls(), 1);

    sdk.CompleteInitialize(true);
    EXPECT_TRUE(subject.IsMaxSdkInitialized().Value());
    sdk.CompleteConsentFlow();
    // The deferred start runs the same chain of consent flow and tracking, even though its task
    // completed long before.
    EXPECT_EQ(trackingRequests, 1);
    // A second Initialize of the run starts nothing more.
    EXPECT_TRUE(subject.Initialize().IsCompleted());
    EXPECT_EQ(sdk.InitializeCalls(), 1);
}

TEST_F(MaxSdkInitializerTest, TheConsentAnswerDecidesTheFlowTheSavedFlagAndTheTrackingRequest) {
    // The name is followed by four inputs, and the last three fields are the expected outcome.
    struct Case {
        const char* name;
        bool alreadyAccepted;
        std::optional<ConsentFlowErrorCode> flowError;
        ConsentFlowUserGeography geography;
        bool userConsent;
        bool flowShown;
        bool acceptedAfter;
        bool trackingAsked;
    };
    // In "gdpr without consent stops" the flow ends without error, so the flag is saved as
    // accepted, but Gdpr with userConsent false means zero tracking requests. The flow error row
    // is the reverse: the flag stays false and tracking is still asked for.
    const Case cases[] = {
        {"accepted before: no flow", true, std::nullopt, ConsentFlowUserGeography::Other, false, false, true,
         true},
        {"flow error keeps the flag", false, ConsentFlowErrorCode::NotAvailable,
         ConsentFlowUserGeography::Other, false, true, false, true},
        {"gdpr without consent stops", false, std::nullopt, ConsentFlowUserGeography::Gdpr, false, true, true,
         false},
        {"gdpr with consent asks", false, std::nullopt, ConsentFlowUserGeography::Gdpr, true, true, true,
         true},
        {"unknown region asks", true, std::nullopt, ConsentFlowUserGeography::Unknown, false, false, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one set of parts, so what the last row left is reset. The tracking source
        // needs replacing because the previous row completed it, and the consent answer is set
        // after the new fake SDK is in place, or it would be lost.
        sdk = testing::FakeAdSdk();
        gdpr.record.SetReadWrite(userdata::GdprData());
        gdpr.record.ReadWrite().TCFv2FlowAccepted = c.alreadyAccepted;
        gdpr.record.saveRequests = 0;
        trackingRequests = 0;
        tracking = {};
        sdk.SetUserConsent(c.userConsent);
        platform::log::ScopedLogCapture log;

        auto& subject = Make();
        auto start = subject.Initialize();
        sdk.CompleteInitialize(true, c.geography);
        EXPECT_EQ(sdk.ConsentFlowPending(), c.flowShown);
        if (c.flowShown) {
            sdk.CompleteConsentFlow(c.flowError);
        }
        EXPECT_EQ(gdpr.record.ReadOnly().TCFv2FlowAccepted(), c.acceptedAfter);
        // A save is expected only for a flow that was shown and ended without error: 1 for both
        // gdpr rows, 0 for the others.
        EXPECT_EQ(gdpr.record.saveRequests, c.flowShown && !c.flowError ? 1 : 0);
        if (c.flowError) {
            EXPECT_TRUE(log.Contains("CMP> The CMP alert was shown with error NotAvailable"));
        }
        EXPECT_EQ(trackingRequests, c.trackingAsked ? 1 : 0);
        tracking.TrySetResult();
        EXPECT_TRUE(start.IsCompleted());
        // The initializer goes away before the next row replaces the fakes it was built from.
        initializer.reset();
    }
}

TEST_F(MaxSdkInitializerTest, AFailedStartLeavesTheFlagFalseAndAnEmptyKeyIsLoggedAndPassedOn) {
    // Both values are missing, which gives two logged errors but does not refuse the start.
    parameters.MaxSdkKey.reset();
    persistent.ReadWrite().ID.clear();
    sdk.SetDoNotSellSet(true);
    platform::log::ScopedLogCapture log;
    auto& subject = Make();
    auto start = subject.Initialize();
    EXPECT_TRUE(log.Contains("Parameter 'MaxSdkKey' is invalid.", platform::log::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Parameter 'UserId' is invalid.", platform::log::LogLevel::Error));
    EXPECT_EQ(sdk.SdkKey(), "");
    // A do-not-sell choice made before is left as it is.
    EXPECT_FALSE(sdk.DoNotSell().has_value());

    // A failed SDK start does not break the chain: consent and tracking still run and the task
    // completes, so waiting code is released while the flag stays false.
    sdk.CompleteInitialize(false);
    EXPECT_FALSE(subject.IsMaxSdkInitialized().Value());
    sdk.CompleteConsentFlow();
    tracking.TrySetResult();
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_FALSE(subject.IsMaxSdkInitialized().Value());
}

TEST_F(MaxSdkInitializerTest, AnSdkStartedBeforeCountsAsRunningWithoutBeingSetUpAgain) {
    sdk.SetInitialized(true);
    // Consent given earlier skips the flow, which leaves the tracking result as the one thing the
    // start waits for.
    gdpr.record.ReadWrite().TCFv2FlowAccepted = true;
    auto& subject = Make();
    auto start = subject.Initialize();
    tracking.TrySetResult();
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(subject.IsMaxSdkInitialized().Value());
    EXPECT_EQ(sdk.InitializeCalls(), 0);
    EXPECT_EQ(sdk.SdkKey(), "");
}

TEST_F(MaxSdkInitializerTest, DisposedWhileOfflineItNeverStarts) {
    internet.reachable = false;
    auto& subject = Make();
    auto start = subject.Initialize();
    // Disposing drops the wait for a connection, so the true that follows finds nobody to start
    // the SDK.
    subject.Dispose();
    connection.OnNext(true);
    EXPECT_EQ(sdk.InitializeCalls(), 0);
}

}  // namespace
}  // namespace tobrins::ads
