/*
 * Checks the life of one banner in MaxSdkBannerService over a scripted SDK: when it is created,
 * shown and destroyed, how its revenue is passed on and how its screen rectangle is worked out. A
 * banner needs both a ShowBanner request and a successful SDK start, in either order, and becomes
 * visible once a load is reported. The tests play the SDK by calling its banner listener directly,
 * and turn the scheduler by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdRevenueInfo.h"
#include "ads/MaxSdkBannerService.h"
#include "ads/MaxSdkInitializer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/MainLoopScheduler.h"
#include "support/FakeAdSdk.h"
#include "support/MaxSdkParts.h"

namespace tobrins::ads {
namespace {

using platform::sdk::BannerLayout;

// A banner unit over the scripted SDK whose start the test completes.
class MaxSdkBannerServiceTest : public ::testing::Test {
protected:
    static constexpr const char* Unit = "00000000000000ab";

    // The members, the initializer among them, are already built when this body runs; the
    // scheduler becomes current before a test calls Initialize.
    MaxSdkBannerServiceTest() { platform::task::MainLoopScheduler::SetCurrent(&scheduler_); }

    // The SDK starts when the test says; consent was given before.
    std::unique_ptr<MaxSdkInitializer> ScriptedStart() {
        parts_.gdpr.record.ReadWrite().TCFv2FlowAccepted = true;
        parts_.tracking.TrySetResult();
        return parts_.MakeInitializer();
    }
    // Cleared while scheduler_ still exists, since the members are destroyed after this body.
    ~MaxSdkBannerServiceTest() override { platform::task::MainLoopScheduler::SetCurrent(nullptr); }

    void StartSdk(bool success = true) {
        // The request has to come before the SDK's answer on the next line. The task is kept in a
        // member so that it outlives this call.
        sdkStart_ = initializer_->Initialize();
        sdk.CompleteInitialize(success);
    }
    void Turn() { scheduler_.RunPhase(platform::task::FramePhase::Update); }

    platform::task::MainLoopScheduler scheduler_;
    platform::log::ScopedLogCapture log_;
    testing::MaxSdkParts parts_;
    testing::FakeAdSdk& sdk = parts_.sdk;
    // ScriptedStart reads parts_, so parts_ must be declared above, and banner below in turn needs
    // the initializer.
    std::unique_ptr<MaxSdkInitializer> initializer_ = ScriptedStart();
    platform::task::Task<> sdkStart_;
    MaxSdkBannerService banner{*initializer_, parts_.logger, Unit, [] { return 1920.0F; }};
};

TEST_F(MaxSdkBannerServiceTest, TheBannerExistsWhileWantedAndTheSdkRunsAndShowsOnceLoaded) {
    auto start = banner.Initialize();
    EXPECT_TRUE(start.IsCompleted());
    banner.ShowBanner();
    EXPECT_TRUE(sdk.Banners().empty()) << "no banner before the SDK runs";

    // The earlier ShowBanner was remembered, so the finished start creates the banner without a
    // second request.
    StartSdk();
    ASSERT_EQ(sdk.Banners().count(Unit), 1U);
    EXPECT_EQ(sdk.BannerBackground(Unit), MaxSdkBannerService::Background);
    EXPECT_EQ(sdk.BannerPlacement(Unit), "banner");
    EXPECT_FALSE(banner.IsShowing().Value());

    // A failed first load leaves the banner in existence but hidden. The load that follows shows
    // it without a new request, so the number of creations stays at 1.
    sdk.Banner().OnBannerLoadFailed(Unit, {platform::sdk::AdErrorCode::NoFill, "none"});
    EXPECT_FALSE(banner.IsShowing().Value());
    sdk.Banner().OnBannerLoaded(Unit, testing::FakeAdSdk::Info(Unit));
    EXPECT_TRUE(banner.IsReady().Value());
    EXPECT_TRUE(banner.IsShowing().Value());
    EXPECT_TRUE(sdk.BannerShown(Unit));
    // A refresh that finds no ad keeps the banner that is on screen.
    sdk.Banner().OnBannerLoadFailed(Unit, {platform::sdk::AdErrorCode::NoFill, "none"});
    EXPECT_TRUE(banner.IsShowing().Value());
    EXPECT_EQ(sdk.BannerCreateCalls(), 1);

    // Hiding destroys the banner instead of just covering it: the SDK holds no banner, the
    // listener is removed and the rectangle is empty.
    banner.HideBanner();
    EXPECT_FALSE(banner.IsShowing().Value());
    EXPECT_TRUE(sdk.Banners().empty());
    EXPECT_FALSE(sdk.HasBannerListener());
    EXPECT_EQ(banner.BannerRectScreenSpace(), platform::device::ScreenRect{});

    // A later show creates a new banner, shown only when it has loaded.
    banner.ShowBanner();
    EXPECT_EQ(sdk.BannerCreateCalls(), 2);
    EXPECT_FALSE(banner.IsShowing().Value());
    sdk.Banner().OnBannerLoaded(Unit, testing::FakeAdSdk::Info(Unit));
    EXPECT_TRUE(banner.IsShowing().Value());

    banner.Dispose();
    EXPECT_TRUE(sdk.Banners().empty());
    EXPECT_FALSE(banner.IsShowing().Value());
}

TEST_F(MaxSdkBannerServiceTest, AFailedSdkStartLeavesTheBannerAbsent) {
    auto start = banner.Initialize();
    banner.ShowBanner();
    // The banner is still wanted, but a failed start must not create it.
    StartSdk(false);
    EXPECT_TRUE(sdk.Banners().empty());
    EXPECT_EQ(sdk.BannerCreateCalls(), 0);
}

TEST_F(MaxSdkBannerServiceTest, RevenueIsPublishedOnTheNextStepAsABannerRecord) {
    auto start = banner.Initialize();
    StartSdk();
    banner.ShowBanner();
    std::vector<AdRevenueInfo> paid;
    auto subscription =
        banner.AdRevenuePaidStream().Subscribe([&](const AdRevenueInfo& info) { paid.push_back(info); });
    sdk.Banner().OnBannerRevenuePaid(Unit, testing::FakeAdSdk::Info(Unit, 0.002));
    // The SDK's call only queues the record; one turn of the Update phase publishes it.
    EXPECT_TRUE(paid.empty());
    Turn();
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].Type, AdRevenueSource::Banner);
    EXPECT_DOUBLE_EQ(paid[0].Info.Revenue, 0.002);
    EXPECT_TRUE(log_.Contains("Ads> OnBannerAdRevenuePaidEvent adUnitId: 00000000000000ab adInfo: AdInfo {"));
}

TEST_F(MaxSdkBannerServiceTest, TheRectangleComesFromTheLayoutTheDensityAndTheScreenHeight) {
    auto start = banner.Initialize();
    StartSdk();
    banner.ShowBanner();
    struct Case {
        BannerLayout layout;
        float density;
        platform::device::ScreenRect expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Layout values are multiplied by the density, and y is turned from a distance below the top
    // into one above the bottom. In the first row the lower edge is (590 + 50) * 3 = 1920, so y is
    // 0; in the second it is 50 * 2 = 100, so y is 1820. An all-zero layout is still converted and
    // gives y 1920. A density of zero or less, a negative height or a value that is not finite
    // gives the empty rectangle.
    const Case cases[] = {
        {{0, 590, 360, 50}, 3.0F, {0, 1920 - 640 * 3, 1080, 150}},
        {{10, 0, 320, 50}, 2.0F, {20, 1920 - 100, 640, 100}},
        {{0, 0, 0, 0}, 1.0F, {0, 1920, 0, 0}},
        {{0, 590, 360, 50}, 0.0F, {}},
        {{0, 590, 360, 50}, -2.0F, {}},
        {{nan, 590, 360, 50}, 3.0F, {}},
        {{0, 590, inf, 50}, 3.0F, {}},
        {{0, 590, 360, -50}, 3.0F, {}},
    };
    for (const Case& c : cases) {
        sdk.SetBannerLayout(c.layout);
        sdk.SetScreenDensity(c.density);
        EXPECT_EQ(banner.BannerRectScreenSpace(), c.expected)
            << c.layout.X << " " << c.layout.Width << " " << c.density;
    }
}

}  // namespace
}  // namespace tobrins::ads
