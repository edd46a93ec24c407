// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the first level
// finished through its portal in the game's window, the portal's activate button, the portal popup's
// go-to-next-mine button and the reward windows that follow clicked with the mouse, and the next
// level standing on the field after.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ChestSource.h"
#include "common/Int2.h"
#include "common/ShaftType.h"
#include "config/AbTestGroup.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/LevelManager.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/view/CameraService.h"
#include "field/view/CutsceneView.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/ThreeStateEntityUiView.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/Value.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "platform/world/CameraRigController.h"
#include "platform/world/TrackedDolly.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "ui/rewards/ChestService.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIBlockerService.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"
#include "userdata/AbTestData.h"
#include "userdata/CardContainer.h"
#include "userdata/IAbTestsDataProvider.h"

namespace tobrins::startup {
namespace {

using platform::ui::Vector2;

class PortalWindowTest : public test_support::GameWindowFixture {
protected:
    bool OnScreen(Vector2 point) const {
        return point.x > 0.0f && point.y > 0.0f && point.x < static_cast<float>(window->PixelWidth()) &&
               point.y < static_cast<float>(window->PixelHeight());
    }

    // Drags the mine by a fifth of the window, up (further down the level) or down.
    void Drag(bool up) {
        const float width = static_cast<float>(window->PixelWidth());
        const float height = static_cast<float>(window->PixelHeight());
        Vector2 mouse{width * 0.5f, up ? height * 0.4f : height * 0.6f};
        PushMouse(SDL_MOUSEBUTTONDOWN, mouse);
        Frame();
        for (int step = 0; step < 10; ++step) {
            mouse.y += (up ? 1.0f : -1.0f) * height * 0.02f;
            PushMouse(SDL_MOUSEMOTION, mouse);
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, mouse);
        Frame();
        RunFrames(60);
    }

    // Clicks what the open reward popup waits for, when it takes a click now; true when it did.
    bool ClickThroughRewards(std::vector<std::string>& seen) {
        const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
        if (tap.button == nullptr) {
            return false;
        }
        platform::ui::Button* button = tap.button;
        const std::string& name = tap.popup;
        Click(*button);
        seen.push_back(name);
        RunFrames(20);
        return true;
    }
};

TEST_F(PortalWindowTest, TheFilledPortalPaysShowsItsRewardsAndTheNextLevelTakesTapsAgain) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    state::UserDataContainer& records = game.Parent().Records().UserDataContainer();
    ASSERT_EQ(records.Persistent().ReadOnly().Level(), 0);
    // A player outside the vudovorav drive's test group: the portal leads straight to its rewards.
    game.Parent().Records().IAbTestsDataProvider().AbTestData().ReadWrite().Tests["vudovorav"] =
        config::AbTestGroup::A;

    const auto portals = game.Field().Field().GetAll<field::Portal>();
    ASSERT_EQ(portals.size(), 1u) << "the first level ends in one portal";
    const std::shared_ptr<field::Portal> portal = portals.front();
    const std::int32_t firstPortalId = portal->Id();

    // The shortest honest way to the end of the level: the states the player's mining reaches, set
    // on the entities and announced as the mining announces them (the gate opened, every shaft
    // working, the portal filled), so that the field, its views and the zones follow as they would.
    for (const auto& gate : game.Field().Field().GetAll<field::Gate>()) {
        gate->SetFillRatio(1.0f);
        gate->SetIsActivated(true);
        game.Field().EntityStateChanged().Dispatch(gate);
    }
    for (const auto& shaft : game.Field().Field().GetAll<field::Shaft>()) {
        shaft->SetFillRatio(1.0f);
        shaft->SetIsActivated(true);
        game.Field().EntityStateChanged().Dispatch(shaft);
    }
    portal->SetFillRatio(1.0f);
    game.Field().EntityStateChanged().Dispatch(portal);
    RunFrames(30);

    std::shared_ptr<field::view::ThreeStateEntityUiView> overlay;
    ASSERT_TRUE(game.EntityViews().EntityUiViewSpawner().TryGet(*portal, overlay))
        << "the portal has its overlay";
    platform::ui::Button* activate = overlay->ActivateButton();
    ASSERT_NE(activate, nullptr);
    ASSERT_TRUE(activate->Owner().ActiveInHierarchy()) << "the filled portal offers its activate button";
    // The portal lies at the bottom of the mine: the player scrolls down to it.
    for (int drag = 0; drag < 12 && !OnScreen(CentreOf(*activate)); ++drag) {
        Drag(true);
    }
    ASSERT_TRUE(OnScreen(CentreOf(*activate))) << "the portal's button comes into view";
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));

    std::vector<meta::chests::ChestOpenData> opened;
    const platform::reactive::Disposable chestOpens = game.Drag().ChestService().ChestOpenStream().Subscribe(
        [&opened](const meta::chests::ChestOpenData& data) { opened.push_back(data); });
    const std::string card = "shaft_manager_2";
    userdata::CardContainer& cards = records.CardContainer();
    const bool cardUnlockedBefore = cards.ContainsKey(card) && cards[card].Level.Get() >= 0;
    ui::popup::portal::PortalActivationLogic& sequence = game.Portal().PortalActivationLogic();

    Click(CentreOf(*activate));
    // The portal popup stands before the step: what the portal gives, and the button that goes on.
    ui::popup::portal::PortalOpenPopupProvider* portalPopup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&game, &portalPopup] {
            return game.Popups().PopupController().TryGetPopupOfType(portalPopup) &&
                   !game.Parent().Interface().UIBlockerService().IsBlocked();
        },
        120))
        << "a click on the button opens the portal popup";
    EXPECT_FALSE(sequence.IsActivationLogicActive().Value()) << "nothing starts before the player goes on";
    ASSERT_TRUE(portalPopup->ShownChest().has_value());
    EXPECT_EQ(portalPopup->ShownChest()->Id, "iron_chest") << "the popup shows the portal's chest";
    EXPECT_FALSE(portalPopup->RewardRows().empty());
    platform::ui::Button* goOn = portalPopup->GoToNextMineButton();
    ASSERT_NE(goOn, nullptr);
    ASSERT_TRUE(goOn->Owner().ActiveInHierarchy()) << "the filled portal's popup offers the way on";
    ASSERT_TRUE(OnScreen(CentreOf(*goOn)));
    Click(CentreOf(*goOn));
    ASSERT_TRUE(sequence.IsActivationLogicActive().Value()) << "the popup's button starts the sequence";

    // The portal's cutscene: a camera of its own flies down to the portal, over the whole screen.
    const auto portalView =
        game.EntityViews().EntityWorldViewSpawner().Get<field::view::PortalEntityWorldView>(*portal);
    ASSERT_NE(portalView, nullptr);
    field::view::CutsceneView* cutscene = portalView->CutsceneView();
    platform::world::CameraRigController* rig = portalView->CameraRigController();
    ASSERT_NE(cutscene, nullptr);
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->DrivenCamera(), nullptr);
    EXPECT_TRUE(cutscene->IsCameraOn());
    EXPECT_EQ(rig->UpdateMode(), platform::world::CameraRigUpdateMode::LateUpdate);
    const platform::engine::GameObject* body =
        portalView->SceneObject().FindChild(field::view::PortalEntityWorldView::VirtualCameraPath);
    ASSERT_NE(body, nullptr);
    const auto* dolly = body->GetComponent<platform::world::TrackedDolly>();
    ASSERT_NE(dolly, nullptr);
    ASSERT_TRUE(RunUntil([dolly] { return dolly->PathPosition() >= 1.2f; }, 600)) << "the flight goes on";
    Frame();
    const platform::world::Camera& cutsceneCamera = *rig->DrivenCamera();
    const platform::engine::Vector3 portalCentre =
        portalView->SceneObject()
            .FindChild(field::view::PortalEntityWorldView::CutscenePath)
            ->GetTransform()
            .Position();
    const platform::engine::Vector3 onScreen = cutsceneCamera.WorldToScreenPoint(portalCentre);
    EXPECT_NEAR(onScreen.x, static_cast<float>(window->PixelWidth()) / 2.0f, 2.0f)
        << "the cutscene camera looks at the portal";
    EXPECT_NEAR(onScreen.y, static_cast<float>(window->PixelHeight()) / 2.0f, 2.0f);
    const float cutsceneWidth = 2.0f * cutsceneCamera.OrthographicSize() * cutsceneCamera.Aspect();
    EXPECT_LT(cutsceneWidth, game.Camera().CameraService().VisibleRect().width * 0.5f)
        << "close over the portal, nearer than the field's camera";
    if (const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        directory != nullptr && *directory != '\0') {
        std::vector<platform::engine::Scene*> drawn = scenes->LoadedScenes();
        drawn.push_back(&scenes->PersistentScene());
        EXPECT_TRUE(window->SaveScreenshot(drawn, std::filesystem::path(directory) / "portal-cutscene.png"));
    }

    // The player taps through what the sequence shows until it is over.
    std::vector<std::string> seen;
    const bool over = RunUntil(
        [&] {
            ClickThroughRewards(seen);
            return !sequence.IsActivationLogicActive().Value();
        },
        60 * 60);
    ASSERT_TRUE(over) << "the sequence ends; popups tapped: " << seen.size();
    // The next level's offers pop up on their own once the way there has ended (the mega offer a
    // moment later); the player puts them off.
    int frames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ClickThroughRewards(seen);
            return ++frames > 240 && !game.Popups().PopupController().IsAnyPopupOpen();
        },
        1200))
        << "the next level's offers are put off";

    // Paid into the records, and saved with the move to the next level.
    EXPECT_FALSE(cardUnlockedBefore);
    ASSERT_TRUE(cards.ContainsKey(card));
    EXPECT_GE(cards[card].Level.Get(), 0) << "the portal's card is unlocked";
    ASSERT_EQ(opened.size(), 1u) << "the portal's chest was opened";
    EXPECT_EQ(opened.front().ChestConfig.Id, "iron_chest");
    EXPECT_EQ(opened.front().ChestSource, common::ChestSource::Portal);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "unlock"), seen.end()) << "the card's unlock was shown";
    EXPECT_NE(std::find(seen.begin(), seen.end(), "chest"), seen.end()) << "the chest window was shown";
    const platform::json::Value saved = ReadJson("Main/resource.json");
    const platform::json::Value* savedCards = saved.IsObject() ? saved.Find("cards") : nullptr;
    ASSERT_NE(savedCards, nullptr) << Read("Main/resource.json").value_or("no resource record");
    const platform::json::Value* savedCard = nullptr;
    for (const platform::json::Value& entry : savedCards->Items()) {
        if (const auto* key = entry.Find("Key"); key != nullptr && key->AsString() == card) {
            savedCard = entry.Find("Value");
        }
    }
    ASSERT_NE(savedCard, nullptr);
    EXPECT_GE(savedCard->Find("Level")->AsInt64(), 0) << "the unlock is saved";

    // The next level stands on the field, in view, and takes taps again.
    EXPECT_EQ(records.Persistent().ReadOnly().Level(), 1);
    EXPECT_FALSE(records.Persistent().ReadOnly().ForceNextLevelLoading());
    EXPECT_TRUE(game.Balance().LevelManager().IsLevelLoaded().Value());
    const auto nextPortals = game.Field().Field().GetAll<field::Portal>();
    ASSERT_EQ(nextPortals.size(), 1u);
    EXPECT_NE(nextPortals.front()->Id(), firstPortalId) << "the second level's portal";
    EXPECT_FALSE(nextPortals.front()->IsFilled());
    EXPECT_NE(game.EntityViews().EntityWorldViewSpawner().Get<field::view::PortalEntityWorldView>(
                  *nextPortals.front()),
              nullptr)
        << "the new level's field is drawn";
    EXPECT_EQ(game.EntityViews().UIBlackoutService().Count(), 0) << "no black screen is left over the level";
    EXPECT_TRUE(game.Portal().EntityClickService().IsEnabled());
    EXPECT_FALSE(game.Popups().PopupController().IsAnyPopupOpen());

    // A tap on the new level's field reaches it again: on a cell of a shaft, gate or portal that no
    // overlay covers.
    std::vector<std::shared_ptr<field::Entity>> tappable;
    for (const auto& shaft : game.Field().Field().GetAll<field::Shaft>()) {
        tappable.push_back(shaft);
    }
    for (const auto& gate : game.Field().Field().GetAll<field::Gate>()) {
        tappable.push_back(gate);
    }
    tappable.push_back(nextPortals.front());
    std::shared_ptr<field::Entity> tapped;
    Vector2 tapPoint;
    for (const auto& entity : tappable) {
        for (const common::Int2 cell : entity->Cells()) {
            const auto screen = game.Camera().CameraService().WorldPositionToScreenPoint(
                {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
            const Vector2 point{std::round(screen.x), std::round(screen.y)};
            if (tapped == nullptr && OnScreen(point) &&
                !platform::ui::EventSystem::Current().IsPointerOverUi(point)) {
                tapped = entity;
                tapPoint = point;
            }
        }
    }
    ASSERT_NE(tapped, nullptr) << "the new level shows an entity to tap";
    std::vector<std::shared_ptr<field::Entity>> taps;
    const platform::reactive::Disposable tapCount =
        game.Portal().EntityClickService().EntityClickStream().Subscribe(
            [&taps](const std::shared_ptr<field::Entity>& entity) { taps.push_back(entity); });
    ASSERT_TRUE(RunUntil([&game] { return !game.Parent().Interface().UIBlockerService().IsBlocked(); }, 120));
    Click(tapPoint);
    ASSERT_EQ(taps.size(), 1u) << "the tap reached the field";
    EXPECT_EQ(taps.front(), tapped);
}

}  // namespace
}  // namespace tobrins::startup
