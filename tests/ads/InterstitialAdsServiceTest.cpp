/*
 * Checks how InterstitialAdsService reacts to the shaft, gate and level streams, whose events are
 * the moments at which an interstitial may show. A moment is dropped while the service is locked
 * or busy; otherwise a ready ad is shown, and with neither an ad nor internet a popup is offered
 * up to three times. The fakes keep each ad and popup open until the test completes it, so a test
 * can act in between. An ad's outcome reaches the analytics fake either as a length or as a
 * failure.
 */
#include "ads/InterstitialAdsService.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsData.h"
#include "ads/AdsResult.h"
#include "ads/AdsReward.h"
#include "ads/AdsState.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IInterstitialAds.h"
#include "common/IInternetReachability.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::ads {
namespace {

using platform::reactive::Subject;
using platform::reactive::Unit;
using platform::task::Task;
using platform::task::TaskCompletionSource;

// Each show waits until the test closes it.
class ScriptedInterstitial final : public IInterstitialAds {
public:
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsReady() const override { return ready; }
    Task<bool> Show(std::string placement) override {
        placements.push_back(placement);
        // One source is added per placement, so the last entries of both vectors belong to the
        // same show.
        shows.emplace_back();
        return shows.back().Task();
    }

    platform::reactive::ReactiveProperty<bool> ready{false};
    std::vector<std::string> placements;
    std::vector<TaskCompletionSource<bool>> shows;
};

class InterstitialAnalytics final : public IAdsAnalytics {
public:
    struct AfterAds {
        float duration;
        AdsReward reward;
        AdSource source;
    };
    // Failures and after-ad reports are recorded; the other events are ignored.
    void OnAvailable(bool) override {}
    void OnRequested(const AdsData&) override {}
    void OnNoAds(const AdsData&) override {}
    void OnFailed(const AdsData& data, const AdsResult& result) override { failed.push_back({data, result}); }
    void OnRewardedAdComplete(const AdsData&, const AdsResult&, std::int64_t) override {}
    void OnAfterAds(float duration, AdsReward reward, AdSource source) override {
        afterAds.push_back({duration, reward, source});
    }

    std::vector<AfterAds> afterAds;
    std::vector<std::pair<AdsData, AdsResult>> failed;
};

class InterstitialInternet final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

class InterstitialAdsServiceTest : public platform::task::FrameLoopFixture {
protected:
    InterstitialAdsServiceTest() { service_.Initialize(); }
    // Disposed here, while the streams and fakes the service was built from still exist.
    ~InterstitialAdsServiceTest() override { service_.Dispose(); }

    Task<> OpenNoInternetPopup() {
        popups_.emplace_back();
        return popups_.back().Task();
    }
    // Closes the popup opened last; at least one must have been opened.
    void ClosePopup() { popups_.back().TrySetResult(); }

    platform::log::ScopedLogCapture log_;
    platform::reactive::ReactiveProperty<bool> locked_{false};
    ScriptedInterstitial ad_;
    InterstitialAnalytics analytics_;
    InterstitialInternet internet_;
    Subject<Unit> shaft_;
    Subject<Unit> gate_;
    Subject<Unit> level_;
    std::vector<TaskCompletionSource<>> popups_;
    // Declared last because it is built from the members above. The callback captures the fixture
    // and adds to popups_ each time the service asks for a popup.
    InterstitialAdsService service_{locked_,
                                    ad_,
                                    level_.AsObservable(),
                                    analytics_,
                                    shaft_.AsObservable(),
                                    gate_.AsObservable(),
                                    internet_,
                                    [this] { return OpenNoInternetPopup(); }};
};

TEST_F(InterstitialAdsServiceTest, EachMomentShowsItsPlacementAndReportsTheAdsLength) {
    struct Moment {
        Subject<Unit>* stream;
        const char* placement;
        AdSource source;
    };
    ad_.ready.SetValue(true);
    for (const Moment& moment : {Moment{&shaft_, "Inter_mine", AdSource::InterShaft},
                                 Moment{&gate_, "Inter_portal", AdSource::InterGate},
                                 Moment{&level_, "Inter_level", AdSource::InterLevel}}) {
        SCOPED_TRACE(moment.placement);
        moment.stream->OnNext();
        ASSERT_EQ(ad_.placements.back(), moment.placement);
        // Five frames of one second pass while the ad is open, which gives the reported length of
        // 5.
        RunFrames(5, 1.0);
        // Closing the ad also has to free the service, or the next moment in the loop would be
        // skipped as busy.
        ad_.shows.back().TrySetResult(true);

        ASSERT_FALSE(analytics_.afterAds.empty());
        EXPECT_NEAR(analytics_.afterAds.back().duration, 5.0f, 1e-3f);
        EXPECT_EQ(analytics_.afterAds.back().reward, AdsReward::NoReward);
        EXPECT_EQ(analytics_.afterAds.back().source, moment.source);
    }
    EXPECT_TRUE(analytics_.failed.empty());
}

TEST_F(InterstitialAdsServiceTest, WhileLockedNoMomentOpensAPopupOrAnAd) {
    locked_.SetValue(true);
    // Covers both ways a moment could act: first a ready ad while online, then no ad while
    // offline, where an unlocked service would open a popup.
    for (bool ready : {true, false}) {
        ad_.ready.SetValue(ready);
        internet_.reachable = ready;
        shaft_.OnNext();
        gate_.OnNext();
        level_.OnNext();
    }
    RunFrames(3, 1.0);
    EXPECT_TRUE(ad_.placements.empty());
    EXPECT_TRUE(popups_.empty());
}

TEST_F(InterstitialAdsServiceTest, AnAdThatIsNotShownIsReportedAsFailed) {
    ad_.ready.SetValue(true);
    gate_.OnNext();
    // A result of false means the ad was not shown, so a failure is reported and no after-ad
    // entry.
    ad_.shows.back().TrySetResult(false);

    ASSERT_EQ(analytics_.failed.size(), 1u);
    EXPECT_EQ(analytics_.failed[0].first.AdSource, AdSource::InterGate);
    EXPECT_EQ(analytics_.failed[0].second.State, AdsState::Failed);
    EXPECT_FALSE(analytics_.failed[0].second.IsInitialized);
    EXPECT_FALSE(analytics_.failed[0].second.IsRewardedAdLoaded);
    EXPECT_TRUE(analytics_.afterAds.empty());
}

TEST_F(InterstitialAdsServiceTest, OfflineWithoutAnAdOffersTheNoInternetPopupThreeTimesASecondApart) {
    internet_.reachable = false;
    level_.OnNext();
    ASSERT_EQ(popups_.size(), 1u);

    // The 1.5 seconds spent with the popup open do not count towards the delay. After closing, one
    // frame of 0.5 seconds is too early, and two more bring the wait to 1.5 seconds, by which time
    // the next popup is open. The turns for 1 and 2 lead to the second and third popup.
    for (std::size_t shown = 1; shown < 3; ++shown) {
        RunFrames(3, 0.5);
        ClosePopup();
        RunFrame(0.5);
        EXPECT_EQ(popups_.size(), shown) << "not before a second has passed";
        RunFrames(2, 0.5);
        EXPECT_EQ(popups_.size(), shown + 1);
    }
    // Closing the third popup ends the moment: five more seconds bring no fourth, nothing is
    // reported as failed, and the service is free again.
    ClosePopup();
    RunFrames(5, 1.0);
    EXPECT_EQ(popups_.size(), 3u);
    EXPECT_TRUE(ad_.placements.empty());
    EXPECT_FALSE(service_.IsBusy());
    EXPECT_TRUE(analytics_.failed.empty());
}

TEST_F(InterstitialAdsServiceTest, BackOnlineWithALoadedAdTheMomentShowsIt) {
    internet_.reachable = false;
    shaft_.OnNext();
    // Both changes come before the popup closes, because closing it makes the service look again.
    // It then shows the ad at once, without a frame, and with the placement of the moment that
    // opened the popup.
    internet_.reachable = true;
    ad_.ready.SetValue(true);
    ClosePopup();

    EXPECT_EQ(popups_.size(), 1u);
    ASSERT_EQ(ad_.placements, (std::vector<std::string>{"Inter_mine"}));
}

TEST_F(InterstitialAdsServiceTest, AMomentWhileOneIsHandledIsSkipped) {
    // While the no-internet popups of one moment run.
    internet_.reachable = false;
    shaft_.OnNext();
    // These two are dropped and not queued, so closing the popup later shows the shaft's ad alone.
    gate_.OnNext();
    level_.OnNext();
    EXPECT_EQ(popups_.size(), 1u);
    internet_.reachable = true;
    ad_.ready.SetValue(true);
    ClosePopup();
    ASSERT_EQ(ad_.placements, (std::vector<std::string>{"Inter_mine"}));

    // While its ad shows.
    gate_.OnNext();
    level_.OnNext();
    EXPECT_EQ(ad_.placements.size(), 1u);
    EXPECT_TRUE(log_.Contains("Interstitial moment Inter_level skipped"));
    ad_.shows.back().TrySetResult(true);
    // The single entry belongs to the shaft's ad; the skipped moments report nothing.
    EXPECT_EQ(analytics_.afterAds.size(), 1u);

    // Done: the next moment shows again.
    level_.OnNext();
    EXPECT_EQ(ad_.placements, (std::vector<std::string>{"Inter_mine", "Inter_level"}));
}

TEST_F(InterstitialAdsServiceTest, ASceneThatGoesWhileAnAdShowsReportsNothing) {
    ad_.ready.SetValue(true);
    level_.OnNext();
    // Disposal ends the busy state at once, although the ad's task is still open. Its later
    // completion must not be reported, and a new moment must not be heard.
    service_.Dispose();
    EXPECT_FALSE(service_.IsBusy());
    ad_.shows.back().TrySetResult(true);
    level_.OnNext();
    EXPECT_TRUE(analytics_.afterAds.empty());
    EXPECT_EQ(ad_.placements.size(), 1u);
}

}  // namespace
}  // namespace tobrins::ads
