// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the mine, the HUD and
// the popups the field and the HUD open, drawn in a real window, every image with its art. With
// TOBRINS_SCREENS_DIR set, each screen is also saved there as a PNG to look at.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ShaftType.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/IActivationRequestService.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/Button.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/settings/SettingsPopupProvider.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "userdata/CardContainer.h"
#include "userdata/CardResource.h"

namespace tobrins::startup {
namespace {

// Missing art is found through the log: the fixture captures messages while the screens are drawn,
// and each look searches them for the renderer's complaints.
class ScreenArtWindowTest : public test_support::GameWindowFixture {
protected:
    // Draws the screen as it stands (saved when asked to) and expects no image on it without
    // its art.
    void Look(const std::string& name) {
        // The frames come first so that the current screen has been drawn, and any complaint about
        // its images logged, before the messages are read.
        RunFrames(20);
        std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
        // Loaded scenes don't include the persistent one, so it is added by hand, at the end of
        // the list.
        drawn.push_back(&scenes->PersistentScene());
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // An unset variable and an empty one both mean that nothing is saved. A failed save is
        // reported but doesn't stop the art check below.
        if (directory != nullptr && *directory != '\0') {
            EXPECT_TRUE(window->SaveScreenshot(drawn, std::filesystem::path(directory) / (name + ".png")));
        }
        // The messages aren't cleared between looks, so a complaint raised on one screen is
        // reported again under each later name. The first name in the output is the one to look
        // into.
        for (const auto& message : log_.Messages()) {
            EXPECT_EQ(message.text.find("has no sprite"), std::string::npos) << name << ": " << message.text;
            EXPECT_EQ(message.text.find("drawn as a placeholder"), std::string::npos)
                << name << ": " << message.text;
        }
    }

    // Gives false if input is still blocked when the limit of 240 runs out.
    bool Free() {
        return RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240);
    }

    // Closes the popup on top the way the player does, with its close button.
    template <typename TPopup>
    void CloseWithItsButton(TPopup* popup) {
        // A failed ASSERT leaves only this helper, not the test that called it. The wait below is
        // for no popup at all, so the one passed in must be the only one open.
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->CloseButton(), nullptr);
        Click(*popup->CloseButton());
        ASSERT_TRUE(RunUntil([this] { return !Game()->Popups().PopupController().IsAnyPopupOpen(); }, 120));
        ASSERT_TRUE(Free());
    }

    // A member rather than a local of the test, so capturing has begun before the test body boots
    // the game.
    platform::log::ScopedLogCapture log_;
};

TEST_F(ScreenArtWindowTest, TheMineTheHudAndTheirPopupsShowNoImageWithoutItsArt) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());
    Look("mine");
    GameContext& game = *Game();
    ui::popup::PopupController& popups = game.Popups().PopupController();

    std::shared_ptr<field::Shaft> shaft;
    // Takes the first shaft that isn't activated yet and keeps shared ownership of it, as the same
    // shaft is asked for twice below.
    for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
        if (!candidate->IsActivated()) {
            shaft = candidate;
            break;
        }
    }
    ASSERT_NE(shaft, nullptr) << "the first level starts with a shaft to activate";
    // The request goes straight to the service instead of through a click on the field, and the
    // popup is expected as soon as the call returns, without a wait.
    game.Mining().IActivationRequestService().OnActivateButtonClicked(shaft);
    ui::popup::shaftactivate::ShaftActivatePopupProvider* activation = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(activation));
    ASSERT_TRUE(Free());
    Look("shaft-activation");
    CloseWithItsButton(activation);

    // A ratio of 1 makes the shaft full, so this second request leads to a popup whose activate
    // button can be used. The lookup below sets activation again, since the earlier pointer
    // belonged to the popup that was closed.
    shaft->SetFillRatio(1.0f);
    game.Mining().IActivationRequestService().OnActivateButtonClicked(shaft);
    ASSERT_TRUE(popups.TryGetPopupOfType(activation));
    ASSERT_TRUE(Free());
    ASSERT_NE(activation->ActivateButton(), nullptr);
    Click(*activation->ActivateButton());
    ASSERT_TRUE(
        RunUntil([&popups] { return popups.IsPopupOpenedOfViewType("ChestOpenPopupProvider"); }, 240));
    ASSERT_TRUE(Free());
    Look("chest-open");
    // The chest pays out at the player's taps.
    for (int tap = 0; tap < 20 && popups.IsAnyPopupOpen(); ++tap) {
        Click({static_cast<float>(window->PixelWidth()) / 2.0f,
               static_cast<float>(window->PixelHeight()) / 3.0f});
        RunFrames(30);
    }
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 600));
    ASSERT_TRUE(Free());
    Look("mine-after-the-chest");

    // The shafts are activated directly, and the change is dispatched for each one because the
    // setter is called outside the game's usual path and listeners have to hear of it.
    for (const auto& other : game.Field().Field().GetAll<field::Shaft>()) {
        other->SetIsActivated(true);
        game.Field().EntityStateChanged().Dispatch(other);
    }
    std::shared_ptr<field::Gate> gate;
    // There is no break, so with several gates the last one listed is used.
    for (const auto& candidate : game.Field().Field().GetAll<field::Gate>()) {
        gate = candidate;
    }
    ASSERT_NE(gate, nullptr);
    gate->SetFillRatio(1.0f);
    game.Mining().IActivationRequestService().OnActivateButtonClicked(gate);
    ui::popup::zoneunlock::ZoneUnlockPopupProvider* zone = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(zone));
    ASSERT_TRUE(Free());
    Look("zone-unlock");
    CloseWithItsButton(zone);

    // The first shaft's automation, once its card has reached the level it asks for.
    std::shared_ptr<field::Shaft> first;
    for (const auto& candidate : game.Field().Field().GetAll<field::Shaft>()) {
        if (candidate->Type() == tobrins::common::ShaftType::First) {
            first = candidate;
        }
    }
    ASSERT_NE(first, nullptr);
    // The order matters: the mechanic is unlocked and the card raised to level 2 before
    // UpdateVisualState runs, so that it works from the new state. Only then is the shaft's
    // overlay asked for its button.
    test_support::UnlockAutomationMechanic(game);
    userdata::CardResource& card =
        game.Parent().Records().UserDataContainer().CardContainer().GetItemSafe("shaft_manager_1");
    card.Level = 2;
    // Some copies towards the next level, so that the card's progress bar is drawn.
    card.IncrementWithoutRedraw(platform::numeric::BigInteger(3));
    game.Level().ShaftAutomateService().UpdateVisualState();
    RunFrames(10);
    // The lookup is by shaft and fills overlay only if that shaft has a view, which is why the
    // frames above run first.
    std::shared_ptr<field::view::ShaftEntityUiView> overlay;
    ASSERT_TRUE(game.EntityViews().EntityUiViewSpawner().TryGet(*first, overlay));
    ASSERT_NE(overlay->AutomatizeButton(), nullptr);
    Click(*overlay->AutomatizeButton());
    ui::popup::shaftautomation::ShaftAutomatePopupProvider* automation = nullptr;
    // This popup is opened by a click on a button, so it is waited for, unlike those requested
    // from the service above.
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(automation); }, 120));
    ASSERT_TRUE(Free());
    Look("shaft-automation");
    CloseWithItsButton(automation);

    // The settings button belongs to a HUD window and not to a popup, so it is looked up through
    // the window controller.
    ui::window::gamehud::MiddleHudComponentWindow* middle = nullptr;
    ASSERT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(middle));
    ASSERT_NE(middle->Settings(), nullptr);
    Click(*middle->Settings());
    ui::popup::settings::SettingsPopupProvider* settings = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(settings); }, 120));
    ASSERT_TRUE(Free());
    Look("settings");
}

}  // namespace
}  // namespace tobrins::startup
