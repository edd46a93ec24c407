/*
 * Drives the doubled income popup's controller against a scripted boost and the fakes of the
 * shared fixture, then reads the outcome from the open view. A case sets the fakes, creates a new
 * controller, shows the popup, acts on it and closes it. The fakes outlive a case, so loops reset
 * whatever the previous round left behind. While the popup is open, changes reach it through the
 * loaded flag, the no-ads state and the ticks stream.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AdPopupsFixture.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/ads/AdsDoubledIncomePopupController.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"

namespace tobrins::ui::popup::ads {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The boost as the test sets it; each watched ad or free boost is counted.
class FakeDoubleIncome final : public tobrins::ads::IAdsDoubleIncomeService {
public:
    bool IsActiveNow() const override { return Remaining.count() > 0; }
    // The limit is strict: with 10 h 30 min left an ad may be watched, at exactly 11 h it may not.
    bool CanWatchAd() const override { return Remaining < hours(11); }
    // The share of a full twelve hours, given in seconds: one hour left is 3600 / 43200, or 1/12.
    float FillRatio() const override { return static_cast<float>(Remaining.count()) / (12.0F * 3600.0F); }
    float FillRationTemporaryNoAds() const override { return TemporaryRatio; }
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t) const override { return 0; }
    seconds NextWatchHoursPerAd() const override {
        // An ad is worth three hours until the twelve-hour cap cuts it short: with 10 h 30 min
        // left it adds 1 h 30 min, and at 12 h it adds nothing.
        return std::min<seconds>(hours(3), hours(12) - Remaining);
    }
    seconds RemainingTime() const override { return Remaining; }
    void OnAdWatched() override {
        ++Watched;
        // Two hours become five; 10 h 30 min become twelve.
        Remaining = std::min<seconds>(Remaining + NextWatchHoursPerAd(), hours(12));
    }

    // No clock runs it down. It changes when a test sets it or a boost is added, so expected times
    // are exact.
    seconds Remaining{0};
    float TemporaryRatio = 0.0F;
    int Watched = 0;
};

class AdsDoubledIncomePopupTest : public testsupport::AdPopupsTest {
protected:
    AdsDoubledIncomePopupTest() {
        // A small table of its own keeps the expected texts short: the watch entry turns three
        // hours into "+3h 00m".
        InitTable(
            "key;en\nSimpleText;{0}\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\nSimpleSeconds;s\n"
            "AdsDoubledIncomePopup_Remaining;Left: {0}\nAdsDoubledIncomePopup_Watch;+{0}\n",
            "en");
        templates_.Register(std::string(AdsDoubledIncomePopupProvider::TemplateKey),
                            &AdsDoubledIncomePopupProvider::Build);
        Table<AdsDoubledIncomePopupProvider>();
    }

    // Services is filled by position, so the order here has to follow the struct's fields. A new
    // controller is made at each call, over the same fakes.
    std::shared_ptr<AdsDoubledIncomePopupController> Controller() {
        return std::make_shared<AdsDoubledIncomePopupController>(AdsDoubledIncomePopupController::Services{
            popups, income, rewardedAds, noAds, ticks, impressions, adSkip, Vip()});
    }
    AdsDoubledIncomePopupProvider* ShowPopup(
        const std::shared_ptr<AdsDoubledIncomePopupController>& controller) {
        // The task is not awaited; finishing the animations brings the popup up. The caller must
        // check the result, since Open gives null when no such popup is open.
        controller->Show().Forget();
        FinishAnimations();
        return Open<AdsDoubledIncomePopupProvider>();
    }
    // The shown ones of the free, watch, not-loaded and can't-watch parts, in that order.
    static std::string Buttons(AdsDoubledIncomePopupProvider& view) {
        // Comparing the whole result with one name, such as "watch", also proves that the other
        // three parts are hidden.
        return ShownNames({{&view.FreeButton()->Owner(), "free"},
                           {&view.AdButton()->Owner(), "watch"},
                           {view.AdNotLoaded(), "notLoaded"},
                           {&view.CantWatchButton()->Owner(), "cantWatch"}});
    }

    FakeDoubleIncome income;
    platform::reactive::Subject<platform::reactive::Unit> ticks;
};

TEST_F(AdsDoubledIncomePopupTest, TheViewFollowsTheBoostNoAdsAndTheLoadedAd) {
    struct Case {
        const char* name;
        seconds remaining;
        bool isFree;
        // True in both no-ads rows; the next flag separates the temporary kind from the permanent
        // one.
        bool noAds;
        bool temporary;
        bool loaded;
        // Expected fill of the bar. It follows the boost's time, except that permanent no-ads
        // fills it wholly and temporary no-ads uses its own ratio.
        float fill;
        std::string buttons;
        // Whether the bar's text is shown at all; barShows is compared only if it is.
        bool barText;
        std::string barShows;
        std::string watchShows;
        bool infinity;
        bool tempDescription;
        // Whether showing the popup reports a "start". It is expected when an ad could be watched,
        // even if none is loaded, but not for a free boost, under no-ads or at the limit.
        bool impression;
    };
    // Near the cap, 10.5 of 12 hours fill the bar to 0.875 and the next ad is worth 12 - 10.5 =
    // 1.5 hours. At eleven hours the strict limit gives "cantWatch", although the hidden button's
    // text still reads "+1h 00m". Two hours under temporary no-ads show 0.25 and not 2/12, which
    // proves that the fill comes from the other ratio.
    const std::vector<Case> cases{
        {"no boost", seconds(0), false, false, false, true, 0.0F, "watch", true, "Left: 0h 00m", "+3h 00m",
         false, false, true},
        {"near the cap", hours(10) + minutes(30), false, false, false, true, 10.5F / 12.0F, "watch", true,
         "Left:" + tobrins::common::UILocale::GetAliquotTimeWithWords(10 * 3600 + 1800, 2), "+1h 30m", false,
         false, true},
        {"at eleven hours", hours(11), false, false, false, true, 11.0F / 12.0F, "cantWatch", true,
         "Left:" + tobrins::common::UILocale::GetAliquotTimeWithWords(11 * 3600, 2), "+1h 00m", false, false,
         false},
        {"no ad loaded", hours(1), false, false, false, false, 1.0F / 12.0F, "notLoaded", true,
         "Left:" + tobrins::common::UILocale::GetAliquotTimeWithWords(3600, 2), "+3h 00m", false, false,
         true},
        {"permanent no-ads", hours(2), false, true, false, true, 1.0F, "cantWatch", false, "", "+3h 00m",
         true, false, false},
        {"temporary no-ads", hours(2), false, true, true, true, 0.25F, "cantWatch", true,
         "Left:" + tobrins::common::UILocale::GetAliquotTimeWithWords(7200, 2), "+3h 00m", false, true,
         false},
        {"a free boost", seconds(0), true, false, false, true, 0.0F, "free", true, "Left: 0h 00m", "+3h 00m",
         false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The fakes are set before the controller exists, so the case checks the first state shown
        // and no later update.
        income.Remaining = test.remaining;
        income.TemporaryRatio = 0.25F;
        income.SetIsFree(test.isFree);
        noAds.Set(test.noAds, test.temporary);
        rewardedAds.Loaded.SetValue(test.loaded);
        // Closing the popup of the previous case reported calls of its own, which must not count
        // here.
        impressions.Calls.clear();
        auto controller = Controller();
        AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Buttons(*view), test.buttons);
        EXPECT_FLOAT_EQ(view->ProgressBar()->FillAmount(), test.fill);
        EXPECT_EQ(Shown(&view->ProgressBarText()->Owner()), test.barText);
        if (test.barText) {
            EXPECT_EQ(TextOf(view->ProgressBarText()), test.barShows);
        }
        // Compared in all rows, including those where the watch button is hidden: the text is set
        // regardless.
        EXPECT_EQ(TextOf(view->WatchButtonText()), test.watchShows);
        EXPECT_EQ(Shown(&view->InfinityIcon()->Owner()), test.infinity);
        EXPECT_EQ(Shown(view->TempNoAdsDescriptionState()), test.tempDescription);
        EXPECT_EQ(Shown(view->DefaultDescriptionState()), !test.tempDescription);
        EXPECT_EQ(impressions.Count("start") > 0, test.impression);
        EXPECT_EQ(view->IsAdsButtonVisible(), test.buttons == "watch");
        view->Close();
        FinishAnimations();
    }
}

TEST_F(AdsDoubledIncomePopupTest, TheButtonsFollowTheLoadedFlagNoAdsAndTheTicker) {
    income.Remaining = hours(1);
    auto controller = Controller();
    AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Buttons(*view), "watch");
    // The loaded flag and no-ads reach the open view at once, without a tick.
    rewardedAds.Loaded.SetValue(false);
    EXPECT_EQ(Buttons(*view), "notLoaded");
    rewardedAds.Loaded.SetValue(true);
    noAds.Set(true);
    EXPECT_EQ(Buttons(*view), "cantWatch");
    // Lifted while an hour is still left, so the view returns to "watch". Setting eleven hours
    // first would let this update show "cantWatch" and leave nothing for the tick to prove.
    noAds.Set(false);
    income.Remaining = hours(11);
    // The boost announces nothing itself: the new time stays unseen until the tick below makes the
    // view read it again.
    EXPECT_EQ(Buttons(*view), "watch");
    ticks.OnNext();
    EXPECT_EQ(Buttons(*view), "cantWatch");
}

TEST_F(AdsDoubledIncomePopupTest, AWatchedAdAddsTheBoostAndAnOfferLeftUntakenCountsAsSkipped) {
    struct Case {
        const char* name;
        seconds remaining;
        bool answer;
        int watched;
        // True when the ad started a boost from nothing. Adding to one that already runs, as in
        // the two-hour case, does not count.
        bool enabledHere;
        // A skip is an offer that was shown and closed without a watched ad.
        int skips;
    };
    const std::vector<Case> cases{
        {"watched without a boost", seconds(0), true, 1, true, 0},
        {"watched while a boost runs", hours(2), true, 1, false, 0},
        {"not watched", seconds(0), false, 0, false, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The fakes are shared by the cases, and a watched ad leaves three more hours and a count
        // behind.
        income.Remaining = test.remaining;
        income.Watched = 0;
        skips = 0;
        impressions.Calls.clear();
        auto controller = Controller();
        AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->AdButton()->Press());
        // Fatal on failure, because the next line reads the first request. The size of exactly one
        // also relies on the list being cleared after each answer.
        ASSERT_EQ(rewardedAds.Requests.size(), 1U);
        EXPECT_EQ(rewardedAds.Requests[0].AdSource, tobrins::ads::AdSource::DoubleProfit);
        // The button stays locked while the request is open, so a second press cannot ask for
        // another ad. Either answer unlocks it again.
        EXPECT_FALSE(view->AdButton()->Interactable());
        rewardedAds.Answer(test.answer);
        rewardedAds.Requests.clear();
        EXPECT_TRUE(view->AdButton()->Interactable());
        EXPECT_EQ(income.Watched, test.watched);
        EXPECT_EQ(impressions.Count("reward"), test.watched);
        EXPECT_EQ(view->AdsBoostEnabledFromThisPopup, test.enabledHere);
        view->Close();
        FinishAnimations();
        // Read after the close, as leaving the popup is what turns an untaken offer into a skip;
        // "finish" is the last call reported.
        EXPECT_EQ(skips, test.skips);
        EXPECT_EQ(impressions.Calls.back(), "finish");
    }
}

TEST_F(AdsDoubledIncomePopupTest, AnAdWatchedAfterThePopupWentStillAddsTheBoost) {
    auto controller = Controller();
    AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->AdButton()->Press());
    // Closes the popup while the ad request is still unanswered; the local shared_ptr keeps the
    // controller alive.
    view->Close();
    FinishAnimations();
    ASSERT_EQ(Open<AdsDoubledIncomePopupProvider>(), nullptr);
    // Drops the calls made by opening and closing, so the exact comparison below proves that the
    // late answer reports the reward and nothing else.
    impressions.Calls.clear();

    rewardedAds.Answer(true);
    EXPECT_EQ(income.Watched, 1);
    EXPECT_EQ(impressions.Calls, std::vector<std::string>{"reward"});
    EXPECT_EQ(controller->ShowState(), AdsDoubledIncomePopupController::AdsShowState::Watched);
    // The boost is added although there is no view to update; the controller logs that instead of
    // failing.
    EXPECT_TRUE(log_.Contains("Try use with AdsDoubledIncomePopupProvider = null!"));
}

TEST_F(AdsDoubledIncomePopupTest, AFreeBoostNeedsNoAdAndLeavingItIsNoSkip) {
    income.SetIsFree(true);
    auto controller = Controller();
    AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    // The press uses up the free flag and goes through the same OnAdWatched as an ad. Watched is
    // therefore 1 although no ad was requested and no reward reported.
    ASSERT_TRUE(view->FreeButton()->Press());
    EXPECT_FALSE(income.IsFree());
    EXPECT_EQ(income.Watched, 1);
    EXPECT_TRUE(rewardedAds.Requests.empty());
    EXPECT_EQ(impressions.Count("reward"), 0);
    EXPECT_TRUE(view->AdsBoostEnabledFromThisPopup);
    // Now the offer of an ad shows; leaving it is no skip, since the popup opened with a free boost.
    EXPECT_EQ(Buttons(*view), "watch");
    view->Close();
    FinishAnimations();
    EXPECT_EQ(skips, 0);
}

TEST_F(AdsDoubledIncomePopupTest, TheVipBannerShowsWhileAnOfferRunsWithoutASubscription) {
    struct Case {
        const char* name;
        std::string offer;
        // False gives an offer that runs but has no content to show, which must keep the banner
        // hidden.
        bool variants;
        bool subscribed;
        bool banner;
    };
    const std::vector<Case> cases{
        {"an offer and no subscription", "vip", true, false, true},
        {"no offer", "", true, false, false},
        {"a subscriber", "vip", true, true, false},
        {"an offer without variants", "vip", false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        activePromotions.Subscription = test.offer;
        promotionsView.WithVariants = test.variants;
        vipActive.SetValue(test.subscribed);
        auto controller = Controller();
        AdsDoubledIncomePopupProvider* view = ShowPopup(controller);
        ASSERT_NE(view, nullptr);
        auto* banner = view->VIPSubscriptionPromotionBaner();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Owner().ActiveSelf(), test.banner);
        if (test.banner) {
            // The subscription's state hides and shows it again; its button opens the offer.
            vipActive.SetValue(true);
            EXPECT_FALSE(banner->Owner().ActiveSelf());
            vipActive.SetValue(false);
            EXPECT_TRUE(banner->Owner().ActiveSelf());
            ASSERT_TRUE(banner->Owner().FindChild("More")->GetComponent<platform::ui::Button>()->Press());
            // The whole list is compared, so a second opening would fail too. One case alone
            // reaches this line, so the list needs no reset.
            EXPECT_EQ(promotionsView.Shown, std::vector<std::string>{"vip@CheckVipBannerState"});
        }
        view->Close();
        FinishAnimations();
    }
}

}  // namespace
}  // namespace tobrins::ui::popup::ads
