/*
 * Drives the HUD buttons the way the game would: a test builds a widget under the fixture's
 * canvas, hands it a record through SetValue, and reads back the child nodes, sprites and texts.
 * Presses come back through observers bound to the fixture's click counters, so a test can tell a
 * click from a locked press. The clock and the touch state reach the widgets through static hooks,
 * which outlive a single test and are therefore cleared when the fixture is destroyed. Several
 * tests send records one after another to the same widget, and there the order matters because
 * what a record leaves out stays as it was.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OfferwallType.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "field/view/MarkersContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/input/PointerDevice.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/WidgetsFixture.h"
#include "ui/promotions/PromotionTimeView.h"
#include "ui/window/TimeView.h"
#include "ui/window/gamehud/AdventureHudButton.h"
#include "ui/window/gamehud/DelayedRewardsHudButton.h"
#include "ui/window/gamehud/DoubleIncomeHudButton.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/HudButtonLabel.h"
#include "ui/window/gamehud/HudButtonLockable.h"
#include "ui/window/gamehud/HudTouchTracker.h"
#include "ui/window/gamehud/OfferwallIconHudView.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "ui/window/gamehud/SidebarButtonSimple.h"
#include "ui/window/gamehud/WheelHudButton.h"

namespace tobrins::ui::window::gamehud {
namespace {

using field::view::Marker;
using field::view::MarkerColor;
using field::view::MarkerIcon;
using platform::engine::GameObject;

// Counts what a button reports.
struct HudClicks {
    int clicks = 0;
    std::vector<GameObject*> lockNodes;

    UnitObserver Clicked() {
        // Both observers capture this as a raw pointer, so a HudClicks must stay at its address
        // for as long as a button can still report to it.
        return UnitObserver::FromFunction([this](const platform::reactive::Unit&) { ++clicks; });
    }
    NodeObserver LockClicked() {
        return NodeObserver::FromFunction([this](GameObject* const& node) { lockNodes.push_back(node); });
    }
};

class HudButtonsTest : public testsupport::WidgetsTest {
protected:
    HudButtonsTest() {
        // WheelLabel and Other put different words before {0}, so the shown text reveals both
        // which key and which argument a label is using.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "WheelLabel;Spin {0}\n"
            "Other;Other {0}\n"
            "SimpleDays;d\n"
            "SimpleHours;h\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n",
            "en");
        // The source reads now_ on each call instead of copying it, so the time stands still
        // during a test and end times can be written as offsets from now_.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    ~HudButtonsTest() override {
        // The clock lambda holds this fixture's address, and the hook is static: left in place, it
        // would read a destroyed object in the next test. A touch source left behind would
        // likewise make later presses depend on an earlier test's fingers.
        tobrins::common::ServerTime::SetCurrentUtcSource({});
        HudButtonBase::SetTouchSource({});
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails; the
    // calling test carries on with its next line.
    static void Press(HudButtonBase& button) { ASSERT_TRUE(button.Button()->Press()); }

    static Marker::ViewData VisibleBadge() { return {true, MarkerColor::Red, MarkerIcon::Exclamation}; }
    // A badge counts as shown only if the container has an active marker and that marker's object
    // is itself active. The button must have a Markers child with a MarkersContainer, as neither
    // lookup is checked.
    static bool BadgeShown(const GameObject& button) {
        const auto* markers = button.FindChild("Markers")->GetComponent<field::view::MarkersContainer>();
        const Marker* active = markers->ActiveMarker();
        return active != nullptr && active->Owner().ActiveSelf();
    }

    // In seconds: now_ + 3 * 3600 is expected to read as three hours.
    std::int64_t now_ = 1'800'000'000;
    HudClicks clicks_;
};

TEST_F(HudButtonsTest, AClickGoesToTheRecordsReceiverUnlessTheFirstOfTwoTouchesWasLifted) {
    auto& button = SidebarButtonSimple::Build(*canvas_, "Mail");
    // Without a receiver a click goes nowhere.
    Press(button);
    button.SetValue({clicks_.Clicked(), std::nullopt, true, {}});

    struct Case {
        int touches;
        bool firstEnded;
        int expectedClicks;
    };
    // A press is dropped only when at least two touches are counted and the first has ended. So
    // {1, true} still clicks, being an ordinary single tap, {2, false} clicks because the first
    // finger is still down, and {3, true} is dropped just like {2, true}.
    const Case cases[] = {{0, false, 1}, {1, true, 1}, {1, false, 1},
                          {2, false, 1}, {2, true, 0}, {3, true, 0}};
    for (const Case& c : cases) {
        clicks_.clicks = 0;
        // The row is captured by value because the source stays installed after the loop
        // iteration, when a reference to c would dangle.
        HudButtonBase::SetTouchSource([c] { return HudTouches{c.touches, c.firstEnded}; });
        Press(button);
        EXPECT_EQ(clicks_.clicks, c.expectedClicks) << c.touches << " touches, first ended " << c.firstEnded;
    }
}

TEST_F(HudButtonsTest, TheTouchTrackerDropsTheLiftOfTheFirstOfTwoFingersOnly) {
    // The tracker receives this local by address. Its object is destroyed at the end of the test,
    // before the device goes out of scope.
    platform::input::PointerDevice device;
    auto& tracker = canvas_->CreateChild("Touches").AddComponent<HudTouchTracker>();
    // No touch source is set by hand in this test, so the presses below depend on what the tracker
    // itself passes on to the buttons.
    tracker.ListenTo(&device);
    auto& button = SidebarButtonSimple::Build(*canvas_, "Mail");
    button.SetValue({clicks_.Clicked(), std::nullopt, true, {}});

    // One finger: its lift clicks.
    device.Down({10.0f, 10.0f}, 0);
    device.Up({10.0f, 10.0f}, 0);
    Press(button);
    EXPECT_EQ(clicks_.clicks, 1);
    RunFrames(1);

    // Two fingers, the first lifted: no click in that frame.
    device.Down({10.0f, 10.0f}, 0);
    device.Down({50.0f, 50.0f}, 1);
    device.Up({10.0f, 10.0f}, 0);
    // One of the two fingers is already up, yet both still count until the frame has run. That is
    // why the press has to come between Up and RunFrames.
    EXPECT_EQ(tracker.Touches().Count, 2);
    EXPECT_TRUE(tracker.Touches().FirstEnded);
    Press(button);
    EXPECT_EQ(clicks_.clicks, 1);
    // Running the frame forgets the lifted finger. If the count of two and the ended first touch
    // lingered, the next press would be dropped as well.
    RunFrames(1);

    // The second finger, now the only one, clicks when lifted; so does a second finger lifted
    // while the first still touches.
    device.Up({50.0f, 50.0f}, 1);
    Press(button);
    EXPECT_EQ(clicks_.clicks, 2);
    RunFrames(1);
    device.Down({10.0f, 10.0f}, 0);
    device.Down({50.0f, 50.0f}, 1);
    device.Up({50.0f, 50.0f}, 1);
    Press(button);
    EXPECT_EQ(clicks_.clicks, 3);

    // Gone with its object: the buttons count a single touch again.
    device.Up({10.0f, 10.0f}, 0);
    RunFrames(1);
    device.Down({10.0f, 10.0f}, 0);
    device.Down({50.0f, 50.0f}, 1);
    device.Up({10.0f, 10.0f}, 0);
    // The tracker reference belongs to the destroyed object, so nothing below may use it.
    platform::engine::Destroy(tracker.Owner());
    RunFrames(1);
    Press(button);
    EXPECT_EQ(clicks_.clicks, 4);
}

TEST_F(HudButtonsTest, ALockedButtonReportsItsBalloonNodeInsteadOfTheClick) {
    auto& wheel = WheelHudButton::Build(*canvas_, "Wheel");
    WheelHudButton::ViewData data;
    data.Clicked = clicks_.Clicked();
    data.LockClicked = clicks_.LockClicked();
    data.IsUnlocked = false;
    wheel.SetValue(data);
    EXPECT_FALSE(Active(wheel.Owner(), "Unlocked"));
    EXPECT_TRUE(Active(wheel.Owner(), "Locked"));

    Press(wheel);
    EXPECT_EQ(clicks_.clicks, 0);
    // An assertion rather than an expectation, since the next line indexes the first element.
    ASSERT_EQ(clicks_.lockNodes.size(), 1u);
    EXPECT_EQ(clicks_.lockNodes[0], wheel.Owner().FindChild("Balloon"));

    data.IsUnlocked = true;
    wheel.SetValue(data);
    EXPECT_TRUE(Active(wheel.Owner(), "Unlocked"));
    EXPECT_FALSE(Active(wheel.Owner(), "Locked"));
    Press(wheel);
    EXPECT_EQ(clicks_.clicks, 1);
    // The count is still one from the locked press: an unlocked press reports the click alone, not
    // both.
    EXPECT_EQ(clicks_.lockNodes.size(), 1u);
}

TEST_F(HudButtonsTest, ALabelKeepsItsKeyAndParametersWhenARecordLeavesThemOut) {
    auto& label = HudButtonLabel::Build(*canvas_, "Label");
    struct Step {
        HudButtonLabel::ViewData data;
        bool rootActive;
        const char* shown;
    };
    // The rows run in order on one label, each building on the last. The third brings the key
    // Other but no arguments, so the 2 from the row before fills {0} and gives "Other 2". The last
    // hides Root, yet its text can still be read and is unchanged.
    const Step steps[] = {
        {{true, "WheelLabel", tobrins::common::LocaleArguments{1}}, true, "Spin 1"},
        {{true, "", tobrins::common::LocaleArguments{2}}, true, "Spin 2"},
        {{true, "Other", std::nullopt}, true, "Other 2"},
        {{false, "", std::nullopt}, false, "Other 2"},
    };
    for (const Step& step : steps) {
        label.SetValue(step.data);
        EXPECT_EQ(Active(label.Owner(), "Root"), step.rootActive);
        EXPECT_EQ(Shown(label.Owner(), "Root/Text"), step.shown);
    }
}

TEST_F(HudButtonsTest, APromotionButtonShowsItsOfferAndKeepsItsIconForAnEmptyName) {
    auto& button = SidebarButton::Build(*canvas_, "Promotion");
    // Three hours is 10800 seconds, beyond the 7200 at which the alarm colour starts, so the first
    // record gets the standard colour.
    SidebarButton::ViewData data{clicks_.Clicked(), "offer_icon", now_ + 3 * 3600, VisibleBadge(),
                                 std::string("offer-1")};
    button.SetValue(data);
    EXPECT_EQ(SpriteAt(button.Owner(), "Icon"), "offer_icon");
    EXPECT_TRUE(BadgeShown(button.Owner()));
    EXPECT_EQ(Shown(button.Owner(), "Timer/TimerRoot/Text"), " 3h 00s");
    // any_cast throws unless the stored type matches exactly, so this also checks that the button
    // hands out a HudAutoTestData and not a bare string.
    EXPECT_EQ(std::any_cast<HudAutoTestData>(button.AutoTestData()), HudAutoTestData(std::string("offer-1")));
    // Fetched once and read again after the next record, which relies on the button keeping the
    // same Text component.
    auto* text = button.Owner().FindChild("Timer/TimerRoot/Text")->GetComponent<platform::ui::Text>();
    EXPECT_EQ(text->GetColor(), button.Timer()->StandardColor);

    // The last two hours in the alarm colour; at the end the timer hides.
    data.IconSpriteName = "";
    // Exactly on the limit: 7200 seconds left already counts as alarm time.
    data.EndTime = now_ + 7200;
    data.Marker = std::nullopt;
    button.SetValue(data);
    EXPECT_EQ(SpriteAt(button.Owner(), "Icon"), "offer_icon");
    EXPECT_FALSE(BadgeShown(button.Owner()));
    EXPECT_EQ(text->GetColor(), button.Timer()->AlarmColor);
    data.EndTime = now_;
    button.SetValue(data);
    EXPECT_FALSE(Active(button.Owner(), "Timer/TimerRoot"));

    // The offer's time has run out and its timer is hidden, but the button still passes on the
    // click.
    Press(button);
    EXPECT_EQ(clicks_.clicks, 1);
}

TEST_F(HudButtonsTest, ASimpleButtonTakesItsInteractabilityAndTheAdventureGlowFollowsTheBadge) {
    auto& adventure = AdventureHudButton::Build(*canvas_, "Adventure");
    struct Case {
        std::optional<Marker::ViewData> marker;
        bool interactable;
        bool glow;
    };
    // The middle row has a marker that is present but not visible, which must look the same as no
    // marker at all. It is also interactable, which shows that the glow does not follow
    // interactability.
    const Case cases[] = {
        {VisibleBadge(), true, true},
        {Marker::ViewData(false, MarkerColor::Red), true, false},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        adventure.SetValue({clicks_.Clicked(), c.marker, c.interactable, config::UIButtons::Adventure});
        EXPECT_EQ(Active(adventure.Owner(), "Effect"), c.glow);
        EXPECT_EQ(adventure.Button()->Interactable(), c.interactable);
        EXPECT_EQ(BadgeShown(adventure.Owner()), c.glow);
    }
}

TEST_F(HudButtonsTest, TheDoubleIncomeButtonNeverShowsItsActiveLookToAPlayerWithoutAds) {
    auto& button = DoubleIncomeHudButton::Build(*canvas_, "DoubleIncome");
    struct Case {
        bool noAds;
        bool active;
        bool noAdsShown;
        bool activeShown;
    };
    // All four combinations of the two flags; the last is the one that matters, where noAds wins
    // over active.
    const Case cases[] = {{false, false, false, false},
                          {false, true, false, true},
                          {true, false, true, false},
                          {true, true, true, false}};
    for (const Case& c : cases) {
        button.SetValue({std::nullopt, clicks_.Clicked(), c.noAds, c.active, 0.25f});
        EXPECT_EQ(Active(button.Owner(), "HasNoAds"), c.noAdsShown);
        EXPECT_EQ(Active(button.Owner(), "DoubleIncomeActive"), c.activeShown);
    }
    // Checked once after the loop because each row passes the same 0.25.
    EXPECT_FLOAT_EQ(button.ProgressBar()->FillAmount(), 0.25f);
}

TEST_F(HudButtonsTest, TheDelayedRewardsButtonShowsItsTimerOnlyWhenAsked) {
    auto& button = DelayedRewardsHudButton::Build(*canvas_, "Delayed");
    button.SetValue({clicks_.Clicked(), "delayed_icon", true, now_ + 90, VisibleBadge(),
                     config::UIButtons::DelayedRewardsPromotion});
    EXPECT_TRUE(Active(button.Owner(), "Timer/TimerRoot"));
    EXPECT_EQ(button.Timer()->SecondsLeft(), 90);
    EXPECT_EQ(SpriteAt(button.Owner(), "Icon"), "delayed_icon");
    // The end time is still 30 seconds ahead, so it is the false flag that hides the timer and not
    // an expired offer.
    button.SetValue(
        {clicks_.Clicked(), "", false, now_ + 30, std::nullopt, config::UIButtons::DelayedRewardsPromotion});
    EXPECT_FALSE(Active(button.Owner(), "Timer/TimerRoot"));
    EXPECT_EQ(SpriteAt(button.Owner(), "Icon"), "delayed_icon");
}

TEST_F(HudButtonsTest, TheOfferwallButtonShowsTheBadgeAndTimerOfItsBonus) {
    auto& button = OfferwallIconHudView::Build(*canvas_, "Offerwall");
    button.SetIcons({{ads::OfferwallType::Basic, "wall_basic"}, {ads::OfferwallType::BonusX3, "wall_x3"}});
    struct Case {
        ads::OfferwallType type;
        bool x3;
        bool fifty;
        const char* icon;
    };
    // Row order matters: the last two kinds have no entry in SetIcons, so they show the wall_basic
    // left by the second row.
    const Case cases[] = {
        {ads::OfferwallType::BonusX3, true, false, "wall_x3"},
        {ads::OfferwallType::Basic, false, false, "wall_basic"},
        // No icon for this kind: the previous one stays.
        {ads::OfferwallType::Bonus50Percent, false, true, "wall_basic"},
        {ads::OfferwallType::NoOfferwall, false, false, "wall_basic"},
    };
    for (const Case& c : cases) {
        OfferwallIconHudView::ViewData data;
        data.Clicked = clicks_.Clicked();
        // Each row gets 600 seconds, so whether the timer appears depends on the type alone: only
        // BonusX3 shows it, and Bonus50Percent has a badge without one.
        data.EndTime = now_ + 600;
        data.Type = c.type;
        button.SetValue(data);
        EXPECT_EQ(Active(button.Owner(), "BonusX3"), c.x3);
        EXPECT_EQ(Active(button.Owner(), "Bonus50"), c.fifty);
        EXPECT_EQ(Active(button.Owner(), "Timer/TimerRoot"), c.x3);
        EXPECT_EQ(SpriteAt(button.Owner(), "Icon"), c.icon);
    }
}

TEST_F(HudButtonsTest, RecordsWithReceiversOfTheSameDestinationCompareEqual) {
    // A receiver that stands for one destination whatever instance carries it.
    class Destination final : public IHudObserver<platform::reactive::Unit> {
    public:
        explicit Destination(int id) : id_(id) {}
        void OnNext(const platform::reactive::Unit&) override {}
        bool Equals(const IHudObserver& other) const override {
            // The pointer form of dynamic_cast yields null for another kind of observer, so the
            // comparison comes out false instead of throwing.
            const auto* same = dynamic_cast<const Destination*>(&other);
            return same != nullptr && same->id_ == id_;
        }

    private:
        int id_;
    };
    // The records a and b hold separately allocated receivers with the same id, so comparing
    // pointers would call them different; they are equal only if the comparison goes through
    // Equals.
    const SidebarButtonSimple::ViewData a{
        UnitObserver(std::make_shared<Destination>(1)), VisibleBadge(), true, {}};
    const SidebarButtonSimple::ViewData b{
        UnitObserver(std::make_shared<Destination>(1)), VisibleBadge(), true, {}};
    const SidebarButtonSimple::ViewData c{
        UnitObserver(std::make_shared<Destination>(2)), VisibleBadge(), true, {}};
    const SidebarButtonSimple::ViewData none{UnitObserver(), VisibleBadge(), true, {}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, none);
    // Two records without a receiver must also match, so the comparison has to cope with an empty
    // observer on both sides, and on one side in the line above.
    EXPECT_EQ(none, none);
}

}  // namespace
}  // namespace tobrins::ui::window::gamehud
