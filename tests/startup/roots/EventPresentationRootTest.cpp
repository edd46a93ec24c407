/*
 * Boots the game from a prepared save and follows one press of the HUD's event button through to
 * the window it opens. Input is pressed only once the UI blocker has lifted, since the press
 * itself is asserted. The window's content, the log and the list of open windows are then checked
 * in turn, all in the same running session.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/UILocale.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/InterfaceModule.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRemainingTimeView.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/EventHudButton.h"

namespace tobrins::startup {
namespace {

class EventPresentationRootTest : public test_support::RootsFixture {};

// The game on the default pack, past the event button's unlock level: the HUD's event button opens
// the presentation window of the pack's event, drawn from the calendar and the event's config.
TEST_F(EventPresentationRootTest, TheHudsEventButtonOpensThePresentationWindowOfThePacksEvent) {
    // Written before Boot so that the level is already in the save when the game starts.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    ui::window::gamehud::EventHudButton* event = bottom->Event();
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->Button(), nullptr);
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));

    ASSERT_TRUE(event->Button()->Press());
    ASSERT_TRUE(RunUntil(
        [&windows] { return windows.IsWindowOpenedOfType<ui::window::events::EventPresentationWindow>(); },
        120));
    RunFrames(30);
    ui::window::events::EventPresentationWindow* window = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(window));
    ASSERT_NE(window->Controller(), nullptr);
    EXPECT_EQ(window->Description()->TokenValue(), "event_tooltip_Desert");
    // Exactly one of the two may be active: both shown or both hidden makes the flags equal and
    // fails.
    EXPECT_NE(window->PlayButton()->Owner().ActiveSelf(), window->InactiveButton()->ActiveSelf());
    std::string errors;
    // The texts are joined into one string, so a single failure prints every message at Error
    // level or above.
    for (const platform::log::LogMessage& message : log_.Messages()) {
        if (message.level >= platform::log::LogLevel::Error) {
            errors += message.text + "\n";
        }
    }
    EXPECT_TRUE(errors.empty()) << errors;

    // A second press while it is open opens no second one.
    event->Button()->Press();
    // The second press's result is ignored, because whether it is accepted does not matter. These
    // frames give a wrongly opened window time to appear.
    RunFrames(30);
    const auto open = windows.OpenWindows();
    // One is exact: 2 would be a duplicate, 0 would mean the second press closed the window.
    EXPECT_EQ(std::count(open.begin(), open.end(),
                         std::string(ui::window::events::EventPresentationWindow::ViewType)),
              1);
}

}  // namespace
}  // namespace tobrins::startup
