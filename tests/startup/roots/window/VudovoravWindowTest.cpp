#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "common/Constants.h"
#include "config/AbTestGroup.h"
#include "field/Portal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/window/WindowController.h"
#include "userdata/AbTestData.h"
#include "userdata/IAbTestsDataProvider.h"
#include "vudovorav/VudovoravMainFragment.h"
#include "vudovorav/VudovoravService.h"
#include "vudovorav/view/VudovoravEndPopup.h"
#include "vudovorav/view/VudovoravProgressBarsView.h"
#include "vudovorav/view/VudovoravTimerPopup.h"
#include "vudovorav/view/VudovoravWindow.h"

namespace tobrins::startup {
namespace {

class VudovoravWindowTest : public test_support::GameWindowFixture {
protected:
    VudovoravWindowTest() : GameWindowFixture(720, 1280) {}

    // The vudovorav's moving body in the drive's scene; none outside a drive.
    platform::engine::GameObject* Vudovorav() const {
        platform::engine::Scene* scene = scenes->GetScene(common::Constants::SceneId::VudovoravName);
        if (scene == nullptr) {
            return nullptr;
        }
        for (platform::engine::GameObject* root : scene->RootObjects()) {
            for (vudovorav::VudovoravMainFragment* fragment :
                 root->GetComponentsInChildren<vudovorav::VudovoravMainFragment>()) {
                if (platform::engine::GameObject* models = fragment->Owner().FindChild("Models")) {
                    return models;
                }
            }
        }
        return nullptr;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    }
};

// After the portal the drive draws in the window, the joystick pushed up the screen drives the
// vudovorav up the track, and when the time is up the end popup takes the player back to the mine.
TEST_F(VudovoravWindowTest, TheJoystickDrivesTheVudovoravUpTheTrackUntilTheTimeIsUp) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    ASSERT_TRUE(StartAtLevelWithNoPopups(0));
    GameContext& game = *Game();
    game.Parent().Records().IAbTestsDataProvider().AbTestData().ReadWrite().Tests["vudovorav"] =
        config::AbTestGroup::B;
    vudovorav::VudovoravService& service = game.Portal().VudovoravService();
    ASSERT_TRUE(service.IsAvailable());
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // An offer the start opened late stands over the mine: the player closes it before the portal.
    Frames(30);
    popups.CloseAllPopups();
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));
    game.Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());

    ASSERT_TRUE(
        RunUntil([&] { return popups.IsPopupOpenedOfType<vudovorav::view::VudovoravTimerPopup>(); }, 600))
        << "the drive's countdown opens" << [this] {
               std::string logged;
               for (const auto& message : log_.Messages()) {
                   if (message.level >= platform::log::LogLevel::Warning) {
                       logged += "\n" + message.text;
                   }
               }
               return logged;
           }();
    ASSERT_TRUE(
        RunUntil([&] { return !popups.IsPopupOpenedOfType<vudovorav::view::VudovoravTimerPopup>(); }, 600))
        << "the countdown ends";
    ASSERT_TRUE(game.Windows().WindowController().IsWindowOpenedOfType<vudovorav::view::VudovoravWindow>());
    Frames(5);
    // The bars over the collectors and the upgrade station are in the window; the first
    // collector's is still beyond the top of the screen.
    vudovorav::view::VudovoravWindow* driveWindow = nullptr;
    ASSERT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(driveWindow));
    vudovorav::view::VudovoravProgressBarsView* bars = driveWindow->ProgressBars();
    ASSERT_NE(bars, nullptr);
    EXPECT_GE(bars->Count(), 2u);
    platform::engine::GameObject* firstBar = bars->Owner().FindChild("Bar 1");
    ASSERT_NE(firstBar, nullptr);
    EXPECT_FALSE(firstBar->ActiveSelf());
    platform::engine::GameObject* vudovorav = Vudovorav();
    ASSERT_NE(vudovorav, nullptr) << "the level has its vudovorav";
    const float startY = vudovorav->GetTransform().Position().y;

    // Press low on the screen and pull up: the stick points up the track.
    const platform::ui::Vector2 press{360.0f, 260.0f};
    PushMouse(SDL_MOUSEMOTION, press);
    Frames(2);
    PushMouse(SDL_MOUSEBUTTONDOWN, press);
    Frame();
    for (int step = 1; step <= 10; ++step) {
        PushMouse(SDL_MOUSEMOTION, {press.x, press.y + 16.0f * static_cast<float>(step)});
        Frame();
    }
    Frames(60);
    const float drivenY = vudovorav->GetTransform().Position().y;
    EXPECT_GT(drivenY, startY + 0.5f) << "the vudovorav drives up the track";
    // Up the track the first collector comes into view with its bar over it, counting the coins
    // still missing.
    EXPECT_TRUE(firstBar->ActiveSelf());
    const std::string missing = firstBar->FindChild("Text")->GetComponent<platform::ui::Text>()->GetText();
    EXPECT_FALSE(missing.empty());
    EXPECT_NE(missing, "0");
    SaveScreen("vudovorav-drive");
    PushMouse(SDL_MOUSEBUTTONUP, {press.x, press.y + 160.0f});
    Frame();

    vudovorav::view::VudovoravEndPopup* end = nullptr;
    // Thirty seconds, and twenty more for each time boost the vudovorav picks up on its way.
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(end); }, 60 * 90)) << "the time runs out";
    Frames(30);
    SaveScreen("vudovorav-end");
    platform::engine::GameObject* take = end->Owner().FindChild("Content/TakeRewardsButton");
    ASSERT_NE(take, nullptr);
    Click(*take->GetComponent<platform::ui::Button>());
    ASSERT_TRUE(RunUntil([&] { return !service.IsRunning(); }, 240)) << "taking the rewards ends the drive";
    EXPECT_EQ(scenes->GetScene(common::Constants::SceneId::VudovoravName), nullptr);
}

}  // namespace
}  // namespace tobrins::startup
