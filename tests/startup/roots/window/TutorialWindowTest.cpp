// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): a new player in a
// real window meets the pack's first tutorial. The hand points at the buy button in a darkened
// screen, nothing else can be touched, and a click on the button moves on to the merge lesson; at
// each of the sizes players have, the lesson's hand, bubble and overlay lie inside the window.
#include <string>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Button.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "tutorial/view/BlackHoleMultiple.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialView.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::startup {
namespace {

constexpr const char* Lesson = "Tutorial 1 Buy And Merge";

using platform::device::ScreenSize;

class TutorialWindowTest : public test_support::GameWindowFixture,
                           public ::testing::WithParamInterface<ScreenSize> {
protected:
    TutorialWindowTest() : GameWindowFixture(GetParam().width, GetParam().height) {}

    tutorial::TutorialService& Tutorial() const { return Game()->Field().TutorialService(); }
    platform::json::Value Dump() {
        return test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json");
    }
    std::string Screen(const std::string& name) const {
        return name + "-" + test_support::ScreenName(GetParam());
    }
};

TEST_P(TutorialWindowTest, ANewPlayerIsLedToTheBuyButtonAndOnToTheFirstMerge) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    ASSERT_EQ(window->PixelWidth(), GetParam().width) << "the display holds the window at its size";
    withPackTutorial_ = true;
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The main game's lessons by priority: the buy and merge lesson first, before the live event's.
    ASSERT_FALSE(Tutorial().Sequences().empty());
    const tutorial::TutorialSequence& lesson = *Tutorial().Sequences().front();
    ASSERT_EQ(lesson.Name(), Lesson);
    ASSERT_TRUE(RunUntil([&lesson] { return lesson.IsRunning(); }));
    RunFrames(10);

    tutorial::BlackHoleMultiple* overlay = root_->Interface().TutorialView().BlackHoleMultiple();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown()) << "the screen is darkened but for the button";
    tutorial::TutorialProviderPool& pool = Game()->Tutorial().TutorialProviderPool();
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U) << "a hand points at the buy button";
    EXPECT_EQ(pool.BubblePool()->CountActive(), 1U);
    SaveScreen(Screen("tutorial-buy"));
    {
        SCOPED_TRACE("the buy lesson");
        test_support::ExpectInside(Dump(), GetParam());
    }

    ui::window::WindowController& windows = Game()->Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    // The shop's button is in reach of the finger, but the step lets only the buy button be pressed.
    ASSERT_NE(bottom->Shop(), nullptr);
    ASSERT_NE(bottom->Shop()->Button(), nullptr);
    Click(*bottom->Shop()->Button());
    RunFrames(30);
    ui::window::shop::ShopWindowProvider* shop = nullptr;
    EXPECT_FALSE(windows.TryGetOpenedWindowOfType(shop)) << "the shop does not open during the lesson";
    EXPECT_EQ(Tutorial().GetTutorialGroupCurrentStepCount(Lesson), 1);

    ui::window::gamehud::BuyWorkerHudButton* buy = bottom->Buy();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->Button(), nullptr);
    Click(*buy->Button());
    ASSERT_TRUE(RunUntil([this] { return Tutorial().GetTutorialGroupCurrentStepCount(Lesson) == 2; }, 120))
        << "the click on the buy button passes the step";
    RunFrames(10);
    EXPECT_TRUE(lesson.IsRunning()) << "the merge lesson waits for the player's drag";
    EXPECT_FALSE(overlay->IsShown()) << "the field is open for the drag";
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U) << "the hand now drags between two tobrins";
    SaveScreen(Screen("tutorial-merge"));
    SCOPED_TRACE("the merge lesson");
    test_support::ExpectInside(Dump(), GetParam());
}

// In the live event's mode its welcome speaks in a bubble that lies inside the window, and a click
// anywhere goes on to its second phrase.
TEST_P(TutorialWindowTest, TheLiveEventsWelcomeBubbleShowsInsideTheWindow) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    platform::input::TouchInput touches(pointer);
    platform::input::TouchInput::SetCurrent(&touches);
    const std::string welcome = "Tutorial Event Welcome";
    SwitchOffPackSequencesBut(welcome);
    ASSERT_TRUE(StartAtLevelWithNoPopups(2));
    ASSERT_TRUE(EnterTheAvailableEvent());
    ASSERT_TRUE(RunUntil([&] { return Tutorial().GetTutorialGroupCurrentStepCount(welcome) == 1; }));
    RunFrames(70);
    tutorial::TutorialProviderPool& pool = Game()->Tutorial().TutorialProviderPool();
    EXPECT_EQ(pool.BubblePool()->CountActive(), 1U);
    SaveScreen(Screen("tutorial-event-welcome"));
    {
        SCOPED_TRACE("the event's welcome");
        test_support::ExpectInside(Dump(), GetParam());
    }
    Click(platform::ui::Vector2{static_cast<float>(window->PixelWidth()) * 0.5f,
                                static_cast<float>(window->PixelHeight()) * 0.5f});
    EXPECT_TRUE(RunUntil([&] { return Tutorial().GetTutorialGroupCurrentStepCount(welcome) == 2; }, 120))
        << "the click went on";
}

// A phone's 540 by 960 and 1080 by 1920, the 648 by 1152 window of a 720 by 1280 screen and the
// 546 by 972 one of a 1080p display.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialWindowTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{648, 1152},
                                           ScreenSize{1080, 1920}, ScreenSize{546, 972}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test_support::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
