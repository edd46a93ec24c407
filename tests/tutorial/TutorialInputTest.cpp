/*
 * Checks how the tutorial narrows input to chosen objects, and how it finds those objects. The
 * blocker's state holds a limit flag and a list of interactable objects, and a raycaster on a
 * created object reads that same state. The raycast tests change the state and compare the names
 * hit at one point, in hit order. The remaining tests cover a touch count fixed once per frame,
 * and an id lookup over UI roots through which the finders get their answers.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTestSupport.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/nodes/finders/MiniGameRockButtonsFinder.h"
#include "tutorial/nodes/finders/UiFinders.h"
#include "tutorial/view/GameInputOverride.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialRaycaster.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "ui/common/TutorialId.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

namespace tobrins::tutorial {
namespace input_limiting_cases {

using platform::engine::GameObject;
using platform::ui::RaycastResult;
using platform::ui::Vector2;
using Names = std::vector<std::string>;

class TutorialInputTest : public platform::ui::testing::UiTest {
protected:
    // Release is static and works on state that raycasters share, so without it a limit set by one
    // test could reach the next.
    ~TutorialInputTest() override { TutorialInputBlocker::Release(); }

    // A canvas whose raycaster limits: a panel with a button and the button's label, all at one
    // point, and a second canvas with a plain raycaster beside it.
    GameObject& MakeLimitedCanvas() {
        GameObject& object = Scene().CreateGameObject("Canvas");
        object.AddComponent<platform::ui::Canvas>();
        object.AddComponent<TutorialRaycaster>();
        return object;
    }

    // Keeps the order of the hits, which the tests compare: a child comes before its parent, as in
    // Label, Button, Panel. It dereferences every hit's object, so it fits only lists in which
    // each hit names one.
    static Names NamesAt(Vector2 point) {
        Names names;
        for (const RaycastResult& hit : platform::ui::UiRaycaster::RaycastAll(point)) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }

    // Asks the blocker anew on each call, so a test that has called Release does not go on using a
    // state fetched earlier.
    InputBlockerState& State() { return blocker.State(); }

    TutorialInputBlocker blocker;
};

TEST_F(TutorialInputTest, ALimitKeepsOnlyTheHitsInsideTheInteractableSubtrees) {
    GameObject& canvas = MakeLimitedCanvas();
    // The three images are nested in the hierarchy and in size, so the point {10, 10} falls on all
    // of them and only the limit decides which hits remain.
    GameObject& panel = MakeImage(canvas, "Panel", At(0, 0, 200, 200));
    GameObject& button = MakeImage(panel, "Button", At(0, 0, 100, 100));
    MakeImage(button, "Label", At(0, 0, 50, 50));

    EXPECT_EQ(NamesAt({10, 10}), (Names{"Label", "Button", "Panel"})) << "no limit: the standard hits";

    State().IsInputLimited = true;
    EXPECT_TRUE(NamesAt({10, 10}).empty()) << "nothing is interactable";

    State().Add(button);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"Label", "Button"})) << "the button and its child, not its parent";

    // An object listed twice stays interactable until both grants are taken back.
    State().Add(button);
    State().Remove(button);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"Label", "Button"}));
    State().Remove(button);
    EXPECT_TRUE(NamesAt({10, 10}).empty());

    // A destroyed entry of the list is skipped, the others still count.
    GameObject& gone = MakeImage(canvas, "Gone", At(300, 300, 10, 10));
    State().Add(gone);
    State().Add(panel);
    platform::engine::Destroy(gone);
    // The frame lets the destruction take effect while the entry is still in the list.
    RunFrames(1);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"Label", "Button", "Panel"}));
}

TEST_F(TutorialInputTest, TheFilterAlsoDropsHitsAlreadyInTheListAndKeepsHitsWithoutAnObject) {
    GameObject& canvas = MakeLimitedCanvas();
    GameObject& button = MakeImage(canvas, "Button", At(0, 0, 100, 100));
    GameObject& other = MakeImage(canvas, "Other", At(0, 0, 100, 100));
    State().IsInputLimited = true;
    State().Add(button);

    // Stands for a list that earlier raycasters have already added to. Other is outside the
    // granted button and goes, although it was there before the call. The entry without an object
    // stays in front, and this raycast adds Button behind it.
    std::vector<RaycastResult> results(2);
    results[0].gameObject = &other;
    // results[1] names no object.
    canvas.GetComponent<TutorialRaycaster>()->Raycast({10, 10}, results);

    Names names;
    for (const RaycastResult& hit : results) {
        names.push_back(hit.gameObject != nullptr ? hit.gameObject->Name() : "<none>");
    }
    EXPECT_EQ(names, (Names{"<none>", "Button"}));
}

TEST_F(TutorialInputTest, ARaycasterReadsTheSharedLimitFromItsCreationToItsDestruction) {
    State().IsInputLimited = true;
    {
        // Built without a game object, so it reads an unlimited state although the shared limit is
        // already on.
        TutorialRaycaster detached;
        EXPECT_FALSE(detached.State()->IsInputLimited) << "before its object is created";
    }

    GameObject& canvas = MakeLimitedCanvas();
    MakeImage(canvas, "Button", At(0, 0, 100, 100));
    auto* raycaster = canvas.GetComponent<TutorialRaycaster>();
    // Compares addresses: the raycaster must use the blocker's own state and not a copy, or later
    // changes would not reach it.
    EXPECT_EQ(raycaster->State().get(), &State());
    EXPECT_TRUE(NamesAt({10, 10}).empty());

    // The raycaster is still alive here and has to see the limit go without being created again.
    TutorialInputBlocker::Release();
    EXPECT_EQ(NamesAt({10, 10}), (Names{"Button"}));
    EXPECT_TRUE(State().InteractableObjects.empty());
}

TEST_F(TutorialInputTest, TheTouchCountEndsAtTheFirstTouchThatEndedAndIsCountedOncePerFrame) {
    platform::input::TouchInput touches;
    GameInputOverride input(touches);
    RunFrames(1);
    EXPECT_EQ(input.TouchCount(), 0);

    RunFrames(1);
    touches.Press(0, {1, 1});
    touches.Press(1, {2, 2});
    touches.Press(2, {3, 3});
    EXPECT_EQ(input.TouchCount(), 3) << "began";

    RunFrames(1);
    touches.MoveTo(0, {5, 5});
    EXPECT_EQ(input.TouchCount(), 3) << "moved and stationary";
    // The release comes after this frame's count was taken, so the answer stays 3 even though a
    // touch has now ended.
    touches.Release(1, {2, 2});
    EXPECT_EQ(input.TouchCount(), 3) << "the count of a frame holds for the whole frame";

    RunFrames(1);
    EXPECT_EQ(touches.Touches().size(), 2U) << "a touch that ended is gone the next frame";

    RunFrames(1);
    touches.Press(1, {2, 2});
    touches.Release(2, {3, 3});
    // Finger 0, then finger 2 ending, then finger 1 pressed again: the new touch is not processed.
    EXPECT_EQ(input.TouchCount(), 2);

    RunFrames(1);
    touches.CancelAll();
    // Fingers 0 and 1 are both down when everything is cancelled. The count stops at the first of
    // them, which gives 1 and not 2.
    EXPECT_EQ(input.TouchCount(), 1) << "a cancelled touch ends the count too";
}

TEST_F(TutorialInputTest, UiObjectsAreFoundByTheirIdTheLastRootWinningAndAfterARebuild) {
    GameObject& windows = Scene().CreateGameObject("Windows");
    GameObject& popups = Scene().CreateGameObject("Popups");
    GameObject& first = windows.CreateChild("InWindow");
    first.AddComponent<ui::common::TutorialId>("Shared");
    GameObject& hidden = popups.CreateChild("Hidden");
    // Only the parent is switched off, so the lookup has to descend through an inactive object to
    // reach the marked child.
    hidden.SetActive(false);
    GameObject& second = hidden.CreateChild("InPopup");
    second.AddComponent<ui::common::TutorialId>("Shared");
    GameObject& button = windows.CreateChild("Button");
    button.AddComponent<ui::common::TutorialId>("BuyWorkerButton");

    // The null root between the two real ones must be skipped without losing the root after it.
    TutorialUiAccessProvider provider({&windows, nullptr, &popups});
    EXPECT_EQ(&provider.GetSceneObject("Shared"), &second) << "found later in root order, inactive too";
    EXPECT_EQ(provider.GetComponent<ui::common::TutorialId>("BuyWorkerButton"),
              button.GetComponent<ui::common::TutorialId>());

    // The lookup above has already cached this button. Once it is destroyed, the same id must lead
    // to its replacement and not to the stale entry.
    platform::engine::Destroy(button);
    RunFrames(1);
    GameObject& again = windows.CreateChild("ButtonAgain");
    again.AddComponent<ui::common::TutorialId>("BuyWorkerButton");
    EXPECT_EQ(&provider.GetSceneObject("BuyWorkerButton"), &again) << "the cache is rebuilt";

    EXPECT_THROW(provider.GetSceneObject(""), std::invalid_argument);
    // Caught by hand because the text is compared as well as the type. FAIL covers the case in
    // which nothing is thrown.
    try {
        provider.GetSceneObject("Missing");
        FAIL() << "an unknown id is an authoring error";
    } catch (const TutorialError& error) {
        EXPECT_STREQ(error.what(), "Tutorial error. Can't find object with id \"Missing\"");
    }
}

TEST_F(TutorialInputTest, TheIdFindersAnswerTheMarkedObjectAndTheMiniGamesCratesInGridOrder) {
    namespace storage = ui::window::minigames::storage;
    GameObject& windows = Scene().CreateGameObject("Windows");
    GameObject& grid = windows.CreateChild("Elements");
    // The grid is marked by this id alone, and both finders below depend on it: one answers the
    // grid itself, the other the crate images of the elements built under it.
    grid.AddComponent<ui::common::TutorialId>(
        std::string(storage::StorageMiniGameVisualisation::GridTutorialId));
    storage::StorageFieldElementView& first = storage::StorageFieldElementView::Build(grid);
    storage::StorageFieldElementView& second = storage::StorageFieldElementView::Build(grid);
    TutorialUiAccessProvider provider({&windows});

    MiniGameRockButtonsFinder crates(std::make_shared<MiniGameRockButtonsFinderData>(), provider);
    // Guards the comparison below, where a null image would match a finder that answered null.
    ASSERT_NE(first.NotOpenedImage(), nullptr);
    EXPECT_EQ(crates.Get(), (std::vector<GameObject*>{first.NotOpenedImage(), second.NotOpenedImage()}));

    auto record = std::make_shared<UiObjectByIdFinderData>();
    record->Id = std::string(storage::StorageMiniGameVisualisation::GridTutorialId);
    UiObjectByIdFinder byId(record, provider);
    EXPECT_EQ(byId.Get(), &grid);
}

}  // namespace input_limiting_cases
}  // namespace tobrins::tutorial
