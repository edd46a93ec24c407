/*
 * Tests the offline income popup through its two controllers, the main one with ads, promotions
 * and doubling, and the event one with a plain claim. Both show a view of the same abstract type,
 * and a table entry decides which template is built for it. A test makes a controller, calls Show,
 * lets the animations finish and then works on the view that is open. Claims arrive on the
 * controller's stream and are collected in claimed, while the recording members of the fixture
 * tell what was asked of ads, impressions and promotions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdPopupsFixture.h"
#include "ads/AdRewardCounter.h"
#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/offlineincome/EventOfflineIncomePopupController.h"
#include "ui/popup/offlineincome/EventOfflineIncomePopupProvider.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupController.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupProvider.h"
#include "ui/popup/offlineincome/OfflineIncomePopups.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ui::popup::offlineincome {
namespace {

using platform::numeric::BigInteger;

// 10800 against a threshold of 14400: the default absence of ShowMain stays below it, so tests
// that are not about the promotion do not set it off.
constexpr std::int64_t kThreeHours = 3 * 3600;
constexpr std::int64_t kThreshold = 4 * 3600;

class OfflineIncomePopupsTest : public testsupport::AdPopupsTest {
protected:
    OfflineIncomePopupsTest() {
        // The earned and passed-time formats put fixed text around the value, which is why the
        // tests expect strings such as "+5" and "Away ...".
        InitTable(
            "key;en\nSimpleText;{0}\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\nSimpleSeconds;s\n"
            "OfflineIncomePopup_Earned;+{0}\nOfflineIncomePopup_PassedTime;Away {0}\n",
            "en");
        templates_.Register(std::string(MainOfflineIncomePopupProvider::TemplateKey),
                            &MainOfflineIncomePopupProvider::Build);
        templates_.Register(std::string(EventOfflineIncomePopupProvider::TemplateKey),
                            &EventOfflineIncomePopupProvider::Build);
        templates_.Register(std::string(commonpopups::InfoPopupProvider::TemplateKey),
                            &commonpopups::InfoPopupProvider::Build);
        Table<commonpopups::InfoPopupProvider>();
        UseTemplate(MainOfflineIncomePopupProvider::TemplateKey);
    }

    // The popups go before the events their controllers listen on.
    ~OfflineIncomePopupsTest() override { popups.Dispose(); }

    // Both views are looked up under the abstract provider's ViewType, so this entry alone chooses
    // between them. It has to be written before Show; a later call replaces the earlier choice.
    void UseTemplate(std::string_view key) {
        table_[std::string(AbstractOfflineIncomePopupProvider::ViewType)] = std::string(key);
    }
    std::shared_ptr<MainOfflineIncomePopupController> Main() {
        auto controller = std::make_shared<MainOfflineIncomePopupController>(
            MainOfflineIncomePopupController::Services{popups, windows, rewardedAds, noAds, impressions,
                                                       adRewards, kThreshold, &pause, &focus, Vip()});
        // Setting a SerialDisposable drops the subscription it held, so claimed hears only the
        // controller made last. A test that makes a second controller stops listening to the
        // first.
        claims.Set(
            controller->ClaimRewardStream().Subscribe([this](bool doubled) { claimed.push_back(doubled); }));
        return controller;
    }
    MainOfflineIncomePopupProvider* ShowMain(
        const std::shared_ptr<MainOfflineIncomePopupController>& controller,
        std::int64_t away = kThreeHours) {
        // The task is not awaited because Show may wait behind other popups. The cast below gives
        // null both when no income popup is open and when the open one is the event's view.
        controller->Show(BigInteger(1234567), away, cancellation.Token()).Forget();
        FinishAnimations();
        return dynamic_cast<MainOfflineIncomePopupProvider*>(Open<AbstractOfflineIncomePopupProvider>());
    }
    // The shown ones of the show-ad button, the not-loaded sign, the close and the no-ads button.
    static std::string Buttons(MainOfflineIncomePopupProvider& view) {
        // Names come out joined by commas in the order listed here. "showAd,close" therefore also
        // says that the not-loaded sign and the no-ads button are hidden.
        return ShownNames({{&view.ShowAdButton()->Owner(), "showAd"},
                           {view.AdNotLoaded(), "notLoaded"},
                           {&view.CloseButton()->Owner(), "close"},
                           {&view.NoAdsButton()->Owner(), "noAds"}});
    }
    void CloseAll() {
        popups.CloseAllPopups();
        FinishAnimations();
    }

    window::WindowControllerFactory windowFactory;
    window::WindowController windows{
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, windowFactory};
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    int eventAdCounts = 0;
    // Uses statistics, which is declared above it so that it exists first. The callback makes
    // every event count visible to a test as a number.
    ads::AdRewardCounter adRewards{statistics, [this] { ++eventAdCounts; }};
    // popups is inherited and would outlive these two events if the destructor body did not
    // dispose it first.
    platform::reactive::Event<bool> pause;
    platform::reactive::Event<bool> focus;
    platform::task::CancellationTokenSource cancellation;
    platform::reactive::SerialDisposable claims;
    std::vector<bool> claimed;
};

TEST_F(OfflineIncomePopupsTest, TheMainPopupShowsTheAbsenceAndItsButtonsFollowNoAdsAndTheLoadedAd) {
    auto controller = Main();
    MainOfflineIncomePopupProvider* view = ShowMain(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(controller->IsOpen());
    EXPECT_EQ(TextOf(view->EarnedText()),
              "+" + tobrins::common::BigIntExtensions::ToReadable(BigInteger(1234567)));
    EXPECT_EQ(TextOf(view->PassedTimeText()),
              "Away " + tobrins::common::UILocale::GetAliquotTimeWithWords(kThreeHours, 2));
    EXPECT_EQ(Buttons(*view), "showAd,close");
    // The impression starts when the popup is shown, before any button is pressed, and carries the
    // same readable amount as the text.
    ASSERT_FALSE(impressions.Started.empty());
    EXPECT_EQ(impressions.Started[0].AdSource, ads::AdSource::ComeBack);
    EXPECT_EQ(impressions.Started[0].Reward, "coins");
    EXPECT_EQ(impressions.Started[0].Amount,
              tobrins::common::BigIntExtensions::ToReadable(BigInteger(1234567)));

    // The lost ad swaps the button for the sign, and the close button stays.
    rewardedAds.Loaded.SetValue(false);
    EXPECT_EQ(Buttons(*view), "notLoaded,close");
    // No-ads wins over the ad's state: the ad is still not loaded here, yet the sign goes, and so
    // does the close button.
    noAds.Set(true);
    EXPECT_EQ(Buttons(*view), "noAds");
    noAds.Set(false);
    rewardedAds.Loaded.SetValue(true);
    EXPECT_EQ(Buttons(*view), "showAd,close");

    // A return from the background redraws: the popup may have missed a change meanwhile.
    view->ShowAdButton()->Owner().SetActive(false);
    // The button was hidden by hand just before, so only a real redraw can bring "showAd" back.
    // The argument false means the return, not the pause.
    pause.Invoke(false);
    EXPECT_EQ(Buttons(*view), "showAd,close");

    // The shaft work merges a further absence into the open popup.
    OfflineIncomePopups access(popups);
    auto found = access.TryGetPopupAsync();
    RunFrames(1);
    ASSERT_TRUE(found.IsCompleted());
    const auto open = found.GetResult();
    ASSERT_NE(open, nullptr);
    open->UpdateView(BigInteger(5), 60);
    // The view shows the amount it was given, 5, and does not add it to the 1234567 shown before.
    // Whoever calls UpdateView passes the total.
    EXPECT_EQ(TextOf(view->EarnedText()), "+5");

    // Ads are on at this point, so the popup keeps this button hidden; the test switches it on to
    // reach its handler.
    view->NoAdsButton()->Owner().SetActive(true);
    ASSERT_TRUE(view->NoAdsButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(controller->IsOpen());
    // Leaving by the no-ads button closes the popup and finishes the impression without a claim.
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(impressions.Calls.back(), "finish");
    // Its handlers are gone with it.
    pause.Invoke(true);
}

TEST_F(OfflineIncomePopupsTest, EachWayOfClaimingPublishesOnceWithItsDoubling) {
    struct Case {
        const char* name;
        bool noAds;
        std::optional<bool> adAnswer;  // none: the claim button
        bool doubled;
        // Stands for two effects checked together: an entry in the reward history and one call of
        // the event counter.
        bool countedWithoutAd;
    };
    // Doubling has two sources, a watched ad or no-ads, but only the second is counted by
    // adRewards here. For "the claim button under no-ads" the row expects claimed {true}, one
    // "reward" impression, one history entry and one event count; for "a watched ad" the same
    // claim and impression, but no history entry and no event count.
    const std::vector<Case> cases{
        {"the claim button", false, std::nullopt, false, false},
        {"the claim button under no-ads", true, std::nullopt, true, true},
        {"a watched ad", false, true, true, false},
        {"an ad not watched", false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The rows share one fixture, so whatever an earlier row recorded is cleared first, and
        // no-ads is set before the popup opens.
        noAds.Set(test.noAds);
        claimed.clear();
        impressions.Calls.clear();
        statistics.ReadWrite().AdRewardHistory.Data.clear();
        eventAdCounts = 0;
        auto controller = Main();
        MainOfflineIncomePopupProvider* view = ShowMain(controller);
        ASSERT_NE(view, nullptr);
        if (test.adAnswer.has_value()) {
            ASSERT_TRUE(view->ShowAdButton()->Press());
            // Between the press and the ad's answer the button is off and nothing has been
            // claimed; the answer alone decides the doubling.
            EXPECT_FALSE(view->ShowAdButton()->Interactable());
            EXPECT_TRUE(claimed.empty());
            rewardedAds.Answer(*test.adAnswer);
        } else {
            ASSERT_TRUE(view->ClaimButtons().front()->Press());
            // A second press claims nothing more.
            view->ClaimButtons().front()->Press();
        }
        // One element exactly: a second claim from the repeated press would make the vector longer
        // and fail here.
        EXPECT_EQ(claimed, std::vector<bool>{test.doubled});
        EXPECT_EQ(impressions.Count("reward"), test.doubled ? 1 : 0);
        EXPECT_EQ(statistics.ReadOnly().AdRewardHistory.Data.size(), test.countedWithoutAd ? 1U : 0U);
        EXPECT_EQ(eventAdCounts, test.countedWithoutAd ? 1 : 0);
        FinishAnimations();
        EXPECT_EQ(Open<AbstractOfflineIncomePopupProvider>(), nullptr);
        EXPECT_FALSE(controller->IsOpen());
    }
}

TEST_F(OfflineIncomePopupsTest, ALongAbsenceOffersTheTemporaryNoAdsPromotionAtTheClose) {
    struct Case {
        const char* name;
        std::int64_t away;
        bool noAds;
        std::string promotion;
        bool offered;
    };
    // The limit is inclusive: an absence of 14400 gets the offer and 14399 does not. The other two
    // rows keep the long absence and change one condition each.
    const std::vector<Case> cases{
        {"at the threshold", kThreshold, false, "tempNoAds", true},
        {"shorter", kThreshold - 1, false, "tempNoAds", false},
        {"ads already off", kThreshold, true, "tempNoAds", false},
        {"no such promotion", kThreshold, false, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        noAds.Set(test.noAds);
        activePromotions.TemporaryNoAds = test.promotion;
        promotionsView.Shown.clear();
        auto controller = Main();
        MainOfflineIncomePopupProvider* view = ShowMain(controller, test.away);
        ASSERT_NE(view, nullptr);
        // Nothing is offered while the popup is open; the offer comes out of the close that
        // follows.
        EXPECT_TRUE(promotionsView.Shown.empty());
        view->Close();
        FinishAnimations();
        // Each recorded entry joins the promotion's name and the place it was shown from with "@".
        // Comparing whole vectors also rules out a second offer.
        EXPECT_EQ(promotionsView.Shown, test.offered ? std::vector<std::string>{"tempNoAds@OnPopupClosed"}
                                                     : std::vector<std::string>{});
    }
}

TEST_F(OfflineIncomePopupsTest, ThePopupWaitsForOpenPopupsAndACancelledWaitOpensNothing) {
    auto other = popups.ShowPopupOfType<commonpopups::InfoPopupProvider>();
    FinishAnimations();
    auto controller = Main();
    controller->Show(BigInteger(10), kThreeHours, cancellation.Token()).Forget();
    FinishAnimations();
    // IsOpen is already true while the controller waits for its turn, although no income view
    // exists yet. It tells of a pending or shown popup, not of a visible one.
    EXPECT_TRUE(controller->IsOpen());
    EXPECT_EQ(Open<AbstractOfflineIncomePopupProvider>(), nullptr);

    // The cancel has to come before the other popup closes. The other way round the wait would end
    // normally and the income popup would open.
    cancellation.Cancel();
    CloseAll();
    FinishAnimations();
    EXPECT_EQ(Open<AbstractOfflineIncomePopupProvider>(), nullptr);
    EXPECT_FALSE(controller->IsOpen());
}

TEST_F(OfflineIncomePopupsTest, TheVipBannerAndTheBannerSlotOfASubscriber) {
    activePromotions.Subscription = "vip";
    auto controller = Main();
    MainOfflineIncomePopupProvider* view = ShowMain(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->VIPSubscriptionPromotionBaner()->Owner().ActiveSelf());
    CloseAll();

    // The "vip" promotion set above stays active, so the banner's absence in the second popup
    // comes from the subscription alone. The first popup was closed before, since a new one waits
    // for open popups.
    vipActive.SetValue(true);
    view = ShowMain(Main());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->VIPSubscriptionPromotionBaner()->Owner().ActiveSelf());
    // A subscriber has no ads to switch off: the popup hides the no-ads banner slot.
    EXPECT_FALSE(view->BannerHolder()->ActiveSelf());
}

TEST_F(OfflineIncomePopupsTest, TheEventPopupOnlyClaimsUndoubled) {
    UseTemplate(EventOfflineIncomePopupProvider::TemplateKey);
    // Takes only popups and windows, with no ad or impression service, which the empty checks on
    // Requests and Calls further down bear out.
    auto controller = std::make_shared<EventOfflineIncomePopupController>(popups, windows);
    claims.Set(
        controller->ClaimRewardStream().Subscribe([this](bool doubled) { claimed.push_back(doubled); }));
    controller->Show(BigInteger(42), 600, cancellation.Token()).Forget();
    FinishAnimations();
    // A non-null result also shows that the table entry was followed, since the main template
    // would give a different provider.
    auto* view = dynamic_cast<EventOfflineIncomePopupProvider*>(Open<AbstractOfflineIncomePopupProvider>());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(controller->IsOpen());
    EXPECT_EQ(TextOf(view->EarnedText()), "+42");
    EXPECT_EQ(view->ClaimButtons().size(), 1U);
    ASSERT_TRUE(view->ClaimButtons().front()->Press());
    FinishAnimations();
    EXPECT_EQ(claimed, std::vector<bool>{false});
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_TRUE(rewardedAds.Requests.empty());
    EXPECT_TRUE(impressions.Calls.empty());

    // The main controller meets the event's view: it closes it and claims nothing.
    auto main = Main();
    // The table still names the event template, so this Show builds a view that the main
    // controller cannot use.
    main->Show(BigInteger(1), 600, cancellation.Token()).Forget();
    FinishAnimations();
    EXPECT_EQ(Open<AbstractOfflineIncomePopupProvider>(), nullptr);
    EXPECT_FALSE(main->IsOpen());
    EXPECT_TRUE(log_.Contains("is not its view"));
}

}  // namespace
}  // namespace tobrins::ui::popup::offlineincome
