/*
 * Pins down how the desktop ad classes behave with no ads to serve: requests get a failure answer,
 * and it arrives on a later turn of the main loop, not inside the call. The fixture installs its
 * own scheduler as the current one, and a test moves time on by calling Turn. One listener serves
 * all three ad formats and writes its callbacks into a single list, so tests can compare both the
 * content and the order of the answers. Answers still waiting are dropped when the listener is
 * removed, the banner is destroyed or the SDK object goes away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/DesktopAdMediationSdk.h"
#include "platform/sdk/DesktopAdQualitySdk.h"
#include "platform/sdk/IAdUnitListeners.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::sdk {
namespace {

using task::MainLoopScheduler;

// Writes down every callback as one line.
class RecordingAdListener final : public IRewardedAdListener,
                                  public IInterstitialAdListener,
                                  public IBannerAdListener {
public:
    // Shared by the three formats, so the order between a rewarded, an interstitial and a banner
    // callback can be seen too.
    std::vector<std::string> calls;

    void OnRewardedAdLoaded(const std::string& unit, const AdInfo&) override { Add("rewarded loaded", unit); }
    void OnRewardedAdLoadFailed(const std::string& unit, const AdErrorInfo& error) override {
        Add("rewarded load failed " + std::string(ToString(error.Code)), unit);
    }
    void OnRewardedAdDisplayed(const std::string& unit, const AdInfo&) override {
        Add("rewarded displayed", unit);
    }
    void OnRewardedAdClicked(const std::string& unit, const AdInfo&) override {
        Add("rewarded clicked", unit);
    }
    void OnRewardedAdHidden(const std::string& unit, const AdInfo&) override { Add("rewarded hidden", unit); }
    void OnRewardedAdDisplayFailed(const std::string& unit, const AdErrorInfo& error,
                                   const AdInfo&) override {
        Add("rewarded display failed " + std::string(ToString(error.Code)), unit);
    }
    void OnRewardedAdReceivedReward(const std::string& unit, const AdReward&, const AdInfo&) override {
        Add("rewarded reward", unit);
    }
    void OnRewardedAdRevenuePaid(const std::string& unit, const AdInfo&) override {
        Add("rewarded revenue", unit);
    }

    void OnInterstitialLoaded(const std::string& unit, const AdInfo&) override {
        Add("interstitial loaded", unit);
    }
    void OnInterstitialLoadFailed(const std::string& unit, const AdErrorInfo& error) override {
        Add("interstitial load failed " + std::string(ToString(error.Code)), unit);
    }
    void OnInterstitialDisplayed(const std::string& unit, const AdInfo&) override {
        Add("interstitial displayed", unit);
    }
    void OnInterstitialClicked(const std::string& unit, const AdInfo&) override {
        Add("interstitial clicked", unit);
    }
    void OnInterstitialHidden(const std::string& unit, const AdInfo&) override {
        Add("interstitial hidden", unit);
    }
    void OnInterstitialDisplayFailed(const std::string& unit, const AdErrorInfo& error,
                                     const AdInfo&) override {
        Add("interstitial display failed " + std::string(ToString(error.Code)), unit);
    }
    void OnInterstitialRevenuePaid(const std::string& unit, const AdInfo&) override {
        Add("interstitial revenue", unit);
    }

    void OnBannerLoaded(const std::string& unit, const AdInfo&) override { Add("banner loaded", unit); }
    void OnBannerLoadFailed(const std::string& unit, const AdErrorInfo& error) override {
        Add("banner load failed " + std::string(ToString(error.Code)), unit);
    }
    void OnBannerClicked(const std::string& unit, const AdInfo&) override { Add("banner clicked", unit); }
    void OnBannerExpanded(const std::string& unit, const AdInfo&) override { Add("banner expanded", unit); }
    void OnBannerCollapsed(const std::string& unit, const AdInfo&) override { Add("banner collapsed", unit); }
    void OnBannerRevenuePaid(const std::string& unit, const AdInfo&) override { Add("banner revenue", unit); }

private:
    // Puts the ad unit last: a rewarded load of unit "r" that finds no ad becomes "rewarded load
    // failed NoFill r". The expected lists below depend on this exact text.
    void Add(const std::string& what, const std::string& unit) { calls.push_back(what + " " + unit); }
};

// Makes scheduler_ the current main loop for the length of one test. The member exists before the
// constructor body runs and is destroyed after the destructor body, so the global pointer is
// cleared while its target is still alive.
class DesktopAdMediationSdkTest : public ::testing::Test {
protected:
    DesktopAdMediationSdkTest() { MainLoopScheduler::SetCurrent(&scheduler_); }
    ~DesktopAdMediationSdkTest() override { MainLoopScheduler::SetCurrent(nullptr); }

    // Runs one Update phase, which is where the answers queued by the SDK are delivered.
    void Turn() { scheduler_.RunPhase(task::FramePhase::Update); }

    MainLoopScheduler scheduler_;
};

TEST_F(DesktopAdMediationSdkTest, StartsOnALaterTurnAndHasNoConsentFlow) {
    DesktopAdMediationSdk sdk;
    // Stays empty until the callback runs, which lets the test tell "not answered yet" from any
    // answer. The callback writes to it by reference, so it has to live until the turn is over.
    std::optional<AdSdkConfiguration> configuration;
    sdk.Initialize([&](const AdSdkConfiguration& answer) { configuration = answer; });
    EXPECT_FALSE(configuration.has_value());
    EXPECT_FALSE(sdk.IsInitialized());
    Turn();
    ASSERT_TRUE(configuration.has_value());
    EXPECT_TRUE(configuration->IsSuccessfullyInitialized);
    EXPECT_EQ(configuration->Geography, ConsentFlowUserGeography::Other);
    EXPECT_TRUE(sdk.IsInitialized());

    // Two levels are needed: the outer optional says whether the callback came at all, the inner
    // one whether it brought an error. With a single level, success and silence would look the
    // same.
    std::optional<std::optional<ConsentFlowErrorCode>> consent;
    sdk.ShowConsentFlowForExistingUser(
        [&](const std::optional<ConsentFlowErrorCode>& error) { consent = error; });
    EXPECT_FALSE(consent.has_value());
    Turn();
    ASSERT_TRUE(consent.has_value());
    EXPECT_EQ(*consent, ConsentFlowErrorCode::NotAvailable);
    EXPECT_FALSE(sdk.HasUserConsent());

    // The do-not-sell flag is a plain setting, readable straight after the call with no turn in
    // between.
    EXPECT_FALSE(sdk.IsDoNotSellSet());
    sdk.SetDoNotSell(true);
    EXPECT_TRUE(sdk.IsDoNotSellSet());
}

TEST_F(DesktopAdMediationSdkTest, NothingEverFillsAndAnswersStopWithTheListenerOrTheSdk) {
    // Declared outside the inner block so that it outlives the SDK, which holds its address.
    RecordingAdListener listener;
    {
        DesktopAdMediationSdk sdk;
        sdk.SetRewardedListener(&listener);
        sdk.SetInterstitialListener(&listener);
        sdk.SetBannerListener(&listener);
        sdk.LoadRewardedAd("r");
        sdk.LoadInterstitial("i");
        sdk.CreateBanner("b", BannerPosition::BottomCenter);
        sdk.ShowRewardedAd("r", "p");
        sdk.ShowInterstitial("i", "p");
        EXPECT_TRUE(listener.calls.empty());
        Turn();
        // The answers come in the order of the five requests, not grouped by format. Loads and the
        // banner fail with NoFill, while showing an ad that was never loaded fails with NotReady.
        EXPECT_EQ(listener.calls, (std::vector<std::string>{
                                      "rewarded load failed NoFill r", "interstitial load failed NoFill i",
                                      "banner load failed NoFill b", "rewarded display failed NotReady r",
                                      "interstitial display failed NotReady i"}));
        EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
        EXPECT_FALSE(sdk.IsInterstitialReady("i"));
        EXPECT_EQ(sdk.GetBannerLayout("b"), BannerLayout{});

        listener.calls.clear();
        // Three requests are made but one answer is expected. The banner is destroyed before its
        // answer, the interstitial listener is taken away before its own, and just the rewarded
        // load of "r" still has someone to tell.
        sdk.CreateBanner("b", BannerPosition::BottomCenter);
        sdk.DestroyBanner("b");
        sdk.LoadInterstitial("i");
        sdk.SetInterstitialListener(nullptr);
        sdk.LoadRewardedAd("r");
        Turn();
        EXPECT_EQ(listener.calls, std::vector<std::string>{"rewarded load failed NoFill r"});
        listener.calls.clear();
        // This answer is still waiting when the block ends and the SDK is destroyed. The turn that
        // follows must not deliver it.
        sdk.LoadRewardedAd("r");
    }
    Turn();
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(DesktopAdMediationSdkTest, AdQualityStartFailsAsNotAvailableOnALaterTurn) {
    DesktopAdQualitySdk sdk;
    // An empty optional compares unequal to any error kind, so the later check on NotAvailable
    // also fails if no callback came.
    std::optional<AdQualityErrorKind> failure;
    bool succeeded = false;
    sdk.Initialize(
        "key", AdQualityConfiguration{"user", [&] { succeeded = true; },
                                      [&](AdQualityErrorKind kind, const std::string&) { failure = kind; }});
    EXPECT_FALSE(failure.has_value());
    Turn();
    EXPECT_EQ(failure, AdQualityErrorKind::NotAvailable);
    EXPECT_FALSE(succeeded);
}

}  // namespace
}  // namespace tobrins::platform::sdk
