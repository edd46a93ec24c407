#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureService.h"
#include "adventure/AdventureUnlockService.h"
#include "config/UIButtons.h"
#include "field/WorldEntityContainer.h"
#include "field/WorldSizeProvider.h"
#include "field/view/CameraService.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "shop/AdventurePurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/adventure/AdventureModeScene.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/UserDataContainer.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureUIManager.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupController.h"
#include "ui/popup/adventure/AdventureIntoTutorialPopupController.h"
#include "ui/popup/adventure/AdventurePopupControllerFactory.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupController.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupController.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/gamehud/AdventureHudButton.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

class AdventureModeRootTest : public test_support::RootsFixture {
protected:
    // The scene, up and settled.
    GameContext& Started() {
        Boot();
        EXPECT_TRUE(RunUntil([this] { return GameReady(); }));
        RunFrames(10);
        return *Game();
    }
    adventure::AdventureService& Adventure() const { return Game()->Adventure().AdventureService(); }
    bool Enter() {
        Adventure().RunAdventureMode();
        return RunUntil([this] { return Adventure().IsActive() || !Adventure().HasVisit(); });
    }
    const adventure::AdventureProgressData::ReadOnly& Progress() const {
        return root_->Records().IAdventureProgressProvider().AdventureProgress().ReadOnly();
    }
    platform::engine::GameObject* MapObjects() const { return Game()->Owner().FindChild("AdventureObjects"); }

    // What the mine's field looks like to the player: its taps and drags, its world, the world's
    // size, the camera and the reload screen.
    struct Field {
        bool taps;
        bool drags;
        bool worldShown;
        float worldWidth;
        platform::ui::Vector2 camera;
        bool reloadShown;
    };
    Field FieldNow() const {
        GameContext& game = *Game();
        return Field{game.Portal().EntityClickService().IsEnabled(),
                     game.Drag().EntityDragService().IsEnabled(),
                     game.EntityViews().WorldEntityContainer().Owner().ActiveSelf(),
                     game.Camera().WorldSizeProvider().Size().x,
                     game.Camera().CameraService().Target(),
                     root_->Reload().LoadingScreenController().ShownReloadWindow() != nullptr};
    }
    static void ExpectUsable(const Field& now, const Field& before) {
        EXPECT_TRUE(now.taps);
        EXPECT_TRUE(now.drags);
        EXPECT_TRUE(now.worldShown);
        EXPECT_FLOAT_EQ(now.worldWidth, before.worldWidth);
        EXPECT_NEAR(now.camera.x, before.camera.x, 1e-3f);
        EXPECT_NEAR(now.camera.y, before.camera.y, 1e-3f);
        EXPECT_FALSE(now.reloadShown);
    }
};

// Two visits through the game scene: each builds its own services and views on the pack's map,
// hides the field and takes its input; each exit is reported once and gives the field, its input
// and the camera back.
TEST_F(AdventureModeRootTest, TwoVisitsEachBuildTheirOwnServicesAndGiveTheFieldBack) {
    GameContext& game = Started();
    const Field before = FieldNow();
    ASSERT_TRUE(before.taps);
    int exits = 0;
    platform::reactive::CompositeDisposable subscriptions;
    Adventure().Exited().Subscribe([&exits] { ++exits; }).AddTo(subscriptions);
    std::size_t firstVisitCells = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Enter());
        ASSERT_TRUE(Adventure().IsActive());
        AdventureContext* root = AdventureContext::Instance();
        ASSERT_NE(root, nullptr);
        // The root hands on the scene's modules and the global root as they are.
        EXPECT_EQ(&root->Adventure().AdventureService(), &Adventure());
        EXPECT_EQ(&root->Windows(), &game.Windows());
        EXPECT_EQ(&root->Project(), root_);
        // A visit's own state does not reach the next one: the first visit switches its taps off.
        EXPECT_TRUE(root->AdventureEntityClickService->IsEnabled());
        root->AdventureEntityClickService->SetIsEnabled(false);
        const std::size_t cells = root->AdventureEnvironmentManager->CellViewCount();
        EXPECT_GT(cells, 0u);
        if (visit == 1) {
            firstVisitCells = cells;
        } else {
            EXPECT_EQ(cells, firstVisitCells) << "the views of the first visit are gone";
        }
        EXPECT_GT(root->AdventureLevelDataController->LevelData().ZoneGates.size(), 0u);
        const Field inside = FieldNow();
        EXPECT_FALSE(inside.taps);
        EXPECT_FALSE(inside.drags);
        EXPECT_FALSE(inside.worldShown);
        EXPECT_FLOAT_EQ(inside.worldWidth, 11.0f);
        EXPECT_FALSE(inside.reloadShown);
        ASSERT_NE(MapObjects(), nullptr);

        // The adventure HUD is up; the first visit is left by the service, the second by the HUD's
        // exit button.
        ASSERT_TRUE(RunUntil([root] { return root->AdventureUIManager->HudWindow() != nullptr; }, 120));
        // Its buttons listen from its first frame on.
        RunFrames(3);
        ui::window::adventure::AdventureHudComponentWindow* hud = root->AdventureUIManager->HudWindow();
        if (visit == 1) {
            Adventure().ExitFromAdventureMode();
        } else {
            ASSERT_NE(hud->ExitButton(), nullptr);
            ASSERT_TRUE(hud->ExitButton()->Press());
            ASSERT_TRUE(RunUntil([this] { return !Adventure().IsActive(); }, 120));
        }
        Adventure().ExitFromAdventureMode();
        EXPECT_EQ(exits, visit);
        EXPECT_TRUE(RunUntil(
            [&game] {
                return !game.Windows()
                            .WindowController()
                            .IsWindowOpenedOfType<ui::window::adventure::AdventureHudComponentWindow>();
            },
            120));
        EXPECT_FALSE(Adventure().IsActive());
        RunFrames(5);
        ExpectUsable(FieldNow(), before);
        EXPECT_EQ(MapObjects(), nullptr);
    }
    EXPECT_TRUE(Progress().AdventureShown().Value());
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, LogLevel::Error) << message.text;
    }
}

// The visit's popup factory builds each of its three controllers anew at every ask, by the
// controller's type; a type it does not build is logged with the types it does and gives none.
TEST_F(AdventureModeRootTest, ThePopupFactoryBuildsANewControllerPerAskByItsType) {
    Started();
    ASSERT_TRUE(Enter());
    AdventureContext* root = AdventureContext::Instance();
    ASSERT_NE(root, nullptr);
    ui::popup::adventure::AdventurePopupControllerFactory& factory = *root->AdventurePopupControllerFactory;
    const auto twice = [&factory](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        const std::shared_ptr<T> first = factory.Construct<T>();
        const std::shared_ptr<T> second = factory.Construct<T>();
        EXPECT_NE(first, nullptr) << typeid(T).name();
        EXPECT_NE(first, second) << typeid(T).name();
    };
    twice(static_cast<ui::popup::adventure::AdventurePremiumPassPopupController*>(nullptr));
    twice(static_cast<ui::popup::adventure::AdventureCompassInfoPopupController*>(nullptr));
    twice(static_cast<ui::popup::adventure::AdventurePremiumPassInfoPopupController*>(nullptr));
    log_.Clear();
    EXPECT_EQ(factory.Construct<ui::popup::adventure::AdventureIntoTutorialPopupController>(), nullptr);
    std::string logged;
    for (const auto& message : log_.Messages()) {
        logged += message.text;
    }
    for (const char* name :
         {"AdventureIntoTutorialPopupController", "AdventurePremiumPassPopupController",
          "AdventureCompassInfoPopupController", "AdventurePremiumPassInfoPopupController"}) {
        EXPECT_NE(logged.find(name), std::string::npos) << name << " in: " << logged;
    }
    Adventure().ExitFromAdventureMode();
}

// A scene that ends while the map is shown takes the visit down with it, while the scene's services
// it uses are still there.
TEST_F(AdventureModeRootTest, TheSceneEndingDuringAVisitDisposesTheVisit) {
    Started();
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Adventure().IsActive());
    RunFrames(5);
    Quit();
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, LogLevel::Error) << message.text;
    }
}

// An entry whose step fails (the content, the map, a service's start) is logged and undone: the
// reload screen lifts and the field is the player's again, with nothing of the map left; the next
// entry works.
TEST_F(AdventureModeRootTest, AnEntryWithAFailingStepReturnsToAUsableField) {
    GameContext& game = Started();
    const Field before = FieldNow();
    int exits = 0;
    platform::reactive::CompositeDisposable subscriptions;
    Adventure().Exited().Subscribe([&exits] { ++exits; }).AddTo(subscriptions);
    for (const std::string failing :
         {"AddressablesService.LoadAdventureProvider", "AdventureLevelDataController.Initialize",
          "AdventureEnvironmentManager.Initialize", "AdventureLogicManager.Initialize"}) {
        SCOPED_TRACE(failing);
        log_.Clear();
        game.Adventure().AdventureModeScene().SetFailingStepForTests([failing](const char* step) {
            if (failing == step) {
                throw std::runtime_error(failing + " broke");
            }
        });
        ASSERT_TRUE(Enter());
        EXPECT_FALSE(Adventure().IsActive());
        EXPECT_FALSE(Adventure().HasVisit());
        EXPECT_TRUE(log_.Contains(failing + " broke", LogLevel::Error));
        RunFrames(5);
        ExpectUsable(FieldNow(), before);
        EXPECT_EQ(MapObjects(), nullptr);
        EXPECT_EQ(exits, 0);
    }
    game.Adventure().AdventureModeScene().SetFailingStepForTests({});
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Adventure().IsActive());
    Adventure().ExitFromAdventureMode();
    EXPECT_EQ(exits, 1);
}

// A pass the premium passes config does not know is left unconfirmed at the store, which delivers
// it again; a known one paid while the mode is closed is noted in the adventure's record before the
// store is told, and the record on disk still holds it after a quit.
TEST_F(AdventureModeRootTest, APassPaidOutsideTheModeWaitsInTheRecordAcrossAQuit) {
    Started();
    shop::AdventurePurchaseProcessor& store = Game()->Purchases().AdventurePurchaseProcessor();
    shop::PurchaseInfo unknown;
    unknown.Id = "adventurenew_pass_99";
    unknown.Processor = store.Name();
    platform::task::Task<bool> declined = store.ProcessPurchase(unknown);
    ASSERT_TRUE(declined.IsCompleted());
    EXPECT_FALSE(declined.GetResult());
    EXPECT_TRUE(Progress().PendingPremiumPasses().empty());
    EXPECT_TRUE(log_.Contains("adventurenew_pass_99", LogLevel::Error));

    shop::PurchaseInfo known = unknown;
    known.Id = "adventurenew_pass_1";
    platform::task::Task<bool> confirmed = store.ProcessPurchase(known);
    ASSERT_TRUE(confirmed.IsCompleted());
    EXPECT_TRUE(confirmed.GetResult());
    EXPECT_EQ(Progress().PendingPremiumPasses(), std::vector<std::string>{"adventurenew_pass_1"});
    Quit();
    const std::string saved =
        platform::device::FileSystem::ReadAllText(save_.Path() / "adventureData.json").value_or("");
    EXPECT_NE(saved.find("\"PendingPremiumPasses\":[\"adventurenew_pass_1\"]"), std::string::npos) << saved;
}

// A pass waiting in the record from an earlier run is applied at the next visit: its zone's pass is
// recorded, it leaves the waiting list, and what it pays reaches the player.
TEST_F(AdventureModeRootTest, APassWaitingFromAnEarlierRunIsAppliedAtTheNextVisit) {
    Write("adventureData.json",
          "{\"NeedToCheckMigration\":false,\"UseOldMapAndRewards\":false,"
          "\"PendingPremiumPasses\":[\"adventurenew_pass_1\"]}");
    Started();
    EXPECT_EQ(Progress().PendingPremiumPasses(), std::vector<std::string>{"adventurenew_pass_1"});
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Adventure().IsActive());
    ASSERT_TRUE(RunUntil([this] { return Progress().PendingPremiumPasses().empty(); }, 600));
    const auto& bought = Progress().BoughtPremiumsInfo();
    const auto zone = bought.find(1);
    ASSERT_NE(zone, bought.end());
    EXPECT_EQ(zone->second.Id, "adventurenew_pass_1");
    Adventure().ExitFromAdventureMode();
    for (const auto& message : log_.Messages()) {
        EXPECT_LT(message.level, LogLevel::Error) << message.text;
    }
}

// The first start chooses the map: a player below the adventure button's level gets the new map, a
// player at it or past it keeps the old one; the choice is on disk once the scene is up, and the
// visit plays that map.
class AdventureMigrationRootTest : public AdventureModeRootTest {
protected:
    void ExpectChoice(std::int32_t storedLevel, bool useOld) {
        Write("Main/persistent.json", "{\"Level\": " + std::to_string(storedLevel) + "}");
        Started();
        EXPECT_FALSE(Progress().NeedToCheckMigration());
        EXPECT_EQ(Progress().UseOldMapAndRewards(), useOld);
        const std::string saved =
            platform::device::FileSystem::ReadAllText(save_.Path() / "adventureData.json").value_or("");
        EXPECT_NE(saved.find(std::string("\"UseOldMapAndRewards\":") + (useOld ? "true" : "false")),
                  std::string::npos)
            << saved;
        // The HUD offers the mode from the adventure button's level on, and its button enters it.
        ui::window::gamehud::AdventureHudButton* button = AdventureButton();
        EXPECT_EQ(root_->Records().UserDataContainer().Persistent().ReadOnly().Level(), storedLevel);
        EXPECT_EQ(Game()->Adventure().AdventureUnlockService().IsMechanicsAvailable(), useOld);
        EXPECT_EQ(Game()->Windows().UIUnlockService().IsButtonVisible(config::UIButtons::Adventure), useOld);
        ASSERT_EQ(button != nullptr, useOld);
        if (button == nullptr) {
            ASSERT_TRUE(Enter());
        } else {
            ASSERT_TRUE(RunUntil([this] { return !root_->Interface().UIBlockerService().IsBlocked(); }, 120));
            ASSERT_NE(button->Button(), nullptr);
            ASSERT_TRUE(button->Button()->Press());
            ASSERT_TRUE(RunUntil([this] { return Adventure().IsActive() || !Adventure().HasVisit(); }));
        }
        ASSERT_TRUE(Adventure().IsActive());
        Adventure().ExitFromAdventureMode();
    }

    static ui::window::gamehud::AdventureHudButton* AdventureButton() {
        const ui::UIProvider& provider = ProjectContext::Instance()->Interface().UIProvider();
        for (platform::engine::GameObject* root :
             {provider.WindowRoot(), provider.BottomPanelRoot(), provider.ResourceRoot()}) {
            if (root == nullptr) {
                continue;
            }
            for (auto* button : root->GetComponentsInChildren<ui::window::gamehud::AdventureHudButton>()) {
                if (button->Owner().ActiveInHierarchy()) {
                    return button;
                }
            }
        }
        return nullptr;
    }
};

// The pack's adventure button opens at the third level.
TEST_F(AdventureMigrationRootTest, ALowLevelGetsTheNewMap) {
    ExpectChoice(1, false);
}

TEST_F(AdventureMigrationRootTest, AHighLevelKeepsTheOldMap) {
    ExpectChoice(2, true);
}

}  // namespace
}  // namespace tobrins::startup
