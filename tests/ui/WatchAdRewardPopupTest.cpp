/*
 * Opens the rewarded-ad popup through its controller and checks both what the player sees and what
 * the controller reports. A test first sets the ad, no-ads and game-mode state, then calls
 * Controller() and ShowPopup(); changes made after that must reach the popup while it is open. The
 * controller's answer lands in answered, and the impressions, statistics and blackout count show
 * its side effects. One fixture serves all rows of a table, so a loop that counts events clears
 * the records at the start of each row, and each popup is closed before the next one opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AdPopupsFixture.h"
#include "ads/AdRewardCounter.h"
#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "field/AnySprites.h"
#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/Worker.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/WorkerEntityWorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/popup/watchad/WatchAdRewardContainer.h"
#include "ui/popup/watchad/WatchAdRewardController.h"
#include "ui/popup/watchad/WatchAdRewardProvider.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ui::popup::watchad {
namespace {

using platform::numeric::BigInteger;

// Owns or inherits everything the controller's Services are built from. The lambdas in them
// capture this fixture, so a controller must not be called after the fixture is gone.
class WatchAdRewardPopupTest : public testsupport::AdPopupsTest {
protected:
    WatchAdRewardPopupTest() {
        // The first row names the columns, and {0} takes the argument: a level of 5 through
        // CardLevelText reads "Level 5", the text the picture test expects. Changing a row here
        // changes the texts compared below.
        InitTable(
            "key;en\nSimpleText;{0}\nCardLevelText;Level "
            "{0}\nCoinsReward;Coins\nChestOpenPortraitView_Amount;{0}\n",
            "en");
        // The popup's template is registered under its key in the constructor, so it is in place
        // before any test calls Show().
        templates_.Register(std::string(WatchAdRewardProvider::TemplateKey), &WatchAdRewardProvider::Build);
        Table<WatchAdRewardProvider>();
        field::view::EntityViewTemplate worker;
        worker.Key = "Worker";
        worker.Skins = {"skin.0"};
        // Only Variant1 gets a world view. The picture test relies on this map: with the entry a
        // worker is drawn, and with the map emptied the container logs that no worker was found.
        picture.Workers.emplace(config::WorkerModelType::Variant1,
                                field::view::WorkerEntityWorldView::MakeTemplate(worker, sprites));
        picture.PortraitSprites = sprites;
    }
    // The popups are disposed in the destructor's body, while the fixture's own members still
    // exist. Those members are destroyed before the base class, so an open popup left to the base
    // would outlive the services it was given.
    ~WatchAdRewardPopupTest() override { popups.Dispose(); }

    // Builds a new controller over the fixture's current state and starts recording its answers.
    // The game mode is passed as a lambda, so the controller reads isMainGame when it asks, not
    // when it is built.
    std::shared_ptr<WatchAdRewardController> Controller() {
        auto controller = std::make_shared<WatchAdRewardController>(WatchAdRewardController::Services{
            popups, rewardedAds, impressions, noAds, blackout, adRewards, adSkip, sprites, picture,
            [this] { return isMainGame; }, [this](tobrins::common::SoundType, bool) { ++sounds; }, Vip()});
        // The subscription starts before Show() can run, so no answer is missed. Set() on the
        // serial disposable drops the previous subscription, so an earlier controller can no
        // longer write into answered.
        answers.Set(
            controller->AdShowedStream().Subscribe([this](bool earned) { answered.push_back(earned); }));
        return controller;
    }
    // Shows the content, or a coin worth 1234567 when none is given, and runs the opening
    // animation to its end. The result is null if no popup opened, so callers assert on it before
    // use.
    WatchAdRewardProvider* ShowPopup(const std::shared_ptr<WatchAdRewardController>& controller,
                                     std::shared_ptr<field::Entity> content = nullptr) {
        if (content == nullptr) {
            auto coins = std::make_shared<field::Coin>();
            coins->SetValue(BigInteger(1234567));
            content = coins;
        }
        // The task is let go because the popup stays open until the test closes it; waiting for
        // its end here would never get as far as the checks.
        controller->Show(content, config::UniversalRewardType::Coin).Forget();
        FinishAnimations();
        return Open<WatchAdRewardProvider>();
    }
    // Joins the names of the visible parts with commas in the order of this list, so the expected
    // strings must keep that order: "watchText,showAd,withoutNoAds", not
    // "showAd,watchText,withoutNoAds".
    static std::string Buttons(WatchAdRewardProvider& view) {
        return ShownNames({{view.Part("WatchAdText"), "watchText"},
                           {view.Part("GetButton"), "claim"},
                           {view.Part("ShowAdButton"), "showAd"},
                           {view.Part("AdNotLoaded"), "notLoaded"},
                           {view.Part("WithNoAds"), "withNoAds"},
                           {view.Part("WithoutNoAds"), "withoutNoAds"}});
    }
    // Runs the closing animation as well, so that the next ShowPopup() does not find this popup
    // still on its way out.
    void Close(WatchAdRewardProvider& view) {
        view.Close();
        FinishAnimations();
    }

    std::shared_ptr<field::testing::AnySprites> sprites = std::make_shared<field::testing::AnySprites>(0.0f);
    WatchAdRewardContainerParams picture;
    UIBlackoutService blackout{roots_};
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    int eventAdCounts = 0;
    // Takes statistics by reference and a lambda that writes eventAdCounts. Both are declared
    // above it, because members are built in declaration order and destroyed in reverse.
    ads::AdRewardCounter adRewards{statistics, [this] { ++eventAdCounts; }};
    bool isMainGame = true;
    int sounds = 0;
    platform::reactive::SerialDisposable answers;
    // One entry per answer, so comparing the whole vector checks the number of answers as well as
    // their value.
    std::vector<bool> answered;
};

TEST_F(WatchAdRewardPopupTest, TheButtonsAtTheOpen) {
    struct Case {
        const char* name;
        bool noAds;
        bool loaded;
        bool mainGame;
        std::string buttons;
    };
    // No-ads beats the loaded flag: the last row has no ad loaded and still offers the claim
    // button. That row also shows that the no-ads mark depends on the main game, since no-ads is
    // on but "withoutNoAds" is the part shown.
    const std::vector<Case> cases{
        {"an ad loaded", false, true, true, "watchText,showAd,withoutNoAds"},
        {"no ad loaded", false, false, true, "watchText,notLoaded,withoutNoAds"},
        {"no-ads", true, true, true, "claim,withNoAds"},
        {"no-ads in a live event", true, false, false, "claim,withoutNoAds"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The three settings come before Controller(), because this test checks the first drawing
        // of the popup and not a later update.
        noAds.Set(test.noAds);
        rewardedAds.Loaded.SetValue(test.loaded);
        isMainGame = test.mainGame;
        auto controller = Controller();
        WatchAdRewardProvider* view = ShowPopup(controller);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Buttons(*view), test.buttons);
        Close(*view);
    }
}

TEST_F(WatchAdRewardPopupTest, EachEndAnswersOnceWithTheRewardAndTheSkipSignal) {
    struct Case {
        const char* name;
        bool noAdsAtOpen;
        std::optional<bool> adAnswer;  // none: no ad played
        bool switchNoAdsOnAndOff;
        bool earned;
        int skips;
        int rewardEvents;
        std::size_t countedWithoutAd;
    };
    // A row's earned value decides the rest: an earned reward gives one reward event and no skip,
    // and an unearned one gives one skip and no event. Only no-ads at the open adds to the ad
    // reward history. No-ads granted while the popup is open still earns the reward, but leaves
    // the history empty.
    const std::vector<Case> cases{
        {"closed before watching", false, std::nullopt, false, false, 1, 0, 0},
        {"an ad watched, then claimed", false, true, false, true, 0, 1, 0},
        {"an ad not watched closes the popup", false, false, false, false, 1, 0, 0},
        {"no-ads at the open", true, std::nullopt, false, true, 0, 1, 1},
        {"no-ads granted and ended meanwhile", false, std::nullopt, true, true, 0, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        noAds.Set(test.noAdsAtOpen);
        // The counts below are exact, so what the previous row recorded has to go before the new
        // controller is made.
        answered.clear();
        skips = 0;
        impressions.Calls.clear();
        statistics.ReadWrite().AdRewardHistory.Data.clear();
        rewardedAds.Requests.clear();
        auto controller = Controller();
        WatchAdRewardProvider* view = ShowPopup(controller);
        ASSERT_NE(view, nullptr);
        if (test.switchNoAdsOnAndOff) {
            // The popup is already open with the ad button, so the switch itself has to turn it
            // into the claim button.
            noAds.Set(true);
            EXPECT_EQ(Buttons(*view), "claim,withNoAds");
            // A VIP end cancels the no-ads; the reward it earned stays.
            noAds.Set(false);
            EXPECT_EQ(Buttons(*view), "claim,withoutNoAds");
        }
        if (test.adAnswer.has_value()) {
            ASSERT_TRUE(view->ShowAdButton()->Press());
            // The blackout covers the screen from the press until the ad answers: the count is 1
            // here and back to 0 after Answer().
            EXPECT_EQ(blackout.Count(), 1);
            EXPECT_EQ(sounds, 1);
            rewardedAds.Answer(*test.adAnswer);
            // The sound count is not among the records cleared at the top of the loop. Without
            // this reset the second row with an ad would read 2 after its press instead of 1.
            sounds = 0;
            EXPECT_EQ(blackout.Count(), 0);
            ASSERT_EQ(rewardedAds.Requests.size(), 1U);
            EXPECT_EQ(rewardedAds.Requests[0].AdSource, ads::AdSource::MysteryBarrel);
        }
        // An ad that was not watched closes the popup by itself, so there may be nothing left to
        // press. Open() is asked first: when it returns null, the short circuit keeps view from
        // being read after its popup has gone.
        if (Open<WatchAdRewardProvider>() != nullptr && !view->IsClosing()) {
            if (test.earned) {
                ASSERT_TRUE(view->GetButton()->Press());
            } else {
                view->Close();
            }
        }
        FinishAnimations();
        EXPECT_EQ(Open<WatchAdRewardProvider>(), nullptr);
        // Exactly one answer is allowed. A controller that answered once for the ad and again for
        // the close would give two entries and fail here.
        EXPECT_EQ(answered, std::vector<bool>{test.earned});
        EXPECT_EQ(skips, test.skips);
        EXPECT_EQ(impressions.Count("reward"), test.rewardEvents);
        EXPECT_EQ(statistics.ReadOnly().AdRewardHistory.Data.size(), test.countedWithoutAd);
        // "finish" must be the last call of the impression, so nothing may be reported after the
        // popup has ended.
        EXPECT_EQ(impressions.Calls.back(), "finish");
    }
}

TEST_F(WatchAdRewardPopupTest, TheLoadedFlagTogglesTheAdButtonWhileOpen) {
    auto controller = Controller();
    WatchAdRewardProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    // The popup is not opened again between the checks: the new value alone must swap the ad
    // button for the not-loaded part, and then swap it back.
    rewardedAds.Loaded.SetValue(false);
    EXPECT_EQ(Buttons(*view), "watchText,notLoaded,withoutNoAds");
    rewardedAds.Loaded.SetValue(true);
    EXPECT_EQ(Buttons(*view), "watchText,showAd,withoutNoAds");
    EXPECT_EQ(impressions.Calls.back(), "loaded:1");
}

TEST_F(WatchAdRewardPopupTest, ThePictureAndTheAdRequestNameTheBarrelsContent) {
    auto controller = Controller();
    WatchAdRewardProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(impressions.Started.empty());
    EXPECT_EQ(impressions.Started[0].Reward, "Runtime.Entities.Coin");
    // The impression gets the plain digits, while the popup shows the shortened form that
    // ToReadable() makes of the same number.
    EXPECT_EQ(impressions.Started[0].Amount, "1234567");
    WatchAdRewardContainer* container = view->Container();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->Reward(), nullptr);
    EXPECT_TRUE(container->Reward()->Owner().ActiveSelf());
    EXPECT_EQ(container->Reward()->Name()->TokenValue(), "CoinsReward");
    EXPECT_EQ(TextOf(container->Reward()->Amount()),
              tobrins::common::BigIntExtensions::ToReadable(BigInteger(1234567)));
    EXPECT_EQ(container->Reward()->Icon()->GetSprite()->key, "coins_openchest_icon");
    // A coin uses the icon and amount view, and the raw image stays hidden. The rows below expect
    // the opposite for a worker and a dynamite.
    EXPECT_FALSE(Shown(container->Part("RawRewardImage")));
    Close(*view);

    struct Case {
        const char* name;
        bool worker;
        config::WorkerModelType look;
        std::string reward;
        bool drawn;
    };
    // The order of the rows matters. The second one empties the worker templates and nothing fills
    // them again, so a worker that should be drawn has to come before it.
    const std::vector<Case> cases{
        {"a tobrin", true, config::WorkerModelType::Variant1, "Runtime.Entities.Worker", true},
        {"a tobrin of a look without a view", true, config::WorkerModelType::Variant4,
         "Runtime.Entities.Worker", false},
        {"a dynamite", false, config::WorkerModelType::Variant1, "Runtime.Entities.Dynamite", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::shared_ptr<field::Entity> content;
        if (test.worker) {
            auto worker = std::make_shared<field::Worker>();
            worker->SetLevel(5);
            content = worker;
        } else {
            auto dynamite = std::make_shared<field::Dynamite>();
            dynamite->SetLevel(5);
            content = dynamite;
        }
        // The look is not set on the worker itself. A row with a look other than Variant1 takes
        // the templates away, so the container's lookup finds nothing. This happens before
        // Controller(), which is handed the picture parameters.
        if (test.look != config::WorkerModelType::Variant1) {
            picture.Workers.clear();
        }
        // The check reads the first entry, which would otherwise still be the coin's or the
        // previous row's.
        impressions.Started.clear();
        auto next = Controller();
        WatchAdRewardProvider* shown = ShowPopup(next, content);
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(impressions.Started.empty());
        EXPECT_EQ(impressions.Started[0].Reward, test.reward);
        // For a worker and a dynamite the reported amount is the level, 5 in both cases.
        EXPECT_EQ(impressions.Started[0].Amount, "5");
        WatchAdRewardContainer* box = shown->Container();
        EXPECT_FALSE(box->Reward()->Owner().ActiveSelf());
        EXPECT_TRUE(Shown(box->Part("RawRewardImage")));
        EXPECT_TRUE(Shown(box->Part("3dContainer")));
        // Exactly one of the two slots is active, chosen by the kind of content, even when the
        // worker's slot stays empty.
        EXPECT_EQ(Shown(box->Part("3dContainer/Worker")), test.worker);
        EXPECT_EQ(Shown(box->Part("3dContainer/Dynamite")), !test.worker);
        EXPECT_EQ(TextOf(box->RewardValue()), "Level 5");
        // The slot being active does not prove that a worker was drawn. The drawn view hangs under
        // it as a child, so a missing template leaves the slot shown with no children.
        EXPECT_EQ(!box->Part("3dContainer/Worker")->Children().empty(), test.drawn);
        if (test.worker && !test.drawn) {
            EXPECT_TRUE(log_.Contains("WatchAdRewardContainer Worker not found of type: 0"));
        }
        Close(*shown);
    }
}

TEST_F(WatchAdRewardPopupTest, ASubscriberSeesNeitherTheVipBannerNorTheNoAdsSlot) {
    // Both the active promotion and the VIP flag are set before the controller is made, so the
    // popup already opens for a subscriber.
    activePromotions.Subscription = "vip";
    vipActive.SetValue(true);
    auto controller = Controller();
    WatchAdRewardProvider* view = ShowPopup(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->VIPSubscriptionPromotionBaner()->Owner().ActiveSelf());
    // The holder is checked apart from the banner, because a hidden banner inside an active holder
    // would still leave the slot on.
    EXPECT_FALSE(view->BannerHolder()->ActiveSelf());
}

}  // namespace
}  // namespace tobrins::ui::popup::watchad
