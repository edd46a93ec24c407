// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): from the third level
// the HUD's daily tasks button opens the popup with the day's tasks.
#include <gtest/gtest.h>

#include "config/DailyTaskType.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/dailytasks/DailyTaskPanelView.h"
#include "ui/popup/dailytasks/DailyTasksInfoPopupProvider.h"
#include "ui/popup/dailytasks/DailyTasksPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "userdata/HammerResource.h"
#include "userdata/IHammerResourceProvider.h"

namespace tobrins::startup {
namespace {

// Plays a level 3 game with the mouse in a 720 by 1280 window, from the HUD button to a paid task.
// The click on the button brings up two popups, the tasks and an explanation over them; the
// explanation is closed, then the entry task is claimed and the hammer count must rise. Each step
// waits for the state the next one needs, and a failed ASSERT ends the test there, so the pointers
// filled on the way are set before they are used.
class DailyTasksWindowTest : public test_support::GameWindowFixture {
protected:
    DailyTasksWindowTest() : GameWindowFixture(720, 1280) {}
};

TEST_F(DailyTasksWindowTest, TheHudButtonOpensTheDaysTasks) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    ASSERT_TRUE(StartAtLevelWithNoPopups(3));
    GameContext& game = *Game();
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // The click below is a real mouse event, so it waits until the interface takes input.
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 240));
    ui::window::gamehud::HudButtonBase* button = nullptr;
    // The sidebar may not have its view yet, so it is asked again on each try. The cast gives null
    // for a missing view or one of another type, and the null test comes first so that Button() is
    // not called on it.
    ASSERT_TRUE(RunUntil(
        [&game, &button] {
            button = dynamic_cast<ui::window::gamehud::HudButtonBase*>(game.Hud().SidebarsController().ViewOf(
                ui::window::gamehud::TobrinsSidebars::Ids::DailyTasks));
            return button != nullptr && button->Button() != nullptr;
        },
        60));
    Click(*button->Button());
    ui::popup::dailytasks::DailyTasksPopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup); }, 240));
    // The first opening explains the feature over the popup; its close button leaves the day's tasks.
    ui::popup::dailytasks::DailyTasksInfoPopupProvider* info = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(info); }, 240));
    RunFrames(180);
    SaveScreen("daily-tasks-info");
    ASSERT_NE(info->CloseButton(), nullptr);
    Click(*info->CloseButton());
    ASSERT_TRUE(RunUntil([&] { return !popups.TryGetPopupOfType(info); }, 240));
    RunFrames(60);
    // Asks for the tasks popup again, which also refreshes the pointer that the claim below goes
    // through.
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));
    SaveScreen("daily-tasks-popup");

    // Coming into the game completed the day's entry task: its claim pays the task's hammers.
    ui::popup::dailytasks::DailyTaskPanelView* entry = popup->Panel(config::DailyTaskType::EnterGame);
    ASSERT_NE(entry, nullptr);
    platform::engine::GameObject* claimObject = entry->Owner().FindChild("ClaimButton");
    ASSERT_NE(claimObject, nullptr);
    platform::ui::Button* claim = claimObject->GetComponent<platform::ui::Button>();
    ASSERT_NE(claim, nullptr);
    userdata::IHammerResourceProvider& hammers = game.Parent().Records().IHammerResourceProvider();
    // A copy, so the payment cannot move the figure it is compared with.
    const platform::numeric::BigInteger before = hammers.HammerResource().ReadOnly().Value();
    Click(*claim);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Popups are closed on each try, so nothing the claim opens stays up during the wait.
            // From here on the test no longer touches popup, entry or claim, which belong to a
            // popup being closed. The check is for a rise of whatever size, not for the task's
            // exact amount.
            popups.CloseAllPopups();
            return hammers.HammerResource().ReadOnly().Value() > before;
        },
        600))
        << "the entry task's hammers are paid";
}

}  // namespace
}  // namespace tobrins::startup
