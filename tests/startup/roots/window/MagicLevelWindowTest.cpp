// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): once the magic level
// is open to the player, the HUD's magic-level button opens the magic-level window; with the points
// for the next level its level-up button raises the level once and shows the level-up popup.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/magiclevel/UpgradeMagicLevelProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/magiclevel/MagicLevelProvider.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MechanicsData.h"

namespace tobrins::startup {
namespace {

// Walks one path through the real interface: HUD button, magic-level window, level-up button,
// popup, close button. Records are set directly to reach the starting state, and from then on the
// steps are made with clicks. Each click's effect is polled for with a limit, since windows and
// popups need not appear in the frame of the click. The same level record is read before and after
// the popup to show that it rose by one.
class MagicLevelWindowTest : public test_support::GameWindowFixture {
protected:
    MagicLevelWindowTest() : GameWindowFixture(720, 1280) {}

    // Waits combine this with their own condition, so that the next click is not sent while the
    // interface blocks input.
    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }
};

TEST_F(MagicLevelWindowTest, TheHudButtonOpensTheWindowAndItsLevelUpRaisesTheLevelOnce) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The saved level has to be written before Boot, so that the game starts from it.
    Write("Main/persistent.json", R"({"Level":2})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    RecordsModule& records = game.Parent().Records();
    // The lock is lifted in the live record after the boot, and the HUD button is then given time
    // to follow it.
    records.IMechanicsDataProvider().MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(false);
    userdata::MagicLevelResource& magic = records.IMagicLevelResourceProvider().MagicLevelResource();
    // Starting from level 1 gives the later checks for level 2 their meaning.
    magic.Level = 1;
    magic.ResetWithRedraw(platform::numeric::BigInteger(1000000));

    ui::popup::PopupController& popups = game.Popups().PopupController();
    // Popups opened at the start would otherwise stand over the HUD button. Closing them is waited
    // for before going on.
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));
    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom));
    ui::window::gamehud::BottomHudButton* button = bottom->MagicLevel();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return button->IsUnlocked() && InputFree(); }, 240))
        << "the HUD's magic-level button opens with the mechanic";
    Click(*button->Button());
    ui::window::magiclevel::MagicLevelWindowProvider* shown = nullptr;
    // The lookup fills the pointer and comes first, so input is only asked about once the window
    // is open.
    ASSERT_TRUE(RunUntil([&] { return windows.TryGetOpenedWindowOfType(shown) && InputFree(); }, 240))
        << "the button opens the magic-level window";
    RunFrames(20);
    SaveScreen("magic-level-window");

    ui::window::magiclevel::MagicLevelProvider* panel = shown->MagicLevel();
    ASSERT_NE(panel, nullptr);
    platform::ui::Button* levelUp = panel->MagicLevelUpButton();
    ASSERT_NE(levelUp, nullptr);
    // An active button is the sign that the points suffice, and it must hold before the click.
    ASSERT_TRUE(levelUp->Owner().ActiveInHierarchy()) << "the points reach level 2";
    Click(*levelUp);
    ASSERT_TRUE(RunUntil([&] { return magic.GetLevel() == 2; }, 120)) << "the tap raises the level";
    ui::popup::magiclevel::UpgradeMagicLevelProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup) && InputFree(); }, 240))
        << "the level-up popup announces the level";
    SaveScreen("magic-level-up-popup");
    // The level is read again after the wait for the popup, so a second raise in the meantime, to
    // 3, would be caught.
    EXPECT_EQ(magic.GetLevel(), 2) << "one tap, one level";
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups, this] { return !popups.IsAnyPopupOpen() && InputFree(); }, 240));
    // The window is looked up afresh, which also proves that closing the popups left it open.
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(shown));
    ASSERT_NE(shown->HeaderCloseButton(), nullptr);
    Click(*shown->HeaderCloseButton());
    // The wait asks by type and leaves the old pointer alone, since the window behind it may be
    // gone once closed.
    ASSERT_TRUE(RunUntil(
        [&] { return !windows.IsWindowOpenedOfType<ui::window::magiclevel::MagicLevelWindowProvider>(); },
        240));
}

}  // namespace
}  // namespace tobrins::startup
