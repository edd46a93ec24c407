// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the game in real
// windows of the sizes players have, its text measured by the real fonts, shows the HUD and the
// settings popup the HUD's button opens inside the window, as the interface dump sees them.
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "startup/roots/UiDumpChecks.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"

namespace tobrins::startup {
namespace {

using platform::device::ScreenSize;

class WindowFitTest : public test_support::GameWindowFixture,
                      public ::testing::WithParamInterface<ScreenSize> {
protected:
    WindowFitTest() : GameWindowFixture(GetParam().width, GetParam().height) {}

    platform::json::Value Dump() {
        return test_support::DumpNow(*scenes, device_.Screen(), save_.Path() / "ui-dump.json");
    }
};

TEST_P(WindowFitTest, TheHudAndTheSettingsPopupShowInsideTheWindow) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    ASSERT_EQ(window->PixelWidth(), GetParam().width) << "the display holds the window at its size";
    ASSERT_EQ(window->PixelHeight(), GetParam().height);
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 600));
    {
        SCOPED_TRACE("the HUD");
        test_support::ExpectInside(Dump(), GetParam());
    }

    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(middle));
    ASSERT_NE(middle->Settings(), nullptr);
    Click(*middle->Settings());
    ui::popup::settings::SettingsPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 120))
        << "the settings button opens the settings popup";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));
    RunFrames(40);
    SCOPED_TRACE("the settings popup");
    test_support::ExpectInside(Dump(), GetParam());
}

// A phone's 540 by 960 and 1080 by 1920, the 648 by 1152 window of a 720 by 1280 screen and the
// 546 by 972 one of a 1080p display.
INSTANTIATE_TEST_SUITE_P(Windows, WindowFitTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{648, 1152},
                                           ScreenSize{1080, 1920}, ScreenSize{546, 972}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return test_support::ScreenName(info.param);
                         });

}  // namespace
}  // namespace tobrins::startup
