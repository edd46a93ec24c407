/*
 * Boots the game with tutorial sequences written as JSON and checks what they do to the input, the
 * interface and the saved record. A test settles its content first, through UsePackWith, the
 * pack's own tutorial or the fixture's default; then it boots, waits for GameReady and runs frames
 * until a condition holds. Main-game sequences are reached through Tutorial(), the adventure's
 * through the context of a started visit, and both kinds act on input services of the same game
 * scene. Content has to be chosen before Boot, since the sequences are looked up once the game is
 * ready. The last test skips the running sequences: it builds nodes with a factory of its own and
 * calls the activities by hand.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "adventure/AdventureService.h"
#include "config/CardsConfig.h"
#include "field/Barrel.h"
#include "field/EntityDropService.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "field/view/CameraScroll.h"
#include "field/view/EntityClickService.h"
#include "field/view/EntityDragService.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "startup/roots/adventure/AdventureContext.h"
#include "startup/roots/game/AdventureModule.h"
#include "startup/roots/game/CameraModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/LevelModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/TutorialModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/factory/TutorialSequenceFactory.h"
#include "tutorial/graph/ITutorialActivity.h"
#include "tutorial/graph/TutorialObject.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/TutorialEvent.h"
#include "tutorial/runtime/TutorialLoader.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "tutorial/view/BlackHoleMultiple.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/TutorialInputBlocker.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialUiAccessProvider.h"
#include "tutorial/view/TutorialView.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/BottomHudButton.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/BuyWorkerHudButton.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "userdata/CardContainer.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"

namespace tobrins::startup {
namespace {

namespace json = platform::json;

// Adds the tutorial's helpers to the common fixture. UsePackWith and Chapter prepare content and
// belong before Boot; Tutorial() and VisitWithItsSequenceRunning() reach into the game scene and
// belong after GameReady; SavedGroup reads the disk and can be polled at any time after that.
class TutorialRootTest : public test_support::RootsFixture {
protected:
    // A copy of the default pack with the sequences given (name, document) labelled "tutorial"; one
    // named like a sequence of the pack takes its place. The pack's other sequences are switched
    // off in the main game's record, the given ones are not.
    void UsePackWith(const std::vector<std::pair<std::string, std::string>>& sequences) {
        // The pack is edited in a copy, so the content that other tests boot from keeps its
        // catalogue and its sequences.
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(contentCopy_.Path() / "tutorial");
        const std::filesystem::path catalogue = contentCopy_.Path() / "catalogue.json";
        // A catalogue that cannot be read is parsed as an empty object instead of dereferencing an
        // empty optional.
        json::Value pack = json::Parse(platform::device::FileSystem::ReadAllText(catalogue).value_or("{}"));
        json::Value assets = json::Value::MakeArray();
        json::Value disabled = json::Value::MakeArray();
        // Names are compared whole with the catalogue's keys, so replacing a sequence of the pack
        // takes its exact key, spaces included.
        const auto given = [&sequences](const std::string& key) {
            return std::any_of(sequences.begin(), sequences.end(),
                               [&key](const auto& sequence) { return sequence.first == key; });
        };
        // Sorts the old entries three ways. An entry whose key is given is dropped, and its new
        // version is added further down. Another entry labelled "tutorial" is kept and its key is
        // noted as disabled. The rest are kept as they are. With "Tutorial Adventure" given, the
        // pack's entry of that key vanishes and is not disabled, while "Tutorial Event Welcome"
        // stays in the catalogue but is switched off.
        for (const json::Value& entry : pack["assets"].Items()) {
            const json::Value* key = entry.Find("key");
            // The skip has to come before the label check: a given name that landed in the
            // disabled list would switch off the new sequence as well, as the record goes by key.
            if (key != nullptr && given(key->AsString())) {
                continue;
            }
            // An entry without a key or without an array of labels cannot be a sequence to switch
            // off; it still reaches the new list below.
            const json::Value* labels = entry.Find("labels");
            if (key != nullptr && labels != nullptr && labels->IsArray()) {
                for (const json::Value& label : labels->Items()) {
                    if (label.IsString() && label.AsString() == "tutorial") {
                        disabled.Push(*key);
                    }
                }
            }
            // Switched-off sequences stay in the catalogue too, so the loader still meets them and
            // the record alone keeps them from running.
            assets.Push(entry);
        }
        for (const auto& [name, document] : sequences) {
            // A fatal assertion returns from the function it stands in and therefore needs one
            // that returns void. VisitWithItsSequenceRunning returns a pointer, which is why it
            // reports with ADD_FAILURE instead.
            ASSERT_TRUE(platform::device::FileSystem::WriteAllText(
                contentCopy_.Path() / "tutorial" / (name + ".json"), document));
            // The entry has the shape the loop above looks for: a key, a file path relative to the
            // pack's root and an array of labels. The name serves as both key and file name, so it
            // has to be valid as a file name.
            json::Value entry = json::Value::MakeObject();
            entry["key"] = name;
            entry["type"] = "TextAsset";
            entry["file"] = "tutorial/" + name + ".json";
            json::Value labels = json::Value::MakeArray();
            labels.Push("tutorial");
            entry["labels"] = std::move(labels);
            assets.Push(std::move(entry));
        }
        // The list is replaced only after the loop above is done, because that loop reads its
        // entries by reference out of the old one.
        pack["assets"] = std::move(assets);
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(catalogue, json::Dump(pack)));
        UseContent(contentCopy_.Path());
        // The record is written with no "checkpoints" member, so SavedGroup answers false for a
        // group until the running game has saved it.
        json::Value record = json::Value::MakeObject();
        record["disabledSequences"] = std::move(disabled);
        Write("Main/tutorial.json", json::Dump(record));
    }

    // Two reported steps, the first registering the checkpoint `marker` of the group `group`; the
    // second passes at once, or waits a long while.
    static std::string Chapter(const std::string& group, const std::string& marker, bool secondWaits) {
        // The text stops before the closing brace of the step, so that the next statement can
        // either add a checker or close the node.
        std::string second = R"({"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000004",
             "Step": "2", "Description": "done", "NextStep": "00000000-0000-0000-0000-000000000005")";
        // When the step waits, it names checker 6 and the timer node with that id follows it;
        // otherwise the brace just closes. Both endings leave a trailing comma, because the end
        // node comes next in the array.
        second += secondWaits ? R"(, "Checker": "00000000-0000-0000-0000-000000000006"},
            {"$type": "TimerCheckerData", "Guid": "00000000-0000-0000-0000-000000000006", "Timer": 100000},)"
                              : "},";
        // The path runs from begin 1 to step 2, on to step 4 and then to end 5, with checkpoint 3
        // hanging off the first step through "CheckPointOut". Group and marker are pasted in
        // without escaping, so neither may hold a quote or a backslash.
        return R"({"ObjectData": [
            {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
             "StepOut": "00000000-0000-0000-0000-000000000002"},
            {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1",
             "Description": "welcome", "IsVisible": true,
             "NextStep": "00000000-0000-0000-0000-000000000004",
             "CheckPointOut": "00000000-0000-0000-0000-000000000003"},
            {"$type": "TutorialCheckPointData", "Guid": "00000000-0000-0000-0000-000000000003",
             "Group": ")" +
               group + R"(", "CheckPointMarker": ")" + marker +
               R"(", "StepOut": "00000000-0000-0000-0000-000000000004"},
            )" +
               second + R"(
            {"$type": "TutorialEndData", "Guid": "00000000-0000-0000-0000-000000000005"}],
            "Properties": {"Priority": 1, "IsHint": false}})";
    }

    // Whether the mode's saved tutorial progress on disk holds the group.
    bool SavedGroup(const std::string& group) const {
        // The file is read again on each call, which lets RunUntil poll this method while a save
        // is still to come. A document that is not an object, or one without "checkpoints", counts
        // as not saved rather than as a failure.
        const json::Value saved = ReadJson("Main/tutorial.json");
        const json::Value* checkpoints = saved.IsObject() ? saved.Find("checkpoints") : nullptr;
        return checkpoints != nullptr && checkpoints->Find(group) != nullptr;
    }

    // Goes through the running game scene on each call, so it needs a booted game; the tests wait
    // for GameReady before they use it.
    tutorial::TutorialService& Tutorial() const { return Game()->Field().TutorialService(); }

    // Starts an adventure visit and waits until the pack's one adventure sequence runs in it; none
    // (and a failure said) when it does not.
    AdventureContext* VisitWithItsSequenceRunning() {
        adventure::AdventureService& adventure = Game()->Adventure().AdventureService();
        adventure.RunAdventureMode();
        // The wait also ends when the visit is gone, so that a refused visit fails at once instead
        // of using up the whole wait. Because of that second way out, IsActive has to be asked
        // again afterwards to tell success from refusal.
        if (!RunUntil([&adventure] { return adventure.IsActive() || !adventure.HasVisit(); }) ||
            !adventure.IsActive()) {
            ADD_FAILURE() << "the visit did not start";
            return nullptr;
        }
        AdventureContext* visit = AdventureContext::Instance();
        // Exactly one sequence is demanded, so none and two both fail here. The poll below and the
        // callers take front() on the strength of this check.
        if (visit == nullptr || visit->TutorialServiceAdventure->Sequences().size() != 1U) {
            ADD_FAILURE() << "the visit has no adventure sequence";
            return nullptr;
        }
        // An active visit does not yet mean a running sequence, so this is a wait of its own.
        // Callers that get a pointer can rely on the sequence having been seen running.
        if (!RunUntil(
                [visit] { return visit->TutorialServiceAdventure->Sequences().front()->IsRunning(); })) {
            ADD_FAILURE() << "the adventure's sequence does not run";
            return nullptr;
        }
        return visit;
    }

    // Held by the fixture and not by UsePackWith, because the game is booted from this path after
    // that method has returned.
    platform::device::test_support::TemporaryDirectory contentCopy_;
};

// Without any sequence (the pack's are switched off in the record) the gate still opens once the
// HUD and the level are ready: the field's timers that wait for it run as before.
TEST_F(TutorialRootTest, TheGameStartsWithoutATutorialWhenThePacksSequencesAreSwitchedOff) {
    // Neither UsePackWith nor withPackTutorial_ is used, so this is the fixture's default set-up.
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The loader and the service are asked separately: the loader has read the pack's sequences,
    // while the service has none to run. Without the first check, an empty pack would pass the
    // test as well.
    EXPECT_FALSE(root_->Content().TutorialLoader().Sequences().empty()) << "the pack has its tutorial";
    EXPECT_TRUE(Tutorial().Sequences().empty());
    // The gate opens some frames after the game is ready, hence the wait. It has to open although
    // no sequence exists, and IsActive must still say that no tutorial is going on.
    EXPECT_TRUE(RunUntil([this] { return Tutorial().IsEnabled(); }));
    EXPECT_FALSE(Tutorial().IsActive());
    EXPECT_FALSE(log_.Contains("Tutorial error", platform::log::LogLevel::Warning));
}

// Uses the chapter whose second step does not wait, so the sequence runs through to its end as
// soon as the gate lets it start.
TEST_F(TutorialRootTest, APacksSequenceRunsOnceTheGateOpensAndItsCheckpointReachesTheDisk) {
    UsePackWith({{"Tutorial 1 Intro", Chapter("intro", "first", false)}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Tutorial().Sequences().size(), 1U);
    EXPECT_EQ(Tutorial().Sequences().front()->Name(), "Tutorial 1 Intro");
    ASSERT_TRUE(RunUntil([this] { return Tutorial().IsEnabled(); }));
    // The count covers steps entered, not steps left: it is 2 here after both steps of the
    // chapter, and the adventure test below reads 2 as well while its second step is still
    // waiting.
    EXPECT_EQ(Tutorial().GetTutorialGroupCurrentStepCount("Tutorial 1 Intro"), 2);
    EXPECT_FALSE(Tutorial().Sequences().front()->IsRunning()) << "it has reached its end";
    // The checkpoint's activation saves the player's data.
    EXPECT_TRUE(RunUntil([this] { return SavedGroup("intro"); }));
}

// The adventure's sequence is the adventure's alone, and its checkpoint reaches the disk too.
TEST_F(TutorialRootTest, TheAdventuresSequenceRunsInAVisitAndItsCheckpointIsSaved) {
    // The second step waits on its timer here, so the visit's sequence is still running when it is
    // looked at. The same chapter without the wait would be over too soon for
    // VisitWithItsSequenceRunning to see it run.
    UsePackWith({{"Tutorial Adventure", Chapter("adventure", "camp", true)}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The sequence is in the pack, yet the main game's service must not list it; only the visit's
    // own service does.
    EXPECT_TRUE(Tutorial().Sequences().empty());
    // Frames run before the subscription, so saves triggered during them do not land in the list.
    RunFrames(10);
    // Declared before the subscriptions because the callback refers to it: locals are destroyed in
    // reverse order, so the list outlives them.
    std::vector<std::string> saves;
    platform::reactive::CompositeDisposable subscriptions;
    // The subscription has to stand before the visit starts, since the checkpoint comes with the
    // first step and its trigger would otherwise be missed.
    subscriptions.Add(Game()->Mining().PruvoSaveUserDataService().ForceSaveAllTrigger().Subscribe(
        [&saves](const std::string& caller) { saves.push_back(caller); }));
    AdventureContext* visit = VisitWithItsSequenceRunning();
    ASSERT_NE(visit, nullptr);
    // It waits on its second step's timer.
    EXPECT_EQ(visit->TutorialServiceAdventure->GetTutorialGroupCurrentStepCount("Tutorial Adventure"), 2);
    // The save is first awaited on the disk and only then looked up in the list of callers, so by
    // that time the checkpoint's trigger has had its chance to fire.
    EXPECT_TRUE(RunUntil([this] { return SavedGroup("adventure"); }));
    // The scene's save service saved on the adventure's checkpoint, not only on its own triggers.
    EXPECT_NE(std::find(saves.begin(), saves.end(), "CheckPointActivation"), saves.end());
}

// A lock that a step put on the input lasts while its sequence runs, and goes with the sequence
// however the sequence ends, so the player is never left with a game that ignores every touch.
TEST_F(TutorialRootTest, DisposingTheSequencesMidStepReleasesEveryInputLimit) {
    // The waiting second step keeps the sequence in mid-step for the whole test; with a step that
    // passes at once there would be no running sequence left to dispose.
    UsePackWith({{"Tutorial 1 Intro", Chapter("intro", "first", true)}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Tutorial().Sequences().size(), 1U);
    ASSERT_TRUE(
        RunUntil([this] { return Tutorial().IsEnabled() && Tutorial().Sequences().front()->IsRunning(); }));

    // These are the scene's services, not parts of the sequence, so the references stay usable
    // after the sequences are disposed and can show whether the locks are gone.
    tutorial::InputBlockerState& state = Game()->Tutorial().TutorialInputBlocker().State();
    field::view::EntityClickService& clicks = Game()->Portal().EntityClickService();
    field::view::EntityDragService& drags = Game()->Drag().EntityDragService();
    field::view::CameraScroll& scroll = Game()->Camera().CameraScroll();
    // The HUD's buy button carries its tutorial id.
    platform::engine::GameObject& buy = Game()->Tutorial().TutorialUiAccessProvider().GetSceneObject(
        std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
    // Makes sure that the id leads to the real buy button and not merely to some object registered
    // under it.
    EXPECT_NE(buy.GetComponent<ui::window::gamehud::BuyWorkerHudButton>(), nullptr);

    // Moves by hand each setting that expectReleased looks at away from its default. The barrel
    // and the cell {1, 1} are arbitrary: the checks ask only whether a filter or a drop cell is
    // still set, not which one. It is called before each way of ending, because the first release
    // clears everything.
    const auto lock = [&] {
        state.IsInputLimited = true;
        state.Add(buy);
        clicks.SetIsEnabled(false);
        clicks.SetFilter(std::make_shared<field::Barrel>());
        drags.SetIsEnabled(false);
        drags.SetTutorialDropPosition(common::Int2{1, 1});
        scroll.SetIsActive(false);
    };
    // The text names the way the sequence ended, as the same checks run after both and a bare
    // failure would not tell them apart.
    const auto expectReleased = [&](const char* how) {
        EXPECT_FALSE(state.IsInputLimited) << how;
        EXPECT_TRUE(state.InteractableObjects.empty()) << how;
        EXPECT_TRUE(clicks.IsEnabled()) << how;
        EXPECT_EQ(clicks.Filter(), nullptr) << how;
        EXPECT_TRUE(drags.IsEnabled()) << how;
        EXPECT_FALSE(drags.TutorialDropPosition().has_value()) << how;
        EXPECT_TRUE(scroll.IsActive()) << how;
    };

    // The interface's raycasts see the limit: only the buy button's own hits stay.
    const platform::ui::RectTransform* rect = platform::ui::RectTransform::Find(buy);
    // Find gives a pointer that may be null, and the area below is read through it, so the test
    // must stop here when there is none.
    ASSERT_NE(rect, nullptr);
    const platform::ui::Rect area = rect->ScreenRect();
    // The raycasts go through the middle of the button: an area at x 100 with width 60 is hit at x
    // 130.
    const platform::ui::Vector2 centre{area.x + area.width / 2.0f, area.y + area.height / 2.0f};
    // Counts the hits that belong to the button or to something inside it. It casts anew on each
    // call, so the result follows the current state of the limit.
    const auto hitsUnderBuy = [&] {
        std::size_t under = 0;
        for (const platform::ui::RaycastResult& hit : platform::ui::UiRaycaster::RaycastAll(centre)) {
            // Climbs from the object that was hit towards the root, starting with the object
            // itself. The break counts a hit once, and a chain that ends without meeting the
            // button adds nothing.
            for (const platform::engine::GameObject* walk = hit.gameObject; walk != nullptr;
                 walk = walk->Parent()) {
                if (walk == &buy) {
                    ++under;
                    break;
                }
            }
        }
        return under;
    };
    // Taken while nothing is limited, as the upper bound for the count under the lock further
    // down.
    const std::size_t before = platform::ui::UiRaycaster::RaycastAll(centre).size();
    // Guards the comparison after the lock, where 0 equal to 0 would otherwise pass without the
    // button ever being hit.
    ASSERT_GT(hitsUnderBuy(), 0U);
    // With the limit on and no object allowed, the raycast must come back empty, the button's own
    // hits included. The flag is then put back so that lock() starts from the default state.
    state.IsInputLimited = true;
    EXPECT_TRUE(platform::ui::UiRaycaster::RaycastAll(centre).empty()) << "nothing is interactable";
    state.IsInputLimited = false;

    lock();
    // The total must equal the hits under the button, which means nothing else came through. If
    // the spot gave 5 hits before, 2 of them on the button, the raycast must now give 2 and the
    // helper 2 as well.
    EXPECT_EQ(platform::ui::UiRaycaster::RaycastAll(centre).size(), hitsUnderBuy());
    EXPECT_LE(hitsUnderBuy(), before);
    // A few updates of the running sequence must leave the locks alone; they go when the sequence
    // ends, not when a frame passes.
    RunFrames(5);
    EXPECT_TRUE(state.IsInputLimited) << "the step still runs";
    EXPECT_FALSE(clicks.IsEnabled());

    // No frame runs between this call and the checks, so the release has to happen inside
    // SetIsEnabled itself. The same holds for Dispose below.
    Tutorial().SetIsEnabled(false);
    expectReleased("the gate switched the tutorial off");

    // The gate is opened and the locks are set again, so that the second check cannot pass merely
    // on what the first release left behind.
    Tutorial().SetIsEnabled(true);
    lock();
    Tutorial().Dispose();
    expectReleased("the scene's sequences were disposed");
}

// A step whose activities lock the UI but for the buy button and the field's listener, switch off
// the field's taps and drags, narrow the taps to the portal and the drops to one cell (and in the
// adventure switch off the cells' taps and the camera's scroll) holds all of it until its step
// is left; when the service disposes the sequence mid-step, everything is back to its default.
TEST_F(TutorialRootTest, AStepsOwnLocksAreAllLiftedWhenItsSequenceIsDisposedMidStep) {
    // Activities given in the step (ids from 20), over a step that waits a long while.
    const auto locking = [](const std::string& activities, const std::string& nodes) {
        // Activities 20 and 21 are part of each document, but the step holds only what the id list
        // names, so callers have to list them too. The extra nodes follow a comma and close the
        // array, so they must hold at least one node and no trailing comma. The step waits on
        // timer 3 and leads to end 4.
        return R"({"ObjectData": [
            {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
             "StepOut": "00000000-0000-0000-0000-000000000002"},
            {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1",
             "Description": "locked", "IsVisible": true,
             "Checker": "00000000-0000-0000-0000-000000000003",
             "NextStep": "00000000-0000-0000-0000-000000000004", "Activities": [)" +
               activities + R"(]},
            {"$type": "TimerCheckerData", "Guid": "00000000-0000-0000-0000-000000000003", "Timer": 100000},
            {"$type": "TutorialEndData", "Guid": "00000000-0000-0000-0000-000000000004"},
            {"$type": "InputLockActivityData", "Guid": "00000000-0000-0000-0000-000000000020",
             "UiUnlocked": false, "ClickUnlocked": false, "DragUnlocked": false},
            {"$type": "LimitDropActivityData", "Guid": "00000000-0000-0000-0000-000000000021",
             "GridPosition": {"x": 4, "y": 6}},)" +
               nodes + R"(],
            "Properties": {"Priority": 1, "IsHint": false}})";
    };
    // To the shared locks this adds 22, which opens the interface for the element that finder 23
    // looks up by id, and 24, which narrows the taps to the entity found by 25. The checks below
    // compare that entity with the field's first portal.
    const std::string main = locking(
        R"("00000000-0000-0000-0000-000000000020", "00000000-0000-0000-0000-000000000021",
           "00000000-0000-0000-0000-000000000022", "00000000-0000-0000-0000-000000000024")",
        R"({"$type": "ElementAccessActivityData", "Guid": "00000000-0000-0000-0000-000000000022",
            "Finder": "00000000-0000-0000-0000-000000000023"},
           {"$type": "UiObjectByIdFinderData", "Guid": "00000000-0000-0000-0000-000000000023",
            "Id": "BuyWorkerButton"},
           {"$type": "LimitClickActivityData", "Guid": "00000000-0000-0000-0000-000000000024",
            "Finder": "00000000-0000-0000-0000-000000000025"},
           {"$type": "EntityFinderData", "Guid": "00000000-0000-0000-0000-000000000025", "Type": 9})");
    // Lists the shared activities 20 and 21 again and adds two of its own, 26 for the taps on the
    // adventure's cells and 27 for the camera. It names no element to keep open and no entity to
    // narrow the taps to.
    const std::string adventure = locking(
        R"("00000000-0000-0000-0000-000000000020", "00000000-0000-0000-0000-000000000021",
           "00000000-0000-0000-0000-000000000026", "00000000-0000-0000-0000-000000000027")",
        R"({"$type": "InputLockAdventureActivityData", "Guid": "00000000-0000-0000-0000-000000000026",
            "AdventureClickUnlocked": false},
           {"$type": "CameraScrollBlockActivityData", "Guid": "00000000-0000-0000-0000-000000000027",
            "ScrollUnlocked": false})");
    // Both sequences go into one pack: the first runs in the game scene, the second only after a
    // visit has started, so one boot covers both.
    UsePackWith({{"Tutorial 1 Locks", main}, {"Tutorial Adventure", adventure}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // A sequence with a record that cannot be built is left out of the list, so a size of 1 shows
    // that each node of the first document was built.
    ASSERT_EQ(Tutorial().Sequences().size(), 1U) << "every record has its node";
    ASSERT_TRUE(
        RunUntil([this] { return Tutorial().IsEnabled() && Tutorial().Sequences().front()->IsRunning(); }));
    RunFrames(3);

    tutorial::InputBlockerState& state = Game()->Tutorial().TutorialInputBlocker().State();
    field::view::EntityClickService& clicks = Game()->Portal().EntityClickService();
    field::view::EntityDragService& drags = Game()->Drag().EntityDragService();
    field::EntityDropService& drops = Game()->Drag().EntityDropService();
    field::view::CameraScroll& scroll = Game()->Camera().CameraScroll();
    platform::engine::GameObject& buy = Game()->Tutorial().TutorialUiAccessProvider().GetSceneObject(
        std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
    // Looked up apart from the button because activity 22 names the button alone, yet the listener
    // of the field's input has to stay reachable as well.
    platform::engine::GameObject* listener = root_->Interface().UIProvider().InputEventsListener();
    ASSERT_NE(listener, nullptr);
    const auto& portals = Game()->Field().Field().GetAll<field::Portal>();
    // An empty field yields null here instead of calling front() on an empty list. The conversion
    // to the base type lets the filter be compared as a pointer, so it has to be the very same
    // portal and not an equal one.
    const std::shared_ptr<field::Entity> portal =
        portals.empty() ? nullptr : std::shared_ptr<field::Entity>(portals.front());

    EXPECT_TRUE(state.IsInputLimited) << "the step locked the UI";
    EXPECT_TRUE(state.IsInteractable(&buy));
    EXPECT_TRUE(state.IsInteractable(listener));
    // Access is granted to the button itself and does not spread to the object that contains it,
    // or the neighbours' container would open as well.
    EXPECT_FALSE(state.IsInteractable(buy.Parent()));
    EXPECT_FALSE(clicks.IsEnabled());
    EXPECT_EQ(clicks.Filter(), portal);
    EXPECT_FALSE(drags.IsEnabled());
    // The cell has to reach two services, the one that handles the drag and the one that handles
    // the drop. Both must hold {4, 6}, as the "GridPosition" of activity 21 says.
    EXPECT_EQ(drags.TutorialDropPosition(), std::optional<common::Int2>(common::Int2{4, 6}));
    EXPECT_EQ(drops.TutorialDropPosition(), std::optional<common::Int2>(common::Int2{4, 6}));

    // Works like the helper of the same name in the test before, with the drop service's cell
    // added. The settings are read through references at the time of the call, so one helper
    // serves the main game's disposal and the adventure's.
    const auto expectReleased = [&](const char* how) {
        EXPECT_FALSE(state.IsInputLimited) << how;
        EXPECT_TRUE(state.InteractableObjects.empty()) << how;
        EXPECT_TRUE(clicks.IsEnabled()) << how;
        EXPECT_EQ(clicks.Filter(), nullptr) << how;
        EXPECT_TRUE(drags.IsEnabled()) << how;
        EXPECT_FALSE(drags.TutorialDropPosition().has_value()) << how;
        EXPECT_FALSE(drops.TutorialDropPosition().has_value()) << how;
        EXPECT_TRUE(scroll.IsActive()) << how;
    };
    // Called while the timer still has long to run, so nothing but the disposal can have lifted
    // the locks.
    Tutorial().Dispose();
    expectReleased("the game scene's sequence disposed mid-step");

    // The adventure's step locks its own taps and the camera too.
    AdventureContext* visit = VisitWithItsSequenceRunning();
    ASSERT_NE(visit, nullptr);
    RunFrames(3);
    // Belongs to the visit, not to its sequence, and is used again after the tutorial service has
    // been disposed. That works as long as the visit itself goes on.
    ui::adventure::AdventureEntityClickService& taps = *visit->AdventureEntityClickService;
    // The state, the taps, the drops and the scroll are the same objects that the first half of
    // the test checked. The adventure's step locks the game scene's services, so its disposal has
    // to put those back too and not just the visit's own.
    EXPECT_TRUE(state.IsInputLimited);
    EXPECT_FALSE(taps.IsEnabled());
    EXPECT_FALSE(scroll.IsActive());
    EXPECT_FALSE(clicks.IsEnabled());
    EXPECT_TRUE(drops.TutorialDropPosition().has_value());

    visit->TutorialServiceAdventure->Dispose();
    expectReleased("the adventure's sequence disposed mid-step");
    // The cells' taps are checked separately, since expectReleased also runs when there is no
    // visit and therefore cannot know them.
    EXPECT_TRUE(taps.IsEnabled());
}

// The level, event, meta and sequence checkers build over the scene's own services and are asked
// every frame without stopping their sequence; the adventure's claim checker is the adventure's
// alone: a main-game sequence holding it is left out with a tutorial error, and the visit builds it.
TEST_F(TutorialRootTest, TheProgressCheckersRunOverTheScenesServicesAndTheClaimCheckerOnlyInTheAdventure) {
    // Builds a quoted guid whose last group is the number padded to 12 digits, so id(10) ends in
    // 000000000010. The quotes are part of the result, which lets it be pasted into the JSON
    // directly.
    const auto id = [](int node) {
        std::string digits = std::to_string(node);
        return "\"00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits + "\"";
    };
    // A step waiting on any of the checkers (ids from 10), none of which passes for a new player.
    const auto waiting = [&id](const std::vector<std::string>& checkers) {
        std::string ids;
        std::string nodes;
        for (std::size_t index = 0; index < checkers.size(); ++index) {
            // Checkers are numbered from 10 in the order of the list, which keeps them clear of
            // ids 1 to 5 in the frame of the document.
            const std::string guid = id(10 + static_cast<int>(index));
            ids += (index > 0 ? ", " : "") + guid;
            // Cuts off the closing brace, appends the guid and closes the object again: {"$type":
            // "X"} at index 1 becomes {"$type": "X", "Guid": "...011"}. Each text must therefore
            // end in its brace with nothing after it, and hold at least one member before the
            // added comma.
            nodes +=
                ",\n" + checkers[index].substr(0, checkers[index].size() - 1) + ", \"Guid\": " + guid + "}";
        }
        // Step 2 waits on checker 3, which lists the given ids, and then leads to end 4. Finder 5
        // is there for the claim checker to name and is built without being used in the other
        // documents. The nodes text starts with its own comma, so it joins on directly.
        return R"({"ObjectData": [
            {"$type": "TutorialBeginData", "Guid": )" +
               id(1) + R"(, "StepOut": )" + id(2) + R"(},
            {"$type": "TutorialStepData", "Guid": )" +
               id(2) + R"(, "Step": "1", "Description": "wait", "IsVisible": true, "Checker": )" + id(3) +
               R"(, "NextStep": )" + id(4) + R"(},
            {"$type": "TutorialCheckerAnyData", "Guid": )" +
               id(3) + R"(, "Checkers": [)" + ids + R"(]},
            {"$type": "TutorialEndData", "Guid": )" +
               id(4) + R"(},
            {"$type": "WorldPosByGridPosFinderData", "Guid": )" +
               id(5) + R"(, "GridPos": {"x": 3, "y": 4}})" + nodes +
               R"(],
            "Properties": {"Priority": 1, "IsHint": false}})";
    };
    // Sixteen checkers, with ids 10 to 25. As the step would pass on any one of them, the sequence
    // still running later shows that none has passed. The made-up names match nothing, and the two
    // checkers for another active tutorial name this very sequence as the current one.
    const std::string checks = waiting({
        R"({"$type": "LevelCheckerData", "Min": 5, "Max": 5})",
        R"({"$type": "LevelUnloadCheckerData"})",
        R"({"$type": "PortalOpenCheckerData"})",
        R"({"$type": "CanGoToNextLevelCheckerData"})",
        R"({"$type": "PortalActivationCheckerData"})",
        R"({"$type": "FirstEventLaunchCheckerData"})",
        R"({"$type": "HasEnoughJettonsForPlayingCheckerData"})",
        R"({"$type": "CardLevelCheckerData", "CardId": "no such card", "CardLevel": 1})",
        R"({"$type": "GlobalFlagCheckerData", "FlagName": "no such flag"})",
        R"({"$type": "AnotherTutorialActiveCheckerData", "CurrentSequence": "Tutorial 1 Checks"})",
        R"({"$type": "AnotherTutorialActiveWithPriorityCheckerData", "CurrentSequence": "Tutorial 1 Checks"})",
        R"({"$type": "TutorialActiveCheckerData", "Sequence": "no such sequence"})",
        R"({"$type": "TutorialCheckpointCheckerData", "Group": "no such group", "CheckPointMarker": "m"})",
        R"({"$type": "ConesSpawnStartedCheckerData", "State": true})",
        R"({"$type": "EventCanPlayNowCheckerData"})",
        R"({"$type": "PortalAccessCheckerData"})",
    });
    // Refers to finder 5, which waiting() puts into each document, so the claim needs no node of
    // its own besides the checker.
    const std::string claim =
        R"({"$type": "AdventureCollectedCheckerData", "Finder": )" + id(5) + R"(, "Timing": 1})";
    // The same claim document goes in twice under different names, once for the main game and once
    // for the adventure, so a difference in the outcome can only come from where it is built.
    UsePackWith({{"Tutorial 1 Checks", checks},
                 {"Tutorial 2 Claims", waiting({claim})},
                 {"Tutorial Adventure", waiting({claim})}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Two of the three sequences are for the main game, but the one with the claim checker cannot
    // be built there and is left out without harming the other.
    ASSERT_EQ(Tutorial().Sequences().size(), 1U) << "the claims' sequence is left out";
    EXPECT_EQ(Tutorial().Sequences().front()->Name(), "Tutorial 1 Checks");
    // The rejection has to be traceable: one warning names the sequence and one names the checker
    // that was the cause.
    EXPECT_TRUE(log_.Contains("Tutorial 2 Claims", platform::log::LogLevel::Warning));
    EXPECT_TRUE(log_.Contains("Tutorial error. AdventureCollectedChecker", platform::log::LogLevel::Warning));
    ASSERT_TRUE(
        RunUntil([this] { return Tutorial().IsEnabled() && Tutorial().Sequences().front()->IsRunning(); }));
    // Ten more frames in which the checkers are asked again, so that a checker that passes late or
    // stops its sequence would show.
    RunFrames(10);
    EXPECT_TRUE(Tutorial().Sequences().front()->IsRunning()) << "no checker stopped it";
    // The card checker reports its unknown card in the log, and the sequence is expected to go on
    // in spite of it.
    EXPECT_TRUE(log_.Contains("no such card"));

    // The helper already demands exactly one running sequence in the visit, which shows that the
    // claim checker was built there. The frames after it show that it can be asked as well.
    AdventureContext* visit = VisitWithItsSequenceRunning();
    ASSERT_NE(visit, nullptr);
    RunFrames(3);
    EXPECT_TRUE(visit->TutorialServiceAdventure->Sequences().front()->IsRunning());
}

// Every input checker and finder record builds over the scene's own services, and a step that
// waits for the HUD's buy button passes on the frame after the button is clicked.
TEST_F(TutorialRootTest, AStepWaitingForTheBuyButtonPassesTheFrameAfterItsClick) {
    // Only nodes 1 to 5 lie on the path: begin, step, click checker with its finder, and end.
    // Nodes 6 to 16 are reached by no step. They are there to be built, and the size check below
    // would fail if one of them could not be.
    const std::string sequence = R"({"ObjectData": [
        {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
         "StepOut": "00000000-0000-0000-0000-000000000002"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1",
         "Description": "buy a tobrin", "IsVisible": true,
         "Checker": "00000000-0000-0000-0000-000000000003",
         "NextStep": "00000000-0000-0000-0000-000000000004"},
        {"$type": "ButtonClickCheckerData", "Guid": "00000000-0000-0000-0000-000000000003",
         "Finder": "00000000-0000-0000-0000-000000000005"},
        {"$type": "UiObjectByIdFinderData", "Guid": "00000000-0000-0000-0000-000000000005",
         "Id": "BuyWorkerButton"},
        {"$type": "TutorialEndData", "Guid": "00000000-0000-0000-0000-000000000004"},
        {"$type": "EntityFinderData", "Guid": "00000000-0000-0000-0000-000000000006", "Type": 8},
        {"$type": "DragCheckerData", "Guid": "00000000-0000-0000-0000-000000000007",
         "Finder": "00000000-0000-0000-0000-000000000006", "DragType": 1},
        {"$type": "BarrelClickCheckerData", "Guid": "00000000-0000-0000-0000-000000000008"},
        {"$type": "ClickAnywhereCheckerData", "Guid": "00000000-0000-0000-0000-000000000009",
         "IsTextVisible": true, "TextOffset": {"x": 0, "y": 100}},
        {"$type": "ElixirFromRockFinderData", "Guid": "00000000-0000-0000-0000-000000000010"},
        {"$type": "PositionNearPortalFinderData", "Guid": "00000000-0000-0000-0000-000000000011"},
        {"$type": "PositionForMiningFinderData", "Guid": "00000000-0000-0000-0000-000000000012",
         "WorkerFinder": "00000000-0000-0000-0000-000000000006"},
        {"$type": "ShaftUpgradeButtonFinderData", "Guid": "00000000-0000-0000-0000-000000000013", "ShaftType": 0},
        {"$type": "CardRareFinderData", "Guid": "00000000-0000-0000-0000-000000000014"},
        {"$type": "MiniGameRockButtonsFinderData", "Guid": "00000000-0000-0000-0000-000000000015"},
        {"$type": "ConesInfoButtonData", "Guid": "00000000-0000-0000-0000-000000000016"}],
        "Properties": {"Priority": 1, "IsHint": false}})";
    UsePackWith({{"Tutorial 2 Buy", sequence}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Tutorial().Sequences().size(), 1U) << "every record has its node";
    const tutorial::TutorialSequence& buy = *Tutorial().Sequences().front();
    ASSERT_TRUE(RunUntil([&buy] { return buy.IsRunning(); }));
    RunFrames(3);
    // Checked fatally before the press: a sequence that had already ended would satisfy the last
    // checks without any click.
    ASSERT_TRUE(buy.IsRunning()) << "it waits for the click";

    platform::engine::GameObject& button = Game()->Tutorial().TutorialUiAccessProvider().GetSceneObject(
        std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
    auto* press = button.GetComponent<platform::ui::Button>();
    ASSERT_NE(press, nullptr);
    // Press answers whether the button took the press. A refused press would make the later
    // failure look like a fault in the checker, so it ends the test here.
    ASSERT_TRUE(press->Press());
    // The click is noticed on one frame and the step passes on the one after, so a single frame
    // would not be enough.
    RunFrames(2);
    EXPECT_FALSE(buy.IsRunning()) << "the click passed its step";
    // Passing the only step does not raise the count: it was 1 when the step was entered and stays
    // there after the end.
    EXPECT_EQ(Tutorial().GetTutorialGroupCurrentStepCount("Tutorial 2 Buy"), 1);
}

// A new player meets the pack's tutorial: the screen darkens but for the buy button, a hand points
// at it under a bubble, and pressing it leads on to the first merge, with the hand dragging
// between two tobrins.
TEST_F(TutorialRootTest, ANewPlayerIsLedFromTheBuyButtonToTheFirstMerge) {
    // Has to be set before Boot, which is when the fixture's choice of content takes effect. Here
    // the pack's sequences run as they are.
    withPackTutorial_ = true;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // The main game runs every sequence of the pack but the adventure's, by priority.
    std::vector<std::string> names;
    for (const auto& sequence : Tutorial().Sequences()) {
        names.push_back(sequence->Name());
    }
    // The order is part of the check, because front() and back() below are taken to be the lesson
    // and the event's welcome.
    ASSERT_EQ(names, (std::vector<std::string>{"Tutorial 1 Buy And Merge", "Tutorial Event Welcome"}));
    const tutorial::TutorialSequence& lesson = *Tutorial().Sequences().front();
    ASSERT_TRUE(RunUntil([&lesson] { return lesson.IsRunning(); }));
    // Being in the main game's list does not mean running: this sequence is loaded but has to stay
    // idle while the lesson is on.
    EXPECT_FALSE(Tutorial().Sequences().back()->IsRunning()) << "the event's welcome is not the main game's";
    RunFrames(3);

    tutorial::TutorialView& view = root_->Interface().TutorialView();
    tutorial::BlackHoleMultiple* overlay = view.BlackHoleMultiple();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    platform::engine::GameObject& button = Game()->Tutorial().TutorialUiAccessProvider().GetSceneObject(
        std::string(ui::window::gamehud::BuyWorkerHudButton::TutorialIdName));
    // The area is widened by 2 on each side before it is compared, so a button from x 100 to 160
    // accepts corners from 98 to 162. Corners rounded slightly outside the button would otherwise
    // be missed.
    const platform::ui::Rect bounds = platform::ui::RectTransform::Of(button).ScreenRect();
    // The hole's corners lie on the button's, to the overlay's thousandths of the screen.
    const platform::ui::Rect buttonRect{bounds.x - 2.0f, bounds.y - 2.0f, bounds.width + 4.0f,
                                        bounds.height + 4.0f};
    // Dark far from the button, clear on it.
    const platform::ui::Mesh& mesh = overlay->GetMesh();
    // The loop below would see nothing in an empty mesh and the later failures would say little
    // about the cause.
    ASSERT_FALSE(mesh.vertices.empty());
    // The vertices are given in the overlay's own space and the button's area in screen space, so
    // each vertex is converted before the two are compared.
    const platform::ui::ScreenMapping toScreen = overlay->GetRectTransform().LocalToScreen();
    // Both values start at the end opposite to the one expected. Without a vertex on the button,
    // onButton stays at 1 and its check fails instead of passing by accident.
    float darkest = 0.0f;
    float onButton = 1.0f;
    int cornersOnButton = 0;
    for (const platform::ui::MeshVertex& vertex : mesh.vertices) {
        const platform::ui::Vector2 screen = toScreen.Apply({vertex.position.x, vertex.position.y});
        if (buttonRect.Contains(screen)) {
            onButton = std::min(onButton, vertex.color.a);
            ++cornersOnButton;
        }
        darkest = std::max(darkest, vertex.color.a);
    }
    // The overlay is see-through even where it is darkest, so the expected alpha is 0.6 and not 1.
    // Exactly four corners in the button's area mean a single hole.
    EXPECT_NEAR(darkest, 0.6f, 0.01f);
    EXPECT_EQ(cornersOnButton, 4);
    EXPECT_NEAR(onButton, 0.0f, 0.01f);
    tutorial::TutorialProviderPool& pool = Game()->Tutorial().TutorialProviderPool();
    // The pools are given as pointers, and the counts below are read through this one.
    ASSERT_NE(pool.HandPool(), nullptr);
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U) << "the hand points at the button";
    EXPECT_EQ(pool.BubblePool()->CountActive(), 1U) << "under its bubble";

    auto* press = button.GetComponent<platform::ui::Button>();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->Press());
    // The count turns 2 when the second step is entered, so this waits for the lesson to move on
    // and not for it to end.
    ASSERT_TRUE(RunUntil(
        [this] { return Tutorial().GetTutorialGroupCurrentStepCount("Tutorial 1 Buy And Merge") == 2; }));
    EXPECT_TRUE(lesson.IsRunning()) << "the merge lesson waits for a drag";
    RunFrames(3);
    EXPECT_FALSE(overlay->IsShown()) << "the field is open for the drag";
    // A count of 2 here would mean that the first step kept its hand when it was left.
    EXPECT_EQ(pool.HandPool()->CountActive(), 1U) << "one hand: the buy button's was given back";
    // The group is called "Tutorial 1", not by the name of the sequence, which is longer.
    EXPECT_TRUE(SavedGroup("Tutorial 1")) << "the purchase is a checkpoint";
}

// A step waits for the shop window and its sections, the next for the screen to be clear again.
// The checkers name the game's view classes by their full names; every checker of the window,
// field and shaft kinds builds over the scene's services.
TEST_F(TutorialRootTest, TheWindowCheckersFollowTheGamesOwnViewsByTheirClassNames) {
    // Step 2 waits on checker 3, which asks for both the shop window and its sections, then step 6
    // waits until no window is open, and 8 ends it. Nodes 10 to 43 hang on no step and are there
    // only to be built. The view classes are given as text with their namespaces, so renaming or
    // moving such a class means changing these strings too.
    const std::string sequence = R"({"ObjectData": [
        {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
         "StepOut": "00000000-0000-0000-0000-000000000002"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1",
         "Description": "open the shop", "Checker": "00000000-0000-0000-0000-000000000003",
         "NextStep": "00000000-0000-0000-0000-000000000006"},
        {"$type": "TutorialCheckerAllData", "Guid": "00000000-0000-0000-0000-000000000003",
         "Checkers": ["00000000-0000-0000-0000-000000000004", "00000000-0000-0000-0000-000000000005"]},
        {"$type": "WindowIsOpenCheckerData", "Guid": "00000000-0000-0000-0000-000000000004",
         "TypeFullName": "tobrins::ui::window::shop::ShopWindowProvider"},
        {"$type": "ShopIsShownCheckerData", "Guid": "00000000-0000-0000-0000-000000000005"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000006", "Step": "2",
         "Description": "back to the mine", "Checker": "00000000-0000-0000-0000-000000000007",
         "NextStep": "00000000-0000-0000-0000-000000000008"},
        {"$type": "IsWindowNotOpenCheckerData", "Guid": "00000000-0000-0000-0000-000000000007"},
        {"$type": "TutorialEndData", "Guid": "00000000-0000-0000-0000-000000000008"},
        {"$type": "PopupIsOpenCheckerData", "Guid": "00000000-0000-0000-0000-000000000010",
         "TypeFullName": "tobrins::ui::popup::shaftactivate::ShaftActivatePopupProvider"},
        {"$type": "PopupIsClosedCheckerData", "Guid": "00000000-0000-0000-0000-000000000011",
         "TypeFullName": "tobrins::ui::popup::settings::SettingsPopupProvider"},
        {"$type": "PopupsClosedCheckerData", "Guid": "00000000-0000-0000-0000-000000000012"},
        {"$type": "SceneObjectExistsCheckerData", "Guid": "00000000-0000-0000-0000-000000000013"},
        {"$type": "CanBuyWorkerCheckerData", "Guid": "00000000-0000-0000-0000-000000000014"},
        {"$type": "MiniGameUnlockedCheckerData", "Guid": "00000000-0000-0000-0000-000000000015"},
        {"$type": "EntityIsFilledCheckerData", "Guid": "00000000-0000-0000-0000-000000000016"},
        {"$type": "EntityIsOnFieldCheckerData", "Guid": "00000000-0000-0000-0000-000000000017"},
        {"$type": "EntityNotNullCheckerData", "Guid": "00000000-0000-0000-0000-000000000018"},
        {"$type": "EntityRemovedCheckerData", "Guid": "00000000-0000-0000-0000-000000000019"},
        {"$type": "WorkerIsMiningCheckerData", "Guid": "00000000-0000-0000-0000-000000000020"},
        {"$type": "FieldPositionIsValidCheckerData", "Guid": "00000000-0000-0000-0000-000000000021"},
        {"$type": "PositionIsEmptyCheckerData", "Guid": "00000000-0000-0000-0000-000000000022"},
        {"$type": "MiningPositionIsValidCheckerData", "Guid": "00000000-0000-0000-0000-000000000023"},
        {"$type": "WorkerAtPositionDynamicCheckerData", "Guid": "00000000-0000-0000-0000-000000000024"},
        {"$type": "WorkerAtPositionCheckerData", "Guid": "00000000-0000-0000-0000-000000000025",
         "Pos": {"x": 3, "y": 3}, "Level": 1},
        {"$type": "WorkerCountCheckerData", "Guid": "00000000-0000-0000-0000-000000000026", "Workers": 2},
        {"$type": "BarrelCountCheckerData", "Guid": "00000000-0000-0000-0000-000000000027", "Barrels": 1},
        {"$type": "MysteryBarrelCountCheckerData", "Guid": "00000000-0000-0000-0000-000000000028", "Barrels": 1},
        {"$type": "CoinCountCheckerData", "Guid": "00000000-0000-0000-0000-000000000029", "Coins": 1},
        {"$type": "ObstacleDestroyedCheckerData", "Guid": "00000000-0000-0000-0000-000000000030"},
        {"$type": "GateFillStartedCheckerData", "Guid": "00000000-0000-0000-0000-000000000031"},
        {"$type": "ShaftFillStartedCheckerData", "Guid": "00000000-0000-0000-0000-000000000032"},
        {"$type": "ShaftFillCompleteCheckerData", "Guid": "00000000-0000-0000-0000-000000000033"},
        {"$type": "ShaftActivationCheckerData", "Guid": "00000000-0000-0000-0000-000000000034"},
        {"$type": "ShaftActivatedCheckerData", "Guid": "00000000-0000-0000-0000-000000000035"},
        {"$type": "ShaftAutomateReadyCheckerData", "Guid": "00000000-0000-0000-0000-000000000036"},
        {"$type": "ShaftIsAutomatedCheckerData", "Guid": "00000000-0000-0000-0000-000000000037"},
        {"$type": "ShaftEnoughResourcesToAutomateCheckerData", "Guid": "00000000-0000-0000-0000-000000000038"},
        {"$type": "ShaftIsReadyToAutomateCheckerData", "Guid": "00000000-0000-0000-0000-000000000039"},
        {"$type": "ShaftBonusLevelCheckerData", "Guid": "00000000-0000-0000-0000-000000000040"},
        {"$type": "ShaftBonusLevelAnyCheckerData", "Guid": "00000000-0000-0000-0000-000000000041"},
        {"$type": "CanUpgradeShaftCheckerData", "Guid": "00000000-0000-0000-0000-000000000042",
         "ShaftType": "First"},
        {"$type": "AllShaftsActiveCheckerData", "Guid": "00000000-0000-0000-0000-000000000043"}],
        "Properties": {"Priority": 1, "IsHint": false}})";
    UsePackWith({{"Tutorial 3 Shop", sequence}});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_EQ(Tutorial().Sequences().size(), 1U) << "every record has its node";
    EXPECT_FALSE(log_.Contains("names no")) << "the game's own view classes resolve";
    const tutorial::TutorialSequence& shop = *Tutorial().Sequences().front();
    ASSERT_TRUE(RunUntil([&shop] { return shop.IsRunning(); }));
    // The id of the step it waits on.
    const auto step = [&shop]() -> std::string {
        // The cast gives null both for a missing current step and for one that is no tutorial
        // object, and the answer is then an empty text. That equals neither id below, so the
        // helper can be polled at any time.
        const auto* node = dynamic_cast<const tutorial::TutorialObject*>(shop.CurrentStep());
        return node != nullptr ? node->Guid().ToString() : std::string();
    };
    // These two ids have to match the guids of the steps in the document above; the checkers' own
    // ids never appear here.
    const std::string shopStep = "00000000-0000-0000-0000-000000000002";
    const std::string mineStep = "00000000-0000-0000-0000-000000000006";
    RunFrames(3);
    ASSERT_EQ(step(), shopStep) << "no shop is open";

    // The HUD's shop button opens the shop, which builds its sections over some frames.
    ui::window::WindowController& windows = Game()->Windows().WindowController();
    ui::window::gamehud::BottomHudComponentWindow* bottom = nullptr;
    // The order of the conditions matters: the first call fills the pointer, and the later ones
    // read through it only if that call has succeeded.
    ASSERT_TRUE(windows.TryGetOpenedWindowOfType(bottom) && bottom->Shop() != nullptr &&
                bottom->Shop()->Button() != nullptr);
    bottom->Shop()->Button()->Press();
    // The window and its sections are awaited separately. The step passes only when both checkers
    // do, so an open window alone does not yet bring the second step.
    ASSERT_TRUE(
        RunUntil([&] { return windows.IsWindowOpenedOfType<ui::window::shop::ShopWindowProvider>(); }));
    ASSERT_TRUE(RunUntil([&] { return step() == mineStep; }, 240)) << "the shop's sections were built";
    // While the shop stays open, the second step must hold. Without these frames the test could
    // not tell a step that waits from one that was about to pass.
    RunFrames(5);
    EXPECT_EQ(step(), mineStep) << "the shop covers the mine";
    // The result is kept in a local, so it stays alive while the frames below carry out the
    // closing.
    auto closing = windows.CloseAllClosables();
    EXPECT_TRUE(RunUntil([&shop] { return !shop.IsRunning(); })) << "the screen is clear again";
}

}  // namespace
}  // namespace tobrins::startup

namespace tobrins::startup {
namespace {

// The game scene hands the field, grant and capture activities every service they take: each of
// them builds, and those that change the player's records do so through the scene's own services.
TEST_F(TutorialRootTest, TheGamesActivitiesBuildOverTheScenesServicesAndChangeItsRecords) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    // Takes whichever card comes first in the configuration, so the test depends on no particular
    // card, but the list must not be empty. Its type and its id are both written into the document
    // below.
    const config::CardConfig& card = root_->Records().SpecificConfigContainer().Cards.Cards.front();
    // The separating comma is added only when there are fields, so node(1, "T", "") gives an
    // object with just a type and a guid. The number is padded to 12 digits as in the checkers'
    // test.
    const auto node = [](int id, const std::string& type, const std::string& fields) {
        const std::string digits = std::to_string(id);
        return R"({"$type": ")" + type + R"(", "Guid": "00000000-0000-0000-0000-)" +
               std::string(12 - digits.size(), '0') + digits + "\"" + (fields.empty() ? "" : ", " + fields) +
               "}";
    };
    // Holds neither begin, step nor end, because this sequence is built but never run. Node 16
    // names node 15 as its finder, so those two numbers have to change together. The ids start at
    // 1 while the nodes are later fetched by an index from 0.
    const std::string text =
        R"({"ObjectData": [)" + node(1, "ActivateSmithyActivityData", "") + ", " +
        node(2, "PauseSmithyActivityData", R"("Type": 1)") + ", " +
        node(3, "MoveCameraToSmithyActivityData", "") + ", " +
        node(4, "PrioritizeGateMiningActivityData", "") + ", " +
        node(5, "Tutorial9MysteryBarrelActivityData", R"("Action": 0)") + ", " +
        node(6, "AddCardActivityData",
             R"("CardType": )" + std::to_string(static_cast<int>(card.Type)) + R"(, "Value": 2)") +
        ", " + node(7, "AddFreeTimePotionsActivityData", R"("Count": 1, "SlotId": "none")") + ", " +
        node(8, "AddMissingElixirsActivityData", R"("CardId": ")" + card.Id + R"(", "CardLevel": 1)") + ", " +
        node(9, "DoubleIncomeFreeActivityData", "") + ", " +
        node(10, "FreeChestActivityData", R"("Action": 2)") + ", " +
        node(11, "GlobalFlagActivityData", R"("Action": 0, "FlagName": "tutorial_test_flag")") + ", " +
        node(12, "UnlockAutomationMechanicsData", "") + ", " +
        node(13, "ClearCheckpointGroupActivityData", R"("Group": "intro")") + ", " +
        node(14, "TutorialEventActivityData", R"("Message": "tutorial_test")") + ", " +
        node(15, "Tutorial5ShaftFinderData", "") + ", " +
        node(16, "Tutorial5SelectShaftActivityData", R"("Finder": "00000000-0000-0000-0000-000000000015")") +
        ", " + node(17, "Tutorial5v2PositionActivityData", "") + ", " +
        node(18, "Tutorial5v2WorkerActivityData", "") +
        R"(], "Properties": {"Priority": 1, "IsHint": false}})";
    const tutorial::TutorialSequenceData asset =
        tutorial::TutorialSequenceData::Read("activities", text, tutorial::TutorialNodeTable::RecordTypes());
    // The factory gets these three fresh objects in place of the scene's own, so the nodes built
    // here do not mix with the running tutorial. They are declared first and so outlive the
    // factory and the sequence built from them.
    tutorial::TutorialCheckPoint::Activations checkPoints;
    tutorial::TutorialSequenceList sequences;
    platform::reactive::Subject<tutorial::TutorialEvent> events;
    // The services, in contrast, are the scene's real ones; that is why the changes can be seen in
    // the player's records further down.
    tutorial::TutorialSequenceFactory factory(Game()->Field().TutorialNodeServices(), checkPoints, sequences,
                                              events);
    std::unique_ptr<tutorial::TutorialSequence> built;
    // Declared outside and assigned inside the assertion, since the sequence is needed after it. A
    // node that cannot be built throws and ends the test here.
    ASSERT_NO_THROW(built = factory.CreateSequence(asset));
    // The index is the node's id minus one, so activity(3) is node 4. A wrong index throws rather
    // than passing unnoticed: at() refuses one beyond the list, and the cast refuses a node that
    // is no activity, such as the finder at index 14.
    const auto activity = [&built](std::size_t index) -> tutorial::ITutorialActivity& {
        return dynamic_cast<tutorial::ITutorialActivity&>(*built->TutorialObjects().at(index));
    };

    field::EntityDropService& drops = Game()->Drag().EntityDropService();
    // Node 4 acts as a switch: Initialize turns the priority on and Dispose has to take it back.
    // The activities below are only initialized, as their effect on the records is meant to last.
    activity(3).Initialize();
    EXPECT_TRUE(drops.PrioritizeGateMining());
    activity(3).Dispose();
    EXPECT_FALSE(drops.PrioritizeGateMining());

    userdata::CardContainer& cards = root_->Records().UserDataContainer().CardContainer();
    // The amount is read beforehand because a new player's record may already hold some of this
    // card. Node 6 adds its "Value" of 2, so 3 would become 5.
    const double before = static_cast<double>(cards[card.Id].Value());
    activity(5).Initialize();
    EXPECT_EQ(static_cast<double>(cards[card.Id].Value()), before + 2.0);

    // Index 8 is node 9, and the scene's own income service must show the change.
    activity(8).Initialize();
    EXPECT_TRUE(Game()->Level().IAdsDoubleIncomeService().IsFree());
    // Node 10 is only required to run without throwing; the flag checked after it comes from node
    // 11 at index 10.
    activity(9).Initialize();
    activity(10).Initialize();
    EXPECT_EQ(root_->Records().GlobalUserDataContainer().MiscData().ReadOnly().TutorialFlags().count(
                  "tutorial_test_flag"),
              1U);
    // Index 11 is node 12. The result is read back through the provider of the player's records,
    // not from the activity itself.
    activity(11).Initialize();
    EXPECT_TRUE(
        root_->Records().IMechanicsDataProvider().MechanicsData().ReadOnly().IsAutomationMechanicUnlocked());
}

}  // namespace
}  // namespace tobrins::startup
