/*
 * Plays rewarded ads from request to answer against a fake SDK, with time moved by hand. A request
 * goes through Ask to service_, which shows the ad through unit_; the test then plays the SDK's
 * callbacks itself, so it decides the order of load, reward and hide. Outcomes are read from the
 * returned task, the blocker's count, the recorded analytics and the statistics histories. An ad
 * must be loaded before it can be shown, so tests about a running ad begin with StartWithAdLoaded.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdRevenueInfo.h"
#include "ads/AdsData.h"
#include "ads/AdsLogger.h"
#include "ads/AdsResult.h"
#include "ads/AdsReward.h"
#include "ads/AdsState.h"
#include "ads/IAdInputBlocker.h"
#include "ads/IAdsAnalytics.h"
#include "ads/INoAdsService.h"
#include "ads/MaxSdkRewardedAdsService.h"
#include "ads/RewardedAdsService.h"
#include "config/ParametersConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/task/Task.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/AdsClockFixture.h"
#include "support/FakeAdSdk.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
namespace {

using platform::sdk::AdErrorCode;
using platform::sdk::AdErrorInfo;
using platform::sdk::AdReward;

constexpr const char* RewardedUnitId = "rewarded-unit";

// The count is a balance, not a total: 1 means the input is held once, 0 that each Register was
// matched by an Unregister, and a double registration would show as 2.
class CountingBlocker final : public IAdInputBlocker {
public:
    void Register() override { ++count; }
    void Unregister() override { --count; }
    int count = 0;
};

class SwitchableNoAds final : public INoAdsService {
public:
    bool AreAdsDisabled() const override { return disabled; }
    bool disabled = false;
};

// Each report as one line, so a test compares the whole sequence.
class RecordingAdsAnalytics final : public IAdsAnalytics {
public:
    void OnAvailable(bool isAvailable) override { available.push_back(isAvailable); }
    void OnRequested(const AdsData& /*data*/) override { lines.push_back("requested"); }
    void OnNoAds(const AdsData& /*data*/) override { lines.push_back("noAds"); }
    void OnFailed(const AdsData& /*data*/, const AdsResult& result) override {
        lines.push_back("failed " + std::string(ToString(result.State)));
    }
    void OnRewardedAdComplete(const AdsData& /*data*/, const AdsResult& result,
                              std::int64_t duration) override {
        lines.push_back("complete " + std::string(ToString(result.State)) + " " + std::to_string(duration));
    }
    // The reward state is written as its number, giving lines such as "after 0" or "after 3".
    void OnAfterAds(float /*duration*/, AdsReward rewardState, AdSource /*adSource*/) override {
        lines.push_back("after " + std::to_string(static_cast<int>(rewardState)));
    }

    std::vector<bool> available;
    std::vector<std::string> lines;
};

config::ParametersConfig RewardedParameters() {
    config::ParametersConfig parameters;
    parameters.AndroidRewardedAdUnitIdentifier = RewardedUnitId;
    return parameters;
}

// Member order matters: unit_ and service_ are built from the members above them, so they are
// declared after those and destroyed before them. The service's callback also writes
// eventAdCounts_, which has to exist first.
class RewardedAdsTest : public test_support::AdsClockFixture {
protected:
    // The clock is installed before either object starts, and the unit starts before the service
    // built on it. No load is requested until a test sets sdkStarted_.
    RewardedAdsTest() {
        platform::time::WallClock::SetCurrent(&wallClock_);
        unit_.Initialize().GetResult();
        service_.Initialize();
    }
    // Tears down in reverse order. The clock pointer is cleared last because WallClock would
    // otherwise keep the address of wallClock_, which dies with the fixture.
    ~RewardedAdsTest() override {
        service_.Dispose();
        unit_.Dispose();
        platform::time::WallClock::SetCurrent(nullptr);
    }

    // The SDK starts and the first load comes back with an ad.
    void StartWithAdLoaded() {
        sdkStarted_.SetValue(true);
        // 0.2 s is enough to pass the 0.1 s the first load waits. A failed ASSERT below leaves
        // only this helper, not the calling test, so later failures in that test may just follow
        // from it.
        RunFrame(0.2);
        ASSERT_EQ(sdk_.RewardedLoads().size(), 1U);
        LoadAd();
    }

    // The pending load comes back with an ad.
    void LoadAd() {
        sdk_.SetRewardedReady(true);
        sdk_.Rewarded().OnRewardedAdLoaded(RewardedUnitId, testing::FakeAdSdk::Info(RewardedUnitId));
        ASSERT_TRUE(unit_.IsReady().Value());
    }

    // No frame runs here, so the returned task shows what the service decides at once; an answer
    // that depends on SDK callbacks needs those first.
    platform::task::Task<bool> Ask(AdSource source = AdSource::Chest) {
        return service_.ShowRewardedVideo(AdsData{"chest", "1", source});
    }

    platform::sdk::IRewardedAdListener& Sdk() { return sdk_.Rewarded(); }
    static platform::sdk::AdInfo Info() { return testing::FakeAdSdk::Info(RewardedUnitId); }

    // The two histories differ: an ad watched to its reward adds to both, a request paid under
    // no-ads adds only to AdRewardHistory, and a request paid because no ad was available adds to
    // neither.
    std::size_t Watched() const { return statistics_.ReadOnly().AdWatchRewardHistory.Data.size(); }
    std::size_t Rewarded() const { return statistics_.ReadOnly().AdRewardHistory.Data.size(); }

    platform::log::ScopedLogCapture log_;
    platform::time::ManualWallClock wallClock_{
        std::chrono::system_clock::time_point{std::chrono::seconds(now)}};
    testing::FakeAdSdk sdk_;
    CountingBlocker blocker_;
    AdsLogger logger_;
    config::ParametersConfig parameters_ = RewardedParameters();
    platform::reactive::ReactiveProperty<bool> sdkStarted_{false};
    MaxSdkRewardedAdsService unit_{sdk_, ticker, blocker_, logger_, parameters_, sdkStarted_};
    SwitchableNoAds noAds_;
    RecordingAdsAnalytics analytics_;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics_;
    // Goes up through the service's callback for a watched ad and for a payment under no-ads, but
    // not for a payment made because no ad was there.
    int eventAdCounts_ = 0;
    RewardedAdsService service_{unit_, noAds_, analytics_, statistics_, [this] { ++eventAdCounts_; }};
};

// The run's root builds the unit before the configs are loaded: the id comes from the parameters
// as they stand when the unit starts.
class RewardedAdUnitTest : public test_support::AdsClockFixture {};

TEST_F(RewardedAdUnitTest, TheUnitsIdIsReadWhenItStartsNotWhenItIsBuilt) {
    testing::FakeAdSdk sdk;
    CountingBlocker blocker;
    AdsLogger logger;
    config::ParametersConfig parameters;
    platform::reactive::ReactiveProperty<bool> started{false};
    // The unit is given parameters while they are still empty, and the same object is assigned
    // afterwards. The id can match only if the unit refers to that object and reads it in
    // Initialize; a copy taken in the constructor would keep the default id.
    MaxSdkRewardedAdsService unit{sdk, ticker, blocker, logger, parameters, started};
    parameters = RewardedParameters();
    unit.Initialize().GetResult();
    EXPECT_EQ(unit.AdUnitId(), RewardedUnitId);
    unit.Dispose();
}

TEST_F(RewardedAdsTest, AWatchedAdPaysWhicheverClosingCallbackComesFirst) {
    StartWithAdLoaded();
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "hidden, then reward" : "reward, then hidden");
        int before = 0;
        platform::reactive::CompositeDisposable subscription;
        subscription.Add(service_.BeforeAdShowed().Subscribe([&before](const auto&) { ++before; }));
        LoadAd();

        auto answer = Ask();
        EXPECT_EQ(before, 1);
        EXPECT_TRUE(service_.IsAdRunning());
        ASSERT_FALSE(sdk_.RewardedShows().empty());
        EXPECT_EQ(sdk_.RewardedShows().back(), (testing::FakeAdSdk::Show{RewardedUnitId, "rewarded_chest"}));
        // Lowered only after Ask, since the show needed a ready ad; LoadAd raises it again for the
        // next round.
        sdk_.SetRewardedReady(false);
        if (hiddenFirst) {
            Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
            EXPECT_EQ(blocker_.count, 1) << "input held while the reward may still come";
            // Two seconds are still inside the grace, which the next test sees end during the
            // third second, so the late reward counts.
            Seconds(2);
            Sdk().OnRewardedAdReceivedReward(RewardedUnitId, AdReward{"coins", 1}, Info());
        } else {
            Sdk().OnRewardedAdReceivedReward(RewardedUnitId, AdReward{"coins", 1}, Info());
            // The reward alone does not answer the request: the ad is still on screen until it is
            // hidden.
            EXPECT_FALSE(answer.IsCompleted());
            Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
        }
        RunFrame();
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_TRUE(answer.GetResult());
        EXPECT_EQ(blocker_.count, 0);
        EXPECT_FALSE(service_.IsAdRunning());
        EXPECT_EQ(unit_.State().Value(), AdsState::Idle);
    }
    EXPECT_EQ(Watched(), 2U);
    EXPECT_EQ(Rewarded(), 2U);
    EXPECT_EQ(eventAdCounts_, 2);
}

TEST_F(RewardedAdsTest, AdsThatEndWithoutTheirRewardAnswerFalse) {
    StartWithAdLoaded();
    // Hidden with no reward: the input is held for the grace, then released with a cancel.
    auto hidden = Ask();
    Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
    Seconds(2);
    // The grace is pinned between two points: after 2 s the request is still open and the input
    // held, after 3 s it is cancelled.
    EXPECT_FALSE(hidden.IsCompleted());
    EXPECT_EQ(blocker_.count, 1);
    Second();
    RunFrame();
    ASSERT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(hidden.GetResult());
    EXPECT_EQ(blocker_.count, 0);
    // A reward after the grace belongs to no ad.
    Sdk().OnRewardedAdReceivedReward(RewardedUnitId, AdReward{"coins", 1}, Info());
    // Nothing is paid for it either: both histories are still empty at the end of the test.
    EXPECT_EQ(unit_.State().Value(), AdsState::Idle);

    // A display failure answers false and loads again at once.
    LoadAd();
    // Taken as a baseline because earlier steps have requested loads of their own; only the one
    // after the failure is of interest.
    const std::size_t loads = sdk_.RewardedLoads().size();
    auto failed = Ask();
    sdk_.SetRewardedReady(false);
    Sdk().OnRewardedAdDisplayFailed(RewardedUnitId, AdErrorInfo{AdErrorCode::NetworkError, "gone"}, Info());
    RunFrame();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.GetResult());
    EXPECT_EQ(sdk_.RewardedLoads().size(), loads + 1);

    EXPECT_EQ(Watched(), 0U);
    EXPECT_EQ(Rewarded(), 0U);
    // Each request yields four lines in this order, and the last two carry the state that ended
    // it. The closing number is the duration given to OnRewardedAdComplete.
    const std::vector<std::string> reports{
        "requested", "after 0", "failed Canceled", "complete Canceled 3",
        "requested", "after 0", "failed Failed",   "complete Failed 1",
    };
    EXPECT_EQ(analytics_.lines, reports);
}

TEST_F(RewardedAdsTest, WithoutAnAdThePlayerIsPaidAndNoAdIsCounted) {
    // The SDK never started (offline): not initialised.
    auto notStarted = Ask();
    ASSERT_TRUE(notStarted.IsCompleted());
    EXPECT_TRUE(notStarted.GetResult());

    // Started, but the network has nothing.
    sdkStarted_.SetValue(true);
    RunFrame(0.2);
    Sdk().OnRewardedAdLoadFailed(RewardedUnitId, AdErrorInfo{AdErrorCode::NoFill, "none"});
    auto noFill = Ask();
    ASSERT_TRUE(noFill.IsCompleted());
    EXPECT_TRUE(noFill.GetResult());
    EXPECT_TRUE(sdk_.RewardedShows().empty());
    EXPECT_EQ(Rewarded(), 0U);

    // An SDK that never started and an empty network read the same to the analytics: reward state
    // 3, then Idle with duration 0. The reports say failed although the player was paid.
    const std::vector<std::string> reports{
        "requested", "after 3", "failed Idle", "complete Idle 0",
        "requested", "after 3", "failed Idle", "complete Idle 0",
    };
    EXPECT_EQ(analytics_.lines, reports);

    // Under no-ads: paid at once, counted as a reward, no ad asked for.
    analytics_.lines.clear();
    noAds_.disabled = true;
    int before = 0;
    platform::reactive::CompositeDisposable subscription;
    subscription.Add(service_.BeforeAdShowed().Subscribe([&before](const auto&) { ++before; }));
    // No ad comes up on this path, so BeforeAdShowed must stay silent and no after or complete
    // report may follow.
    auto noAds = Ask();
    ASSERT_TRUE(noAds.IsCompleted());
    EXPECT_TRUE(noAds.GetResult());
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(service_.IsAdRunning());
    EXPECT_EQ(analytics_.lines, (std::vector<std::string>{"requested", "noAds"}));
    EXPECT_EQ(Rewarded(), 1U);
    EXPECT_EQ(Watched(), 0U);
    EXPECT_EQ(eventAdCounts_, 1);
}

TEST_F(RewardedAdsTest, ARequestWhileAnAdRunsNeverPays) {
    StartWithAdLoaded();
    auto first = Ask(AdSource::Chest);
    // Whatever the loaded flag and the no-ads state say while the first ad runs.
    for (const bool loaded : {true, false}) {
        for (const bool noAds : {false, true}) {
            SCOPED_TRACE(std::to_string(loaded) + " " + std::to_string(noAds));
            sdk_.SetRewardedReady(loaded);
            noAds_.disabled = noAds;
            // With no ad running, a missing ad or an active no-ads state would each pay at once.
            // All four combinations must answer false, so the running ad has to take precedence
            // over both.
            auto second = Ask(AdSource::Wheel);
            ASSERT_TRUE(second.IsCompleted());
            EXPECT_FALSE(second.GetResult());
            EXPECT_TRUE(service_.IsAdRunning()) << "the running ad is still running";
        }
    }
    noAds_.disabled = false;
    EXPECT_EQ(sdk_.RewardedShows().size(), 1U);

    // Also in the grace, after the ad was hidden.
    Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
    auto inGrace = Ask(AdSource::Wheel);
    ASSERT_TRUE(inGrace.IsCompleted());
    EXPECT_FALSE(inGrace.GetResult());

    Sdk().OnRewardedAdReceivedReward(RewardedUnitId, AdReward{"coins", 1}, Info());
    RunFrame();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    // One ad was watched, so each count is 1; the five refused requests added nothing.
    EXPECT_EQ(Watched(), 1U);
    EXPECT_EQ(eventAdCounts_, 1);
}

TEST_F(RewardedAdsTest, FailedLoadsWaitLongerEachTimeUpToAMinuteAndASuccessResetsTheWait) {
    std::vector<std::int32_t> attempts;
    platform::reactive::CompositeDisposable subscription;
    // Subscribed before the SDK starts, so that attempt 0, the first load, is recorded too.
    subscription.Add(unit_.LoadStartStream().Subscribe(
        [&attempts](std::int32_t attempt) { attempts.push_back(attempt); }));
    sdkStarted_.SetValue(true);
    RunFrame(0.05);
    EXPECT_TRUE(sdk_.RewardedLoads().empty()) << "the first load waits 100 ms of real time";
    RunFrame(0.05);
    ASSERT_EQ(sdk_.RewardedLoads().size(), 1U);

    // Seconds of game time from a failure until the next load request.
    const auto waitAfterFailure = [this] {
        const std::size_t loads = sdk_.RewardedLoads().size();
        Sdk().OnRewardedAdLoadFailed(RewardedUnitId, AdErrorInfo{AdErrorCode::NoFill, "none"});
        double waited = 0.0;
        // The limit of 200 s ends the loop if no retry ever comes. Half-second steps are exact in
        // a double, so the sums can be compared with ==.
        while (sdk_.RewardedLoads().size() == loads && waited < 200.0) {
            RunFrame(0.5);
            waited += 0.5;
        }
        return waited;
    };
    std::vector<double> waits;
    for (int failure = 0; failure < 8; ++failure) {
        waits.push_back(waitAfterFailure());
    }
    // The wait is 2 to the power of the attempt number, which stops at 6: the first failure gives
    // attempt 1 and 2 s, the sixth gives attempt 6 and 64 s, and the seventh and eighth stay
    // there. attempts has nine entries because the first load counts as attempt 0.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    EXPECT_EQ(attempts, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 6, 6}));

    sdk_.SetRewardedReady(true);
    Sdk().OnRewardedAdLoaded(RewardedUnitId, Info());
    EXPECT_EQ(unit_.RetryAttempt(), 0);
    EXPECT_TRUE(unit_.IsReady().Value());
    sdk_.SetRewardedReady(false);
    EXPECT_EQ(waitAfterFailure(), 2.0) << "the wait starts over after a success";
}

TEST_F(RewardedAdsTest, OneRevenueASecondPublishedOnTheNextUpdateAndHeldWhileAnAdRuns) {
    StartWithAdLoaded();
    std::vector<AdRevenueInfo> published;
    platform::reactive::CompositeDisposable subscription;
    subscription.Add(unit_.AdRevenuePaidStream().Subscribe(
        [&published](const AdRevenueInfo& info) { published.push_back(info); }));

    // Both reports fall in the same second of the wall clock, so only the 0.5 survives; the 0.7 is
    // dropped, not postponed.
    Sdk().OnRewardedAdRevenuePaid(RewardedUnitId, testing::FakeAdSdk::Info(RewardedUnitId, 0.5));
    Sdk().OnRewardedAdRevenuePaid(RewardedUnitId, testing::FakeAdSdk::Info(RewardedUnitId, 0.7));
    EXPECT_TRUE(published.empty()) << "never inside the callback";
    RunFrame();
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0].Type, AdRevenueSource::Rewarded);
    EXPECT_EQ(published[0].Info.Revenue, 0.5);

    // During an ad, the revenue waits until the ad is hidden.
    wallClock_.Advance(std::chrono::seconds(1));
    // With the clock a second further on, the 0.9 is no longer barred by the 0.5, and only the
    // running ad holds it back.
    auto answer = Ask();
    Sdk().OnRewardedAdRevenuePaid(RewardedUnitId, testing::FakeAdSdk::Info(RewardedUnitId, 0.9));
    RunFrame();
    EXPECT_EQ(published.size(), 1U);
    Sdk().OnRewardedAdReceivedReward(RewardedUnitId, AdReward{"coins", 1}, Info());
    Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
    RunFrame();
    ASSERT_EQ(published.size(), 2U);
    EXPECT_EQ(published[1].Info.Revenue, 0.9);
    EXPECT_TRUE(answer.GetResult());
}

TEST_F(RewardedAdsTest, TheLoadedFlagReachesTheAnalyticsFromTheStartAndTheLastAdIsDescribed) {
    StartWithAdLoaded();
    // The false dates from before the first load: the service reports the flag's starting value,
    // not only its changes.
    EXPECT_EQ(analytics_.available, (std::vector<bool>{false, true}));
    EXPECT_NE(service_.AdInfo().find(R"("AdUnitIdentifier":"rewarded-unit")"), std::string::npos)
        << service_.AdInfo();
    EXPECT_NE(service_.AdInfo().find(R"("Revenue":"0.01")"), std::string::npos) << service_.AdInfo();

    // Disposed: the unit no longer listens, loads or holds the input, and a running ad ends unpaid.
    auto answer = Ask();
    Sdk().OnRewardedAdHidden(RewardedUnitId, Info());
    EXPECT_EQ(blocker_.count, 1);
    // Disposed during the grace, with the input still held and the answer open. The fixture's
    // destructor disposes the unit again, so Dispose has to bear a second call.
    unit_.Dispose();
    EXPECT_EQ(blocker_.count, 0);
    EXPECT_FALSE(sdk_.HasRewardedListener());
    EXPECT_FALSE(unit_.IsReady().Value());
    RunFrame();
    ASSERT_TRUE(answer.IsCompleted()) << "the caller of a running ad is not left waiting";
    EXPECT_FALSE(answer.GetResult());
}

}  // namespace
}  // namespace tobrins::ads
