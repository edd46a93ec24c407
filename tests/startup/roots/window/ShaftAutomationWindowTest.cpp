// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): in the game's
// window, a working shaft whose card meets its requirement shows its automate button; a mouse
// click on it opens the automation popup, and a click on the popup's automate button automates
// the shaft and closes the popup.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "userdata/CardContainer.h"

namespace tobrins::startup {
namespace {

using platform::ui::Vector2;
using ui::popup::shaftautomation::ShaftAutomatePopupProvider;

class ShaftAutomationWindowTest : public test_support::GameWindowFixture {};

TEST_F(ShaftAutomationWindowTest, AShaftIsAutomatedFromItsPopup) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();

    std::shared_ptr<field::Shaft> shaft;
    for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
        if (candidate->Type() == tobrins::common::ShaftType::First) {
            shaft = candidate;
        }
    }
    ASSERT_NE(shaft, nullptr) << "the first level has the first shaft";
    // Where the player stands once the first shaft works and its common card has reached the
    // level the default requirements ask at the first player level.
    shaft->SetIsActivated(true);
    game.Field().EntityStateChanged().Dispatch(shaft);
    test_support::UnlockAutomationMechanic(game);
    game.Parent().Records().UserDataContainer().CardContainer().GetItemSafe("shaft_manager_1").Level = 2;
    game.Level().ShaftAutomateService().UpdateVisualState();
    RunFrames(10);

    std::shared_ptr<field::view::ShaftEntityUiView> overlay;
    ASSERT_TRUE(game.EntityViews().EntityUiViewSpawner().TryGet(*shaft, overlay))
        << "the shaft has its overlay";
    platform::ui::Button* automate = overlay->AutomatizeButton();
    ASSERT_NE(automate, nullptr);
    ASSERT_TRUE(automate->Owner().ActiveInHierarchy()) << "the shaft offers its automate button";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));

    Click(*automate);
    ShaftAutomatePopupProvider* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return game.Popups().PopupController().TryGetPopupOfType(popup); }, 60))
        << "the click opens the automation popup";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 60));
    ui::common::ActionButtonProvider* action = popup->AutomateButton();
    ASSERT_TRUE(action->Owner().ActiveInHierarchy()) << "the popup offers the automation";

    Click(*action->Button());
    ASSERT_TRUE(RunUntil([&game] { return !game.Popups().PopupController().IsAnyPopupOpen(); }, 60));
    EXPECT_TRUE(shaft->IsAutomated());
}

}  // namespace
}  // namespace tobrins::startup
