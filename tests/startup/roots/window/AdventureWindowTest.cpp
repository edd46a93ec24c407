// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): the HUD's adventure
// button opens the adventure map in a real window, a click on an open cell digs it with a compass,
// and the adventure HUD's exit brings the mine back.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "adventure/AdventureEntityState.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventureService.h"
#include "field/view/CameraService.h"
#include "field/view/EntityClickService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Button.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureUIManager.h"
#include "ui/adventure/ResourceInStoneVisual.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/adventure/AdventureHudComponentWindow.h"
#include "ui/window/gamehud/AdventureHudButton.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "ui/window/resourceview/ResourceUiWindowProvider.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/MiscData.h"

namespace tobrins::startup {
namespace {

using tobrins::adventure::AdventureEntityState;

// Both tests enter the adventure through the HUD button in a 720 by 1280 window, then work on the
// visit that the click creates. They drive the game by real clicks and poll with RunUntil, because
// windows, popups and state changes arrive over later frames. The helpers find what is on screen
// and tell when a click can get through.
class AdventureWindowTest : public test_support::GameWindowFixture {
protected:
    AdventureWindowTest() : GameWindowFixture(720, 1280) {}

    // Looks under the window root and the bottom panel root, and returns the first button found
    // that is active in the hierarchy, or null if there is none. A hidden button doesn't count, so
    // the same call can prove at the end of a visit that the mine's HUD is showing again.
    static ui::window::gamehud::AdventureHudButton* AdventureButton() {
        const ui::UIProvider& provider = ProjectContext::Instance()->Interface().UIProvider();
        for (platform::engine::GameObject* root : {provider.WindowRoot(), provider.BottomPanelRoot()}) {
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
    // Whether every counter of the resource bar that unlocks takes clicks.
    static bool UnlockButtonsInteractable(GameContext& game) {
        ui::window::resourceview::AbstractResourceWindowProvider* bar = nullptr;
        EXPECT_TRUE(game.Windows().WindowController().TryGetOpenedWindowOfType(bar));
        // Starts out false when the bar is missing or has no such counters; otherwise the loop
        // below would run over nothing and report success. The null check is needed because a
        // failed EXPECT_TRUE above doesn't leave the method.
        bool interactable = bar != nullptr && !bar->UnlockButtons().empty();
        if (bar != nullptr) {
            for (const auto* counter : bar->UnlockButtons()) {
                // One counter that is switched off, or has no button, turns the answer false for
                // good, whatever the later counters say.
                interactable =
                    interactable && counter->Button() != nullptr && counter->Button()->Interactable();
            }
        }
        return interactable;
    }
    // A momentary reading, so callers poll it before they click; a click made while the blocker is
    // up would not reach its target.
    bool InputFree() const { return !root_->Interface().UIBlockerService().IsBlocked(); }
};

TEST_F(AdventureWindowTest, TheHudButtonOpensTheMapAClickDigsACellAndTheExitBringsTheMineBack) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The third level, where the pack's adventure button opens.
    Write("Main/persistent.json", R"({"Level":2})");
    // The save must be written by now, for the game to start from it. Levels count from zero
    // there, so 2 is the third level.
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    GameContext& game = *Game();
    adventure::AdventureService& adventure = game.Adventure().AdventureService();
    // The intro's compasses were claimed on an earlier visit; five are left.
    root_->Records().GlobalUserDataContainer().MiscData().ReadWrite().AdventureIntroCompassesClaimed = true;
    auto& compasses = root_->Records().ICompassResourceProvider().CompassResource();
    // A known starting amount, so that the check after the dig can expect exactly 5 - 1 = 4.
    compasses.ReadWrite().ResetWithRedraw(5);

    ui::window::gamehud::AdventureHudButton* button = AdventureButton();
    ASSERT_NE(button, nullptr) << "the HUD offers the adventure";
    ASSERT_NE(button->Button(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*button->Button());
    // Waits for either outcome: the map is active, or the visit has been dropped. A failed opening
    // thus ends the wait at once, and the next line tells the two apart.
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive()) << "the map opened";
    // Fetched only now that the adventure is active. The raw pointer is used by the waits below,
    // hence the null check first.
    AdventureContext* visit = AdventureContext::Instance();
    ASSERT_NE(visit, nullptr);
    ASSERT_TRUE(RunUntil([visit] { return visit->AdventureUIManager->HudWindow() != nullptr; }, 120));
    // The camera's glide to the last open gate and the HUD's entrance.
    RunFrames(120);
    // The cell's screen position is worked out next and clicked as a fixed point, so the camera
    // has to be at rest and the input free before that.
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 240));
    SaveScreen("adventure-map");

    // An open cell that the window shows clear of the HUD's zone list down its middle, clicked
    // where it is shown.
    tobrins::adventure::AdventureLevelData& map = visit->AdventureLevelDataController->LevelData();
    // Filled in by the search below; an empty id means that no cell has been found yet.
    std::int32_t zone = 0;
    std::string id;
    platform::engine::Vector3 screen{};
    const float width = static_cast<float>(window->PixelWidth());
    for (const auto& [zoneIndex, cells] : map.ZoneEntities) {
        for (const auto& [cellId, cell] : cells) {
            ui::adventure::ResourceInStoneVisual* view =
                visit->AdventureEnvironmentManager->CellView(zoneIndex, cellId);
            // The last condition keeps the first match: once id is set, the remaining cells of
            // every zone are passed over, which spares a break out of two loops. Cells without a
            // view can't be clicked and are skipped too.
            if (cell.State != AdventureEntityState::Unlocked || view == nullptr || !id.empty()) {
                continue;
            }
            const platform::engine::Vector3 shown = game.Camera().CameraService().WorldPositionToScreenPoint(
                view->Owner().GetTransform().Position());
            // Accepts a strip on the left of the window. At a width of 720 it runs from 72 to 252,
            // so a cell shown at x 150 is taken and one at the centre, 360, is not. InsideWindow
            // also rules out cells above or below the visible part.
            if (shown.x > width * 0.1f && shown.x < width * 0.35f && InsideWindow({shown.x, shown.y})) {
                zone = zoneIndex;
                id = cellId;
                screen = shown;
            }
        }
    }
    // Without this stop the click would go to the zeroed screen point, and the lookup after it
    // would use zone 0 with an empty id.
    ASSERT_FALSE(id.empty()) << "the window shows an open cell";
    Click(platform::ui::Vector2{screen.x, screen.y});
    // The entity is looked up again on each poll, so the wait sees its current state. The result
    // can be dereferenced because zone and id were taken from this same map.
    ASSERT_TRUE(RunUntil(
        [&map, zone, &id] { return map.TryGetEntity(zone, id)->State == AdventureEntityState::Claimed; },
        600))
        << "the cell was dug and paid";
    EXPECT_EQ(compasses.ReadOnly().Value(), 4) << "one compass spent";
    // Its reward is shown; the player closes it and the claim ends.
    ui::popup::PopupController& popups = game.Popups().PopupController();
    // Held by the base type, as the test needs only the close button and not the kind of reward
    // popup.
    ui::popup::BasePopupProvider* reward = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(reward); }, 240)) << "the reward popup opened";
    // While the claim runs the resource bar's gem and elixir counters take no clicks.
    ASSERT_TRUE(visit->AdventureLogicManager->IsEntityClaimInProgress().Value());
    // Has to be checked before the popup is closed, since closing it lets the claim end and the
    // counters take clicks again. The same helper must give the opposite answer after the claim.
    EXPECT_FALSE(UnlockButtonsInteractable(game));
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 240));
    SaveScreen("adventure-dug");
    // Looked up afresh after the frames that have run since the first find, so the test stops here
    // if the popup has gone in the meantime.
    ASSERT_TRUE(popups.TryGetPopupOfType(reward));
    ASSERT_NE(reward->CloseButton(), nullptr);
    Click(*reward->CloseButton());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));
    // A separate wait, because the claim may still be running when the last popup has closed; the
    // counters are tested only once it is over.
    ASSERT_TRUE(
        RunUntil([visit] { return !visit->AdventureLogicManager->IsEntityClaimInProgress().Value(); }, 240));
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 240));
    SaveScreen("adventure-after-the-claim");
    EXPECT_TRUE(UnlockButtonsInteractable(game));

    // Out through the adventure HUD's exit.
    ui::window::adventure::AdventureHudComponentWindow* hud = visit->AdventureUIManager->HudWindow();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->ExitButton(), nullptr);
    Click(*hud->ExitButton());
    ASSERT_TRUE(RunUntil([&adventure] { return !adventure.IsActive(); }, 120)) << "the exit left the map";
    // The two checks that follow read the state once and don't poll, so the mine gets some frames
    // to come back first.
    RunFrames(30);
    EXPECT_TRUE(game.Portal().EntityClickService().IsEnabled());
    EXPECT_NE(AdventureButton(), nullptr) << "the mine's HUD is back";
    SaveScreen("adventure-back-to-mine");
}

// A new player's first visit: the lesson waits for the intro's compasses, tells in a bubble what
// the map is, then points at a stone of the first row; a click on that stone digs it and ends the
// lesson, and the reward shows as for any dig.
TEST_F(AdventureWindowTest, ANewPlayersFirstVisitIsLedToDigTheStoneTheLessonPointsAt) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    // The touches the tutorial's tap-anywhere reads, from the window's pointer as the game has them.
    platform::input::TouchInput touches(pointer);
    platform::input::TouchInput::SetCurrent(&touches);
    // The step counter below asks for the lesson by this same name; the two strings have to stay
    // equal.
    SwitchOffPackSequencesBut("Tutorial Adventure");
    // Level 2 again, the third one. Unlike the test above, nothing marks the intro's compasses as
    // claimed, so the intro popup comes up on this visit.
    ASSERT_TRUE(StartAtLevelWithNoPopups(2));
    GameContext& game = *Game();
    adventure::AdventureService& adventure = game.Adventure().AdventureService();
    ui::window::gamehud::AdventureHudButton* button = AdventureButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->Button(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 120));
    Click(*button->Button());
    ASSERT_TRUE(RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }));
    ASSERT_TRUE(adventure.IsActive());
    AdventureContext* visit = AdventureContext::Instance();
    ASSERT_NE(visit, nullptr);
    // Exactly one sequence is expected, which makes front() on the next line both valid and
    // certain to be the lesson.
    ASSERT_EQ(visit->TutorialServiceAdventure->Sequences().size(), 1U);
    const tutorial::TutorialSequence& lesson = *visit->TutorialServiceAdventure->Sequences().front();
    // The test follows the lesson by this number: 1 while the intro popup is open, 2 while the
    // bubble speaks, 3 while the hand points at the stone.
    const auto step = [visit] {
        return visit->TutorialServiceAdventure->GetTutorialGroupCurrentStepCount("Tutorial Adventure");
    };

    ui::popup::PopupController& popups = game.Popups().PopupController();
    ui::popup::adventure::AdventureIntroTutorialPopupProvider* intro = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(intro); }, 120)) << "the intro shows first";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 240));
    // Read before the claim button is clicked, because closing the intro moves the lesson to step
    // 2.
    EXPECT_EQ(step(), 1) << "the lesson waits for it";
    ASSERT_NE(intro->ClaimButton(), nullptr);
    Click(*intro->ClaimButton());
    ASSERT_TRUE(RunUntil([&] { return step() == 2; }, 240)) << "the intro closed";
    tutorial::TutorialProviderPool& pool = game.Tutorial().TutorialProviderPool();
    EXPECT_EQ(pool.BubblePool()->CountActive(), 1U);
    RunFrames(120);
    SaveScreen("adventure-lesson-welcome");

    // Anywhere on the map: its taps are off while the bubble speaks.
    Click(platform::ui::Vector2{static_cast<float>(window->PixelWidth()) * 0.5f,
                                static_cast<float>(window->PixelHeight()) * 0.6f});
    // Only the tap can be credited with this move: 120 frames have already passed on step 2, and
    // the bubble was still waiting. In a 720 by 1280 window the tap lands at 360, 768.
    ASSERT_TRUE(RunUntil([&] { return step() == 3; }, 120)) << "the click went on";
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U);
    SaveScreen("adventure-lesson-dig");

    tobrins::adventure::AdventureLevelData& map = visit->AdventureLevelDataController->LevelData();
    // Zone 1 and cell 4_2 are written out here and in the state check at the end. They must name
    // the stone the lesson points at, or the click won't finish it.
    ui::adventure::ResourceInStoneVisual* stone = visit->AdventureEnvironmentManager->CellView(1, "4_2");
    ASSERT_NE(stone, nullptr);
    const platform::engine::Vector3 shown =
        game.Camera().CameraService().WorldPositionToScreenPoint(stone->Owner().GetTransform().Position());
    Click(platform::ui::Vector2{shown.x, shown.y});
    // The lesson is checked before the reward popup is dealt with: the dig itself ends it, not the
    // closing of the popup.
    ASSERT_TRUE(RunUntil([&lesson] { return !lesson.IsRunning(); }, 120)) << "the dig ended the lesson";
    ui::popup::BasePopupProvider* reward = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(reward); }, 240)) << "the reward popup opened";
    ASSERT_TRUE(RunUntil([this] { return InputFree(); }, 240));
    ASSERT_NE(reward->CloseButton(), nullptr);
    Click(*reward->CloseButton());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 240));
    EXPECT_EQ(map.TryGetEntity(1, "4_2")->State, AdventureEntityState::Claimed);
    // The pool had one active bubble at step 2; zero here shows that the lesson put it away.
    EXPECT_EQ(pool.BubblePool()->CountActive(), 0U);
    SaveScreen("adventure-lesson-over");
}

}  // namespace
}  // namespace tobrins::startup
