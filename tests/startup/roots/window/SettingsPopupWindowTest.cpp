// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the HUD's settings
// button opens the settings popup in a real window, and its three switches land in the saved
// record of the sound and vibration switches.
#include <string>

#include <gtest/gtest.h>

#include "platform/json/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {
namespace {

class SettingsPopupWindowTest : public test_support::GameWindowFixture {
protected:
    // Reads the record again on each call. A record that isn't an object or lacks the field gives
    // false whichever value is asked for, so a switch that was never written can't pass as one
    // saved as off.
    bool Saved(const char* field, bool value) const {
        const platform::json::Value saved = ReadJson("audioVibroData.json");
        const platform::json::Value* found = saved.IsObject() ? saved.Find(field) : nullptr;
        return found != nullptr && found->AsBool() == value;
    }
};

TEST_F(SettingsPopupWindowTest, TheHudOpensTheSettingsAndTheSwitchesAreSaved) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(middle));
    ASSERT_NE(middle->Settings(), nullptr);
    // Finding the HUD window isn't enough: input may still be blocked after the start, and the
    // click below has to reach the button.
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 600));

    Click(*middle->Settings());
    ui::popup::settings::SettingsPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 120))
        << "the settings button opens the settings popup";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));

    // A new player: music off, sounds and vibration on.
    const bool musicBefore = popup->MusicSlider()->Value() >= 1.0f;
    // A slider at 1 or more counts as on. The states are read before the clicks and later compared
    // with their opposites, so the test doesn't depend on the defaults.
    const bool soundBefore = popup->SoundSlider()->Value() >= 1.0f;
    const bool vibroBefore = popup->VibroSlider()->Value() >= 1.0f;
    // Each switch is clicked exactly once, as a second click would turn it back. The trace adds
    // the button's name to a failure inside the loop.
    for (const char* button : {"MusicButton", "SoundButton", "VibroButton"}) {
        SCOPED_TRACE(button);
        ASSERT_NE(popup->ButtonAt(button), nullptr);
        Click(*popup->ButtonAt(button));
    }
    // If music was off before, it must be on now, and the other way round for a switch that was
    // on.
    EXPECT_EQ(popup->MusicSlider()->Value() >= 1.0f, !musicBefore);
    EXPECT_EQ(popup->SoundSlider()->Value() >= 1.0f, !soundBefore);
    EXPECT_EQ(popup->VibroSlider()->Value() >= 1.0f, !vibroBefore);

    // The save is forced before the file is read, so the checks don't depend on when the game
    // would save by itself.
    game.Parent().Platform().UserDataSaver().ForceSave();
    EXPECT_TRUE(Saved("IsMusicEnabled", !musicBefore));
    EXPECT_TRUE(Saved("IsSoundEnabled", !soundBefore));
    EXPECT_TRUE(Saved("IsVibrationEnabled", !vibroBefore));
}

}  // namespace
}  // namespace tobrins::startup
