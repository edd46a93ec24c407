// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): at level 2 the piggy
// bank of group B opens, its HUD button shows, a click on it opens the piggy bank popup, and the
// popup's help button opens the help popup over it.
#include <string>

#include <gtest/gtest.h>

#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PiggyBankModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/PiggyBankHudView.h"
#include "userdata/PiggyBankData.h"

namespace tobrins::startup {
namespace {

class PiggyBankWindowTest : public test_support::GameWindowFixture {
protected:
    PiggyBankWindowTest() : GameWindowFixture(720, 1280) {}

    bool InputFree() const { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }
};

TEST_F(PiggyBankWindowTest, TheHudButtonOpensThePiggyBankPopupAndItsHelp) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Write("Main/persistent.json", R"({"Level":1})");
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    meta::piggybank::PiggyBankService& piggyBank = game.Parent().PiggyBank().PiggyBankService();
    ASSERT_TRUE(piggyBank.MechanicsUnlocked()) << "group B opens the bank at level 2";
    // Some gems in the jar, as collecting puts them there.
    game.Parent().Records().GlobalUserDataContainer().PiggybankData().ReadWrite().CurrentValue = 120;
    piggyBank.TryAddGems();

    ui::window::WindowController& windows = game.Windows().WindowController();
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(middle));
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // The offers that opened at the level's start are put off, as a player does first.
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));

    ui::window::gamehud::PiggyBankHudView* button = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            platform::engine::GameObject* sidebars = middle->SidebarsObject();
            button = sidebars != nullptr
                         ? sidebars->GetComponentInChildren<ui::window::gamehud::PiggyBankHudView>()
                         : nullptr;
            return button != nullptr && button->Owner().ActiveInHierarchy();
        },
        240))
        << "the HUD shows the piggy bank's button";
    ASSERT_NE(button->Button(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*button->Button());
    ui::popup::piggybank::PiggyBankPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup); }, 120))
        << "the button opens the piggy bank popup";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    SaveScreen("piggy-bank-popup");
    ASSERT_NE(popup->BuyButton(), nullptr);
    EXPECT_TRUE(popup->BuyButton()->Interactable()) << "121 gems are past the minimum of 100";

    ASSERT_NE(popup->HelpButton(), nullptr);
    Click(*popup->HelpButton());
    ui::popup::piggybank::PiggyBankHelpPopupProvider* help = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(help); }, 120)) << "the help opens over it";
    RunFrames(120);  // the pictures have popped in
    SaveScreen("piggy-bank-help-popup");
    EXPECT_TRUE(popups.TryGetPopupOfType(popup));
}

}  // namespace
}  // namespace tobrins::startup
