// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): in the game's
// window, a shaft's activation request opens its popup, and a mouse click on the popup's close
// button closes it, one on its activate button activates the shaft; a gate's popup opens the next
// zone.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "field/Field.h"
#include "field/Gate.h"
#include "field/IActivationRequestService.h"
#include "field/Shaft.h"
#include "field/ZonesService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "ui/root/UIBlockerService.h"

namespace tobrins::startup {
namespace {

using ui::popup::shaftactivate::ShaftActivatePopupProvider;
using ui::popup::zoneunlock::ZoneUnlockPopupProvider;

// Adds nothing to the fixture; each test boots its own game and changes the field directly to
// reach the state it needs.
class ShaftActivationPopupWindowTest : public test_support::GameWindowFixture {};

TEST_F(ShaftActivationPopupWindowTest, AShaftsActivationRequestOpensItsPopupAndItsCloseButtonClosesIt) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    const auto shafts = Game()->Field().Field().GetAll<field::Shaft>();
    ASSERT_FALSE(shafts.empty()) << "the first level has shafts";
    ui::popup::PopupController& popups = Game()->Popups().PopupController();

    // Any shaft will do here, since the test only opens and closes the popup. The popup is looked
    // up right after the call, so the request must open it before returning.
    Game()->Mining().IActivationRequestService().OnActivateButtonClicked(shafts.front());
    ShaftActivatePopupProvider* popup = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));
    // The popup can be found before input is free again, so the click has to wait for the blocker
    // as well.
    ASSERT_TRUE(RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 60))
        << "input is free once the popup has opened";
    ASSERT_NE(popup->CloseButton(), nullptr);

    Click(*popup->CloseButton());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 60));
    // Closing must also leave input free; a popup that vanished but kept the screen blocked would
    // pass the check above and fail here.
    EXPECT_FALSE(Game()->Parent().Interface().UIBlockerService().IsBlocked());
}

TEST_F(ShaftActivationPopupWindowTest, AFilledShaftIsActivatedByItsPopupsButtonAndPaysItsChest) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    std::shared_ptr<field::Shaft> shaft;
    // Shafts that are already activated are skipped, because activating one of those would prove
    // nothing.
    for (const auto& candidate : Game()->Field().Field().GetAll<field::Shaft>()) {
        if (!candidate->IsActivated()) {
            shaft = candidate;
            break;
        }
    }
    ASSERT_NE(shaft, nullptr) << "the first level starts with a shaft to activate";
    // Fills the shaft completely, in place of paying for it step by step, before the request is
    // made.
    shaft->SetFillRatio(1.0f);
    ui::popup::PopupController& popups = Game()->Popups().PopupController();

    Game()->Mining().IActivationRequestService().OnActivateButtonClicked(shaft);
    ShaftActivatePopupProvider* popup = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));
    ASSERT_TRUE(
        RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 60));
    ASSERT_NE(popup->ActivateButton(), nullptr);
    // The button can exist while it is hidden, so its being active is checked before the click;
    // otherwise a failure would only show up as a timeout below.
    ASSERT_TRUE(popup->ActivateButton()->Owner().ActiveInHierarchy());

    Click(*popup->ActivateButton());
    // Activation is read from the shaft itself, and the level is checked only after that, when it
    // must be 1. The chest's popup gets its own, longer wait because it may come later.
    ASSERT_TRUE(RunUntil([&shaft] { return shaft->IsActivated(); }, 60));
    EXPECT_EQ(shaft->Level(), 1);
    EXPECT_TRUE(RunUntil([&popups] { return popups.IsPopupOpenedOfViewType("ChestOpenPopupProvider"); }, 120))
        << "the shaft's chest is shown";
}

TEST_F(ShaftActivationPopupWindowTest, TheNextZoneOpensFromItsGatesPopup) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    field::ZonesService& zones = Game()->Field().ZonesService();
    // The result is kept for the whole test: its start finds the gate, and its number finds the
    // same zone again after the unlock.
    const auto next = zones.GetNextZone();
    ASSERT_TRUE(next.has_value()) << "the first level has a closed zone";
    std::shared_ptr<field::Gate> gate;
    for (const auto& candidate : Game()->Field().Field().GetAll<field::Gate>()) {
        // A zone's gate is told by its row: if the zone starts at 12, the gate must stand at y 12.
        // This picks the right gate even if the field has several.
        if (candidate->GridPosition().y == next->Start) {
            gate = candidate;
        }
    }
    ASSERT_NE(gate, nullptr);
    // Leaves no shaft inactive before the gate is asked for. The flag is set directly, so the test
    // doesn't go through each shaft's popup and chest.
    for (const auto& shaft : Game()->Field().Field().GetAll<field::Shaft>()) {
        shaft->SetIsActivated(true);
    }
    gate->SetFillRatio(1.0f);
    ui::popup::PopupController& popups = Game()->Popups().PopupController();

    Game()->Mining().IActivationRequestService().OnActivateButtonClicked(gate);
    ZoneUnlockPopupProvider* popup = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));
    ASSERT_TRUE(
        RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 60));
    ASSERT_NE(popup->UnlockButton(), nullptr);
    ASSERT_TRUE(popup->UnlockButton()->Owner().ActiveInHierarchy());

    Click(*popup->UnlockButton());
    // The gate's removal from the field marks the unlock. The test's own shared pointer keeps the
    // gate alive, so it can still be passed to the lookup after it has been removed.
    ASSERT_TRUE(RunUntil([this, &gate] { return !Game()->Field().Field().HasEntity(*gate); }, 60));
    // The zone is fetched again by number, because next was taken before the click and the
    // unlocked state has to be read afresh.
    const auto opened = zones.GetZone(next->ZoneNumber);
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->IsUnlocked);
    EXPECT_TRUE(RunUntil([&popups] { return popups.IsPopupOpenedOfViewType("ChestOpenPopupProvider"); }, 120))
        << "the zone's chest is shown";
}

}  // namespace
}  // namespace tobrins::startup
