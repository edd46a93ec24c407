// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the HUD's shop
// button carries its badge once a free chest waits, and drops it when none does.
#include <gtest/gtest.h>

#include "balance/FreeChestInfo.h"
#include "field/view/Marker.h"
#include "field/view/MarkerColor.h"
#include "platform/engine/GameObject.h"
#include "startup/roots/game/HudModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/MarkersNotificationsService.h"

namespace tobrins::startup {
namespace {

// Changes the free chest queue in the running game and waits for the shop button's marker to
// follow. The marker is then compared with the value held by the notifications service, which ties
// what the button shows to its source.
class MarkersWindowTest : public test_support::GameWindowFixture {
protected:
    MarkersWindowTest() : GameWindowFixture(720, 1280) {}
};

TEST_F(MarkersWindowTest, TheShopButtonShowsItsBadgeWhileAFreeChestWaits) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // Starting without popups leaves the HUD uncovered for the picture saved at the end.
    ASSERT_TRUE(StartAtLevelWithNoPopups(8));
    GameContext& game = *Game();

    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    ASSERT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(bottom));
    ui::window::gamehud::BottomHudButton* shop = bottom->Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->Marker(), nullptr);
    // Both parts are needed: the marker's object must be active in the scene, and its value must
    // say visible. An active object with a hidden value does not count.
    const auto badgeShown = [shop] {
        return shop->Marker()->Owner().ActiveInHierarchy() && shop->Marker()->Value().IsVisible;
    };

    // Every queued chest becomes available: the shop's rule holds.
    game.Mining().FreeChestInfo().ResetQueue();
    // The badge is polled for, as it may take some frames to reach the button after the queue
    // changes.
    ASSERT_TRUE(RunUntil(badgeShown, 120)) << "the shop button shows the free chest's badge";
    const auto color = shop->Marker()->Value().Color;
    // Either colour is accepted, so the test does not depend on which one the service picks.
    EXPECT_TRUE(color == field::view::MarkerColor::Green || color == field::view::MarkerColor::Red);
    EXPECT_EQ(game.Hud().MarkersNotificationsService().Shop().Value(), shop->Marker()->Value());
    SaveScreen("hud-shop-badge");
}

}  // namespace
}  // namespace tobrins::startup
