/*
 * Checks the life of an interstitial ad by calling the service's SDK listener by hand. A load is
 * requested once the initializer reports a running SDK, the loaded callback makes the ad ready,
 * and Show returns a task that stays pending until the ad ends. Hidden completes it with true; a
 * display failure or Dispose completes it with false. Revenue callbacks take a separate path and
 * reach subscribers when the scheduler runs its next step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdRevenueInfo.h"
#include "ads/MaxSdkInitializer.h"
#include "ads/MaxSdkInterstitialAdsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/MainLoopScheduler.h"
#include "support/FakeAdSdk.h"
#include "support/MaxSdkParts.h"

namespace tobrins::ads {
namespace {

using platform::sdk::AdErrorCode;

// The member order matters: sdk is a reference into parts_, and the service is built on the
// initializer, so each is declared after what it depends on and destroyed before it.
class MaxSdkInterstitialAdsServiceTest : public ::testing::Test {
protected:
    // The load test also expects this text literally in a log line, so the two must change
    // together.
    static constexpr const char* Unit = "00000000000000cd";

    MaxSdkInterstitialAdsServiceTest() { platform::task::MainLoopScheduler::SetCurrent(&scheduler_); }
    // The service is destroyed while a scheduler is still current. The global pointer is then
    // cleared before scheduler_ itself goes, so it is not left dangling.
    ~MaxSdkInterstitialAdsServiceTest() override {
        interstitial_.reset();
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
    }

    // The unit, started, with one ad loaded.
    MaxSdkInterstitialAdsService& Loaded() {
        initializer_ = parts_.MakeStartedInitializer();
        interstitial_ = std::make_unique<MaxSdkInterstitialAdsService>(*initializer_, parts_.logger, Unit);
        start_ = interstitial_->Initialize();
        // Readiness is set before the callback, so it is already true if the service asks the SDK
        // while handling the event.
        sdk.SetInterstitialReady(true);
        sdk.Interstitial().OnInterstitialLoaded(Unit, testing::FakeAdSdk::Info(Unit));
        return *interstitial_;
    }
    // Runs one Update phase, which delivers what was queued for the next step.
    void Turn() { scheduler_.RunPhase(platform::task::FramePhase::Update); }

    platform::task::MainLoopScheduler scheduler_;
    platform::log::ScopedLogCapture log_;
    testing::MaxSdkParts parts_;
    testing::FakeAdSdk& sdk = parts_.sdk;
    std::unique_ptr<MaxSdkInitializer> initializer_;
    std::unique_ptr<MaxSdkInterstitialAdsService> interstitial_;
    platform::task::Task<> start_;
};

TEST_F(MaxSdkInterstitialAdsServiceTest, LoadsOnlyOnceTheSdkRunsAndReportsReadiness) {
    initializer_ = parts_.MakeInitializer();
    // Consent and tracking are settled beforehand, so the SDK callback is the one event left to
    // fire.
    parts_.gdpr.record.ReadWrite().TCFv2FlowAccepted = true;
    parts_.tracking.TrySetResult();
    MaxSdkInterstitialAdsService interstitial(*initializer_, parts_.logger, Unit);
    auto start = interstitial.Initialize();
    // The service's own start completes without waiting for the SDK, and no load is sent until it
    // runs.
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(sdk.InterstitialLoads().empty());

    auto sdkStart = initializer_->Initialize();
    sdk.CompleteInitialize(true);
    EXPECT_EQ(sdk.InterstitialLoads(), std::vector<std::string>{Unit});
    EXPECT_TRUE(log_.Contains("Ads> Load interstitial ad. AdUnitIdentifier:00000000000000cd"));
    // A requested load is not yet an ad; readiness turns with the loaded callback.
    EXPECT_FALSE(interstitial.IsReady().Value());

    sdk.SetInterstitialReady(true);
    sdk.Interstitial().OnInterstitialLoaded(Unit, testing::FakeAdSdk::Info(Unit));
    EXPECT_TRUE(interstitial.IsReady().Value());
    // The fake still reports a ready ad here, so the false below comes from the disposed service
    // and not from the SDK.
    interstitial.Dispose();
    EXPECT_FALSE(sdk.HasInterstitialListener());
    EXPECT_FALSE(interstitial.IsReady().Value());
}

TEST_F(MaxSdkInterstitialAdsServiceTest, WithoutALoadedAdTheShowAnswersFalseWithoutTouchingTheSdk) {
    initializer_ = parts_.MakeStartedInitializer();
    MaxSdkInterstitialAdsService interstitial(*initializer_, parts_.logger, Unit);
    auto start = interstitial.Initialize();
    auto show = interstitial.Show("Inter_level");
    // Asserted rather than expected, because the result is read on the next line and exists only
    // once the task has completed.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.GetResult());
    EXPECT_TRUE(sdk.InterstitialShows().empty());
    EXPECT_TRUE(
        log_.Contains("Interstitial ad display failed: ad is not loaded.", platform::log::LogLevel::Error));
}

TEST_F(MaxSdkInterstitialAdsServiceTest, OneAdAtATimeEndsWithItsHiddenOrDisplayFailedCallbackAndLoadsAgain) {
    auto& interstitial = Loaded();
    auto show = interstitial.Show("Inter_level");
    // The SDK was told to show, but the caller waits until the ad leaves the screen.
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_EQ(sdk.InterstitialShows(), (std::vector<testing::FakeAdSdk::Show>{{Unit, "Inter_level"}}));

    // A second moment while the ad is on screen shows nothing more.
    auto second = interstitial.Show("Inter_mine");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_EQ(sdk.InterstitialShows().size(), 1U);

    // The shown ad is used up, so the fake stops reporting one before the hidden callback arrives.
    // That callback both ends the show with true and requests exactly one more load.
    sdk.SetInterstitialReady(false);
    const std::size_t loadsBefore = sdk.InterstitialLoads().size();
    sdk.Interstitial().OnInterstitialHidden(Unit, testing::FakeAdSdk::Info(Unit));
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(show.GetResult());
    EXPECT_EQ(sdk.InterstitialLoads().size(), loadsBefore + 1);
    EXPECT_FALSE(interstitial.IsReady().Value());
    // A late second callback of the ad that ended changes nothing.
    sdk.Interstitial().OnInterstitialDisplayFailed(Unit, {AdErrorCode::Unspecified, "late"}, {});

    sdk.SetInterstitialReady(true);
    sdk.Interstitial().OnInterstitialLoaded(Unit, testing::FakeAdSdk::Info(Unit));
    auto failing = interstitial.Show("Inter_portal");
    sdk.Interstitial().OnInterstitialDisplayFailed(Unit, {AdErrorCode::AlreadyShowing, "busy"}, {});
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_FALSE(failing.GetResult());

    // The fake was left ready above, so the loaded event is enough for another show. Dispose then
    // ends that show with false, which keeps a waiting caller from hanging.
    sdk.Interstitial().OnInterstitialLoaded(Unit, testing::FakeAdSdk::Info(Unit));
    auto disposed = interstitial.Show("Inter_portal");
    interstitial.Dispose();
    ASSERT_TRUE(disposed.IsCompleted());
    EXPECT_FALSE(disposed.GetResult());
}

TEST_F(MaxSdkInterstitialAdsServiceTest, EveryRevenueCallbackIsPublishedOnTheNextStep) {
    auto& interstitial = Loaded();
    // Declared before the subscription that writes to it, so the subscription is released first.
    std::vector<AdRevenueInfo> paid;
    auto subscription = interstitial.AdRevenuePaidStream().Subscribe(
        [&](const AdRevenueInfo& info) { paid.push_back(info); });
    // The two callbacks are identical on purpose: equal payments are separate impressions, and
    // both must arrive. Before Turn the list is still empty, because nothing is published from
    // inside the SDK callback.
    sdk.Interstitial().OnInterstitialRevenuePaid(Unit, testing::FakeAdSdk::Info(Unit, 0.01));
    sdk.Interstitial().OnInterstitialRevenuePaid(Unit, testing::FakeAdSdk::Info(Unit, 0.01));
    EXPECT_TRUE(paid.empty());
    Turn();
    ASSERT_EQ(paid.size(), 2U);
    EXPECT_EQ(paid[0].Type, AdRevenueSource::Interstitial);
}

}  // namespace
}  // namespace tobrins::ads
