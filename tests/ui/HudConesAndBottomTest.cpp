/*
 * Builds the HUD widgets of the running game on the fixture's canvas, hands them view data and
 * reads back what a player would see: child objects found by path, their texts, sprites, fill
 * amounts and alphas. Input travels one way, from a record through UpdateState, SetValue or
 * SetViewData into the widget tree, while presses travel back through observers and streams that
 * the tests count. Several tests feed one widget a series of records, so a later expectation can
 * depend on what an earlier update left behind. The server clock and the current event id are
 * process-wide, so the fixture restores both after each test.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/BigIntExtensions.h"
#include "common/CurrentEvent.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ProxyTarget.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/gamehud/ConesAvailabilityElement.h"
#include "ui/window/gamehud/ConesProgressbar.h"
#include "ui/window/gamehud/ConesProgressbarButton.h"
#include "ui/window/gamehud/ConesProgressbarPremiumState.h"
#include "ui/window/gamehud/EventHudButton.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SurpriseNotificator.h"

namespace tobrins::ui::window::gamehud {
namespace {

using field::view::Marker;
using field::view::MarkerColor;
using field::view::MarkerIcon;
using meta::cones::ConesProgressbarViewData;
using platform::engine::GameObject;

// Supplies the string table, a clock the tests can move, ready-made records and a click counter.
// GoogleTest constructs a fresh instance for every TEST_F, so now_ and clicks_ start from their
// initial values each time.
class HudConesAndBottomTest : public testsupport::WidgetsTest {
protected:
    HudConesAndBottomTest() {
        // The first row names the columns and the last argument picks the language column.
        // Expected texts in the tests follow from these rows: "{0}/{1}" filled with 3 and 10 gives
        // "3/10", and the grey row wraps an already formatted text, so "Lv. 4" becomes "<grey>Lv.
        // 4</grey>". Changing a row means changing the expectations built on it.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "ConesProgressbar_Progress;{0}/{1}\n"
            "ConesProgressbar_Claim;Claim!\n"
            "ConesProgressbar_AllClaimed;All claimed\n"
            "ConesProgressbar_Multiplier;x{0}\n"
            "BuyWorkerButton_LevelLabel;Lv. {0}\n"
            "CoinsFormatBig;{0} coins\n"
            "EventCoinsFormatBig;{0} event coins\n"
            "BottomPanel.WorkersPriceLableMax;MAX\n"
            "BottomPanel.WorkersCount;{0}/{1}\n"
            "BottomPanel.DisableStyle;<grey>{0}</grey>\n"
            "HudLevel;Level {0}\n"
            "Event;Event\n"
            "SimpleDays;d\n"
            "SimpleHours;h\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n",
            "en");
        // The lambda captures this and reads now_ at the time of the call, so a test moves the
        // clock simply by changing the field.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~HudConesAndBottomTest() override {
        // The installed source holds a pointer to this fixture, so it has to be replaced before
        // the object goes away; otherwise a later time query would read a destroyed now_.
        tobrins::common::ServerTime::SetCurrentUtcSource({});
        // The buy worker test switches the event id, which would otherwise carry over into
        // whichever test runs next.
        tobrins::common::CurrentEvent::SetId(std::string(tobrins::common::CurrentEvent::MainEventId));
    }

    // Describes a running event with a gem reward. RewardViewData is always filled here, and tests
    // rely on that when they change RewardType through it without checking for a value first.
    static ConesProgressbarViewData Cones(std::int64_t current, std::int64_t next) {
        ConesProgressbarViewData data;
        data.Current = current;
        data.NextReward = next;
        data.IsConesEventActive = true;
        data.RewardViewData = meta::cones::ConesRewardViewData{.RewardImage = "gem_icon"};
        return data;
    }

    static platform::assets::Sprite Sprite(const char* key) {
        platform::assets::Sprite sprite;
        sprite.key = key;
        return sprite;
    }

    // The two sprites get different keys so that a test can tell which one the bar chose. They are
    // assigned before the first UpdateState because that call does the choosing.
    ConesProgressbar& MakeBar() {
        ConesProgressbar& bar = ConesProgressbar::Build(*canvas_, "Cones");
        bar.FilledSprite = Sprite("bar.filled");
        bar.InProgressSprite = Sprite("bar.progress");
        return bar;
    }

    // A bar without a sprite yields an empty key, so a comparison fails with a readable message
    // instead of dereferencing nothing.
    static std::string BarSprite(const ConesProgressbar& bar) {
        const auto& sprite = bar.Progressbar()->Sprite();
        return sprite ? sprite->key : "";
    }

    std::int64_t now_ = 1'800'000'000;
    int clicks_ = 0;
    // Each observer made here increments the same clicks_ field, so a count covers every record of
    // the test that was given one.
    UnitObserver Clicked() {
        return UnitObserver::FromFunction([this](const platform::reactive::Unit&) { ++clicks_; });
    }
};

TEST_F(HudConesAndBottomTest, TheConesBarIsReadyExactlyWhenTheNextRewardIsReached) {
    ConesProgressbar& bar = MakeBar();
    const GameObject& root = bar.Owner();

    // Three of ten cones gives a fill of 3 / 10 = 0.3, with the in-progress sprite and the raw
    // count as text.
    bar.UpdateState(Cones(3, 10));
    EXPECT_EQ(BarSprite(bar), "bar.progress");
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 0.3f);
    EXPECT_EQ(Shown(root, "AwardsProgress"), "3/10");
    EXPECT_FALSE(bar.IsTakeAnimationPlaying());
    EXPECT_TRUE(Active(root, "Button/NotReady"));
    EXPECT_FALSE(Active(root, "Button/Ready"));

    // At the reward: the claim text, and the count is no longer handed to the text.
    bar.UpdateState(Cones(10, 10));
    EXPECT_EQ(BarSprite(bar), "bar.filled");
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 1.0f);
    EXPECT_EQ(Shown(root, "AwardsProgress"), "Claim!");
    EXPECT_TRUE(bar.IsTakeAnimationPlaying());
    EXPECT_FALSE(Active(root, "Button/NotReady"));
    EXPECT_TRUE(Active(root, "Button/Ready"));
    EXPECT_TRUE(Active(root, "Button/RewardsGo"));

    // The counts are the same 10 of 10 as in the claimable state, so the flag alone makes the
    // difference: it takes precedence over a reached target, stops the take animation and hides
    // both the reward and the ready mark.
    auto allClaimed = Cones(10, 10);
    allClaimed.AllClaimed = true;
    bar.UpdateState(allClaimed);
    EXPECT_EQ(Shown(root, "AwardsProgress"), "All claimed");
    EXPECT_FALSE(bar.IsTakeAnimationPlaying());
    EXPECT_TRUE(Active(root, "Button/AllClaimed"));
    EXPECT_FALSE(Active(root, "Button/RewardsGo"));
    EXPECT_FALSE(Active(root, "Button/Ready"));

    // A line with no next target reads as full instead of dividing by zero.
    bar.UpdateState(Cones(0, 0));
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 1.0f);
}

TEST_F(HudConesAndBottomTest, TheConesBarShowsTheEventStateRewardAndPremium) {
    ConesProgressbar& bar = MakeBar();
    const GameObject& root = bar.Owner();
    auto data = Cones(1, 5);
    // An inactive event swaps the progress display for the end button, yet the reward icon and the
    // premium mark still follow their own parts of the record. The pre-final flag hides the full
    // timer independently of that.
    data.IsConesEventActive = false;
    data.PremiumViewData = meta::cones::ConesPremiumViewData{.HasPremium = true, .ConesMultiplier = "2"};
    data.IsPreFinalState = true;
    bar.UpdateState(data);
    EXPECT_FALSE(Active(root, "ProgressStates"));
    EXPECT_TRUE(Active(root, "TimerEndButton"));
    EXPECT_TRUE(Active(root, "Button/Icon"));
    EXPECT_EQ(SpriteAt(root, "Button/Icon"), "gem_icon");
    EXPECT_TRUE(Active(root, "PremiumState"));
    EXPECT_EQ(Shown(root, "PremiumState/Multiplier"), "x2");
    EXPECT_FALSE(Active(root, "FullTimer"));

    data.IsConesEventActive = true;
    data.PremiumViewData = meta::cones::ConesPremiumViewData{.HasPremium = false, .ConesMultiplier = ""};
    data.IsPreFinalState = false;
    // A chest is shown by its own container instead of the icon, so the type decides which of the
    // two objects is active even though the record still carries the "gem_icon" image.
    data.RewardViewData->RewardType = config::UniversalRewardType::Chest;
    bar.UpdateState(data);
    EXPECT_TRUE(Active(root, "ProgressStates"));
    EXPECT_FALSE(Active(root, "TimerEndButton"));
    EXPECT_FALSE(Active(root, "Button/Icon"));
    EXPECT_TRUE(Active(root, "Button/ChestContainer"));
    EXPECT_FALSE(Active(root, "PremiumState"));
    EXPECT_TRUE(Active(root, "FullTimer"));

    // Without the premium pass the premium mark is left as it is.
    data.PremiumViewData = meta::cones::ConesPremiumViewData{.HasPremium = true, .ConesMultiplier = "3"};
    // The previous update hid the premium mark. This record asks for it again with a multiplier of
    // 3, so the mark staying hidden shows that the flag makes the update skip it.
    data.WithoutPremium = true;
    bar.UpdateState(data);
    EXPECT_FALSE(Active(root, "PremiumState"));
}

TEST_F(HudConesAndBottomTest, TheConesTimerKeepsTheLastEndAndHidesWhenTheTimeIsUp) {
    ConesProgressbar& bar = MakeBar();
    const GameObject& root = bar.Owner();
    // Nothing handed yet: the end is 0, so the time is up.
    EXPECT_TRUE(bar.UpdateTimer(0));
    EXPECT_FALSE(Active(root, "Timer"));
    EXPECT_EQ(Shown(root, "Timer"), " 0s");

    // UpdateTimer returns true once the time is up. Here 125 seconds remain, which is 2 * 60 + 5
    // and reads as 2m 05s, with the seconds padded to two digits.
    EXPECT_FALSE(bar.UpdateTimer(now_ + 125));
    EXPECT_TRUE(Active(root, "Timer"));
    EXPECT_EQ(Shown(root, "Timer"), " 2m 05s");
    now_ += 25;
    // An argument of 0 does not overwrite the end stored by the earlier call. The clock has moved
    // by 25, so 125 - 25 = 100 seconds remain, shown as 1m 40s.
    EXPECT_FALSE(bar.UpdateTimer(0));
    EXPECT_EQ(bar.EndDate(), 1'800'000'125);
    EXPECT_EQ(Shown(root, "Timer"), " 1m 40s");

    // The clock now stands at 1'800'000'125, exactly the stored end, so zero remaining seconds
    // already counts as finished.
    now_ += 100;
    EXPECT_TRUE(bar.UpdateTimer(-5));
    EXPECT_FALSE(Active(root, "Timer"));
    // A line without its premium pass keeps its timer in view.
    auto data = Cones(1, 5);
    data.WithoutPremium = true;
    data.EndTime = 0;
    // The timer was hidden by the finished countdown just above and this record brings no new end,
    // so finding it active means that UpdateState turned it back on.
    bar.UpdateState(data);
    EXPECT_TRUE(Active(root, "Timer"));
}

TEST_F(HudConesAndBottomTest, TheConesBarReportsClicksOfBothButtonsAndItsEmitterTarget) {
    ConesProgressbar& bar = MakeBar();
    int opened = 0;
    auto subscription =
        bar.OpenRewardsProgressStream().Subscribe([&](const platform::reactive::Unit&) { ++opened; });
    ASSERT_TRUE(bar.Button()->Button()->Press());
    // No UpdateState has run in this test, so the button that an inactive event would reveal is
    // switched on by hand before it is pressed.
    bar.TimerEndButton()->Owner().SetActive(true);
    ASSERT_TRUE(bar.TimerEndButton()->Press());
    EXPECT_EQ(opened, 2);
    // The callback holds the local counter by reference while the bar lives on the fixture's
    // canvas, beyond the end of this function, so the subscription is ended explicitly.
    subscription.Dispose();

    GameObject* target = bar.Owner().FindChild("EmitterTarget");
    target->GetTransform().SetPosition({5.0f, 6.0f, 0.0f});
    const platform::world::Camera camera;
    const platform::ui::Canvas canvas;
    // With a default camera and canvas the world position comes through unchanged, so 5 and 6 are
    // expected again as screen coordinates.
    bar.UpdateEmitterTargetWorldPosition(camera, canvas);
    EXPECT_EQ(bar.EmitterTargetScreenPosition().x, 5.0f);
    EXPECT_EQ(bar.EmitterTargetScreenPosition().y, 6.0f);

    auto& availability = ConesAvailabilityElement::Build(*canvas_, "Availability");
    for (const bool cones : {true, false}) {
        availability.SetDisplayCones(cones);
        EXPECT_EQ(Active(availability.Owner(), "Cones"), cones);
        EXPECT_EQ(Active(availability.Owner(), "NoCones"), !cones);
    }
}

TEST_F(HudConesAndBottomTest, ABottomButtonTakesOverItsEmitterTargetOnlyWhenTheRecordHasOne) {
    auto& shop = BottomHudButton::Build(*canvas_, "Shop");
    auto target = std::make_shared<common::ProxyTarget>();
    GameObject& elsewhere = canvas_->CreateChild("Elsewhere");
    // The proxy starts out pointing at an unrelated object, which makes it visible whether a
    // record replaced the target. The first record below carries no emitter and must leave it
    // alone.
    target->SetEmitterTargetTransform(&elsewhere);

    BottomHudButton::ViewData data;
    data.IsUnlocked = true;
    data.IsSelected = true;
    data.Clicked = Clicked();
    data.Marker = Marker::ViewData(true, MarkerColor::Green, MarkerIcon::Exclamation);
    shop.SetValue(data);
    EXPECT_EQ(target->EmitterTargetTransform(), &elsewhere);
    EXPECT_TRUE(Active(shop.Owner(), "SelectedBackground"));
    EXPECT_TRUE(Active(shop.Owner(), "Marker"));
    EXPECT_TRUE(Active(shop.Owner(), "Unlocked"));
    ASSERT_TRUE(shop.Button()->Press());
    EXPECT_EQ(clicks_, 1);

    data.Emitter = target;
    data.IsSelected = false;
    data.Marker = std::nullopt;
    shop.SetValue(data);
    // The proxy is pointed at the selected background even though the same record deselects the
    // button and hides that object, so a target may be inactive.
    EXPECT_EQ(target->EmitterTargetTransform(), shop.Owner().FindChild("SelectedBackground"));
    EXPECT_FALSE(Active(shop.Owner(), "SelectedBackground"));
    EXPECT_FALSE(Active(shop.Owner(), "Marker"));
}

TEST_F(HudConesAndBottomTest, TheEventAndBackToFieldButtonsShowTheirRecords) {
    auto& event = EventHudButton::Build(*canvas_, "Event");
    auto target = std::make_shared<common::ProxyTarget>();
    EventHudButton::ViewData data;
    data.IsUnlocked = true;
    data.IconSpriteName = "event_button_resource_icon";
    data.Label = {true, "Event", std::nullopt};
    data.Emitter = target;
    data.Clicked = Clicked();
    event.SetValue(data);
    EXPECT_EQ(SpriteAt(event.Owner(), "Unlocked/Icon"), "event_button_resource_icon");
    EXPECT_EQ(Shown(event.Owner(), "Label/Root/Text"), "Event");
    EXPECT_EQ(target->EmitterTargetTransform(), event.Owner().FindChild("SelectedBackground"));
    ASSERT_TRUE(event.Button()->Press());
    EXPECT_EQ(clicks_, 1);

    auto& back = BackToGameFieldButton::Build(*canvas_, "BackToGame");
    back.SetValue({true, Clicked(), {true, "HudLevel", tobrins::common::LocaleArguments{8}}});
    EXPECT_TRUE(back.Owner().ActiveSelf());
    EXPECT_EQ(SpriteAt(back.Owner(), "Icon"), "go_to_level_button_bg");
    EXPECT_EQ(Shown(back.Owner(), "Label/Root/Text"), "Level 8");
    // Only the first flag differs from the record before. It switches the whole button object off,
    // whatever the label's own flag says.
    back.SetValue({false, Clicked(), {true, "HudLevel", tobrins::common::LocaleArguments{8}}});
    EXPECT_FALSE(back.Owner().ActiveSelf());
}

TEST_F(HudConesAndBottomTest, TheBuyWorkerButtonShowsItsStateAgainstTheLimit) {
    // One row holds the inputs and the complete expected look of the button. In price, a '%' marks
    // where the formatted amount goes, so that the table does not repeat the number format.
    struct Case {
        const char* name;
        bool canBuy;
        int current;
        int max;
        bool inEvent;
        const char* level;
        const char* price;
        const char* limit;
        bool limitRed;
        float limitAlpha;
        float buttonAlpha;
        const char* background;
    };
    // The last two rows separate being unable to buy from being at the limit. At 3 of 10 the price
    // stays, greyed, and the limit text fades to 0.6; at 10 of 10 the price gives way to MAX and
    // the limit turns red at full alpha. The button itself fades to 0.6 in both.
    const Case cases[] = {
        {"active", true, 3, 10, false, "Lv. 4", "% coins", "3/10", false, 1.0f, 1.0f, "bg.active"},
        {"active in an event", true, 3, 10, true, "Lv. 4", "% event coins", "3/10", false, 1.0f, 1.0f,
         "bg.active"},
        {"disabled below the limit", false, 3, 10, false, "<grey>Lv. 4</grey>", "<grey>% coins</grey>",
         "<grey>3/10</grey>", false, 0.6f, 0.6f, "bg.disabled"},
        {"disabled at the limit", false, 10, 10, false, "<grey>Lv. 4</grey>", "<grey>MAX</grey>",
         "<grey>10/10</grey>", true, 1.0f, 0.6f, "bg.disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every row, so the row after the event one returns to the main event. The id
        // decides whether the price is worded in coins or in event coins.
        tobrins::common::CurrentEvent::SetId(
            c.inEvent ? "Desert" : std::string(tobrins::common::CurrentEvent::MainEventId));
        auto& buy = BuyWorkerHudButton::Build(*canvas_, "Buy");
        buy.ActiveBackground = Sprite("bg.active");
        buy.DisabledBackground = Sprite("bg.disabled");
        BuyWorkerHudButton::BuyWorkerButtonData data;
        data.CanBuyWorker = c.canBuy;
        data.Clicked = Clicked();
        data.BuyWorkerPrice = 1500;
        data.WorkerLevel = 4;
        data.WorkerLevelProgress = 0.5f;
        data.CurrentWorkersCount = c.current;
        data.MaxWorkerCount = c.max;
        data.IsVisible = true;
        buy.SetViewData(data);

        const GameObject& root = buy.Owner();
        EXPECT_EQ(buy.CanBuyWorker(), c.canBuy);
        EXPECT_EQ(Shown(root, "Level"), c.level);
        std::string price = c.price;
        // The row at the limit has no placeholder because it expects MAX, so its text is compared
        // as it stands.
        if (const auto at = price.find('%'); at != std::string::npos) {
            price.replace(at, 1, tobrins::common::BigIntExtensions::ToReadable(1500));
        }
        EXPECT_EQ(Shown(root, "Gold"), price);
        EXPECT_EQ(Shown(root, "WorkersLimit"), c.limit);
        const platform::ui::Color red{1.0f, 0.0f, 0.0f, 1.0f};
        EXPECT_EQ(buy.WorkersLimitText()->GetColor() == red, c.limitRed);
        EXPECT_FLOAT_EQ(buy.WorkersLimitCanvasGroup()->Alpha(), c.limitAlpha);
        EXPECT_FLOAT_EQ(buy.CanvasGroup()->Alpha(), c.buttonAlpha);
        EXPECT_EQ(buy.ButtonBackground()->SpriteKey(), c.background);
        EXPECT_EQ(Active(root, "Active"), c.canBuy);
        EXPECT_EQ(Active(root, "LevelProgressBackground"), c.canBuy);
        EXPECT_EQ(Active(root, "NotActive"), !c.canBuy);
        EXPECT_FLOAT_EQ(buy.LevelProgress()->FillAmount(), 0.5f);
        // The next row builds another button under the same name on the same canvas, so this one
        // is removed first.
        platform::engine::Destroy(buy.Owner());
    }
}

TEST_F(HudConesAndBottomTest, TheBottomWindowSwitchesToGoBackAndFlashesReceivedJettons) {
    BottomHudComponentWindow::Build(canvas_->CreateChild("Bottom"));
    auto& window = *canvas_->FindChild("Bottom")->GetComponent<BottomHudComponentWindow>();
    // The parts have different types, so they are compared as untyped pointers; this checks only
    // that each one exists, not what it shows.
    for (auto* part : std::vector<const void*>{window.GoBack(), window.Shop(), window.Cards(), window.Buy(),
                                               window.BackToGame(), window.MagicLevel(), window.Event(),
                                               window.ExitEvent(), window.Hearts()}) {
        EXPECT_NE(part, nullptr);
    }

    window.SetIsGoBackButtonVisible(true);
    EXPECT_TRUE(Active(window.Owner(), "BackButtonPanel"));
    EXPECT_FALSE(Active(window.Owner(), "StandardButtons"));
    window.SetIsGoBackButtonVisible(false);
    EXPECT_FALSE(Active(window.Owner(), "BackButtonPanel"));
    EXPECT_TRUE(Active(window.Owner(), "StandardButtons"));

    window.OnEventJettonsReceived(1500);
    EXPECT_EQ(window.EventJetonsText()->GetText(),
              "+" + tobrins::common::BigIntExtensions::ToReadable(1500) + "<sprite name=eventJetton>");
    ASSERT_NE(window.EventJetonsAnimator(), nullptr);
    // The animator is stepped once before its state is read, so the check sees the state entered
    // after the jettons arrived.
    window.EventJetonsAnimator()->Update(0.1f);
    EXPECT_EQ(window.EventJetonsAnimator()->GetCurrentAnimatorStateInfo(0).name, "GetJettons");
}

TEST_F(HudConesAndBottomTest, TheMiddleWindowHoldsItsParts) {
    MiddleHudComponentWindow::Build(canvas_->CreateChild("Middle"));
    auto& window = *canvas_->FindChild("Middle")->GetComponent<MiddleHudComponentWindow>();
    EXPECT_NE(window.CurrentLevel(), nullptr);
    EXPECT_NE(window.AlternativeCurrentLevel(), nullptr);
    // A fatal check, because the next line dereferences the pointer. The notificator must exist
    // but stay inactive right after the build.
    ASSERT_NE(window.SurpriseNotificator(), nullptr);
    EXPECT_FALSE(window.SurpriseNotificator()->IsActive());
    EXPECT_NE(window.ConesProgressbar(), nullptr);
    EXPECT_NE(window.ConesAvailability(), nullptr);
    EXPECT_NE(window.Settings(), nullptr);
    EXPECT_NE(window.SidebarsObject(), nullptr);
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
