/*
 * Runs the initializer, the banner service and the interstitial service together over
 * DesktopAdMediationSdk, and checks that the start completes while no ad ever becomes ready. The
 * services are started in turn, a banner is requested, and a few frames let queued work finish
 * before the results are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/MaxSdkBannerService.h"
#include "ads/MaxSdkInitializer.h"
#include "ads/MaxSdkInterstitialAdsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/DesktopAdMediationSdk.h"
#include "platform/task/FrameLoopFixture.h"
#include "support/MaxSdkParts.h"

namespace tobrins::ads {
namespace {

// The desktop build's ads end to end: the SDK starts, no consent dialog shows, nothing fills.
class DesktopAdsTest : public platform::task::FrameLoopFixture {
protected:
    platform::log::ScopedLogCapture log_;
    testing::MaxSdkParts parts_;
    platform::sdk::DesktopAdMediationSdk desktop_;
};

TEST_F(DesktopAdsTest, TheSdkStartsWithoutConsentChangesAndNoBannerOrInterstitialEverShows) {
    // Completed up front, so the start has no open tracking step to wait for.
    parts_.tracking.TrySetResult();
    MaxSdkInitializer initializer(
        desktop_, parts_.persistent, parts_.parameters, parts_.gdpr, parts_.internet,
        parts_.connection.AsObservable(), [] { return platform::task::Task<>::FromResult(); }, parts_.logger);
    MaxSdkBannerService banner(initializer, parts_.logger);
    MaxSdkInterstitialAdsService interstitial(initializer, parts_.logger);
    auto start = initializer.Initialize();
    auto bannerStart = banner.Initialize();
    auto interstitialStart = interstitial.Initialize();
    banner.ShowBanner();
    RunFrames(5);

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_TRUE(initializer.IsMaxSdkInitialized().Value());
    // The start succeeds without consent: the flag stays false and no save is requested.
    EXPECT_FALSE(parts_.gdpr.record.ReadOnly().TCFv2FlowAccepted());
    EXPECT_EQ(parts_.gdpr.record.saveRequests, 0);
    EXPECT_TRUE(log_.Contains("CMP> The CMP alert was shown with error NotAvailable"));
    EXPECT_FALSE(banner.IsShowing().Value());
    EXPECT_FALSE(interstitial.IsReady().Value());
    EXPECT_TRUE(log_.Contains("Ads> Interstitial ad load failed."));
    // With no ad loaded, the returned task is already completed with false, so a caller is not
    // left waiting.
    auto show = interstitial.Show("Inter_level");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.GetResult());
    banner.Dispose();
    interstitial.Dispose();
}

}  // namespace
}  // namespace tobrins::ads
