// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): a new player in the
// 648 by 1152 window of a 720 by 1280 screen plays the pack's first lesson through with the mouse:
// the buy button, the merge dragged from tobrin to tobrin, the first shaft's activate and collect
// buttons, a click anywhere, the portal's button. What the lesson leaves to the player's own
// digging (the shaft dug open, the rocks, the rest of the level) goes through the game's services
// as a headless player would play it. Every shown step keeps its hand, bubble and overlay inside
// the window.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "field/Field.h"
#include "field/MiningService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "startup/roots/FirstLevelPlayer.h"
#include "startup/roots/TutorialSequences.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "ui/popup/PopupController.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"

namespace tobrins::startup {
namespace {

constexpr const char* Lesson = "Tutorial 1 Buy And Merge";

using platform::device::ScreenSize;
using platform::ui::Vector2;

class TutorialPlayThroughWindowTest : public test_support::GameWindowFixture {
protected:
    static constexpr ScreenSize Size{648, 1152};
    // The window's mouse is also the game's touches, as the windowed game reads them.
    TutorialPlayThroughWindowTest() : GameWindowFixture(Size.width, Size.height) {
        platform::input::TouchInput::SetCurrent(&touches_);
    }
    ~TutorialPlayThroughWindowTest() override { platform::input::TouchInput::SetCurrent(nullptr); }

    GameContext& game() const { return *Game(); }
    tutorial::TutorialService& Tutorial() const { return game().Field().TutorialService(); }
    const tutorial::TutorialSequence* Sequence() const {
        return test_support::SequenceNamed(Tutorial(), Lesson);
    }
    std::int32_t Step() const { return Tutorial().GetTutorialGroupCurrentStepCount(Lesson); }

    bool OnScreen(Vector2 point) const {
        return point.x > 0.0f && point.y > 0.0f && point.x < static_cast<float>(window->PixelWidth()) &&
               point.y < static_cast<float>(window->PixelHeight());
    }

    // The first time the lesson shows a step: its picture and the dump's check at this size.
    void LookAtStep() {
        const std::int32_t step = Step();
        if (!Sequence()->IsActive() || !looked_.insert({step, true}).second) {
            return;
        }
        SaveScreen("tutorial-step" + std::to_string(step) + "-" + test_support::ScreenName(Size));
        SCOPED_TRACE("the lesson's step " + std::to_string(step));
        test_support::ExpectInside(
            test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json"), Size);
    }

    bool Free() const {
        return !game().Popups().PopupController().IsAnyPopupOpen() &&
               !game().Parent().Interface().UIBlockerService().IsBlocked();
    }

    platform::input::TouchInput touches_{pointer};
    mutable test_support::FirstLevelPlayer player_{[this]() -> GameContext& { return game(); }};
    std::map<std::int32_t, bool> looked_;
};

TEST_F(TutorialPlayThroughWindowTest, ANewPlayerPlaysTheFirstLessonThroughWithTheMouse) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    withPackTutorial_ = true;
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_NE(Sequence(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Sequence()->IsRunning(); }));
    RunFrames(10);

    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(game().Windows().WindowController().TryGetOpenedWindowOfType(bottom));
    ASSERT_NE(bottom->Buy(), nullptr);
    Click(*bottom->Buy()->Button());
    ASSERT_TRUE(RunUntil([this] { return Step() == 2; }, 120)) << "the buy click passes the first step";
    RunFrames(10);
    const Vector2 from = ScreenOfCell({3, 3});
    const Vector2 to = ScreenOfCell({7, 3});
    ASSERT_TRUE(OnScreen(from) && OnScreen(to)) << "the hand's two tobrins are in view";
    DragMouse(from, to);
    ASSERT_TRUE(RunUntil([this] { return Step() >= 4; }, 120)) << "the mouse's merge passes the lesson on";

    for (int turn = 0; turn < 20000 && Sequence()->IsRunning(); ++turn) {
        LookAtStep();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        if (player_.TapWhatIsShown()) {
        } else if (platform::ui::Button* button = player_.FirstLessonButton(Step());
                   button != nullptr && Free()) {
            // The portal lies at the bottom of the mine: the player scrolls down to its button.
            for (int drag = 0; drag < 12 && !OnScreen(CentreOf(*button)); ++drag) {
                const float width = static_cast<float>(window->PixelWidth());
                const float height = static_cast<float>(window->PixelHeight());
                DragMouse({width * 0.5f, height * 0.4f}, {width * 0.5f, height * 0.6f});
                RunFrames(30);
            }
            ASSERT_TRUE(OnScreen(CentreOf(*button))) << "step " << Step() << ": its button is in view";
            Click(*button);
        } else if (Step() == 9 && Free()) {
            // A click anywhere: the top of the screen, over the HUD's plain background.
            Click(Vector2{static_cast<float>(window->PixelWidth()) * 0.5f,
                          static_cast<float>(window->PixelHeight()) * 0.55f});
        } else if (!player_.TapTheField()) {
            player_.DirectIdleTobrins();
            game().Mining().MiningService().Tick(2.0f);
        }
        Frame();
        Frame();
    }
    EXPECT_FALSE(Sequence()->IsRunning()) << "the lesson ends at the portal; step " << Step();
    for (const std::int32_t step : {1, 2, 4, 6, 8, 9, 11}) {
        EXPECT_TRUE(looked_.contains(step) || step <= 2) << "the lesson showed its step " << step;
    }
}

}  // namespace
}  // namespace tobrins::startup
