/*
 * Exercises the factories that turn the records of a sequence asset into tutorial nodes, once with
 * the main game's table and once with the adventure's. The fixture wires both factories to one set
 * of services, one checkpoint subject, one sequence list and one event stream, so a test can build
 * the same asset twice and compare the results. An asset goes in through CreateSequence and comes
 * out as a sequence whose nodes the tests inspect by position, or as an exception whose text they
 * compare. The tables themselves are held against a fixed list of names, so a reordered, repeated
 * or unknown row fails here.
 */
#include "tutorial/factory/TutorialSequenceFactory.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "tutorial/factory/TutorialSequenceFactoryAdventure.h"
#include "tutorial/graph/ITutorialChecker.h"
#include "tutorial/graph/TutorialStepData.h"
#include "tutorial/runtime/TutorialEnd.h"
#include "tutorial/runtime/TutorialEvent.h"

namespace tobrins::tutorial {
namespace {

using namespace test_support;

// A record of a class that derives from a listed one without being listed itself.
struct DerivedStepData : TutorialStepData {};

// GoogleTest makes a new fixture object for each test, so a registry filled or a service bound in
// one test isn't seen by the next.
class TutorialSequenceFactoryTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so both factories already exist when the
    // container is set. That works because they look at services_ when they build nodes; a factory
    // that copied the services in its constructor would miss this pointer and the observables that
    // a later test binds.
    TutorialSequenceFactoryTest() { services_.UserDataContainer = &progress_; }

    // "Can't instantiate ...", then the table's record classes one a line, none after the last.
    static std::string FailureOf(const std::string& type, const std::string& factory,
                                 const std::vector<TutorialNodeTable::Row>& table) {
        // The type and factory names are compared with their full namespaces, so moving a class to
        // another namespace changes the expected text.
        std::string message = "Can't instantiate " + type +
                              ". Check Constructor attributes. Context: " + factory + "\nAvailableTypes:";
        // The line break goes in front of each name, which is why none follows the last. Rows A
        // and B give "AvailableTypes:", A and B on three lines, and an empty table would end the
        // text at the colon.
        for (const TutorialNodeTable::Row& row : table) {
            message += "\n" + row.name;
        }
        return message;
    }

    // The factory comes in by its own class rather than as a base reference, so each call goes to
    // the CreateSequence of the class under test. A sequence that does get built is dropped at
    // once, since only the failure text matters here.
    template <typename Factory>
    static std::string MessageOf(Factory& factory, const TutorialSequenceData& asset) {
        // Only std::runtime_error and classes derived from it are caught. An exception of another
        // kind leaves the helper and GoogleTest reports it as a failure of the test.
        try {
            factory.CreateSequence(asset);
        } catch (const std::runtime_error& error) {
            // The text is copied into the returned string before the exception object goes away.
            return error.what();
        }
        // This matches neither a table failure nor the "Tutorial error. " prefix, so a factory
        // that accepts a bad asset shows up as a failed comparison with a readable text.
        return "nothing was thrown";
    }

    // Members are built in the order of declaration and destroyed in reverse. The factories stand
    // last because they are given the members above them; placed earlier, they would be handed
    // objects not yet constructed, and would outlive them on the way down.
    MemoryTutorialData progress_;
    TutorialAdventureNodeServices services_;
    TutorialCheckPoint::Activations checkPoints_;
    TutorialSequenceList sequences_;
    platform::reactive::Subject<TutorialEvent> events_;
    // Both factories receive the same four objects, so one subscription to checkPoints_ hears the
    // checkpoints of sequences built by either.
    TutorialSequenceFactory main_{services_, checkPoints_, sequences_, events_};
    TutorialSequenceFactoryAdventure adventure_{services_, checkPoints_, sequences_, events_};
};

// Both causes of a missing row are covered: a record class that no table lists, and a class whose
// base is listed while it is not. The expected list is read from the live table, so adding a row
// doesn't require a change here.
TEST_F(TutorialSequenceFactoryTest, ARecordWithoutARowNamesTheFactoryAndItsRecordClasses) {
    // The begin leads straight to the end and nothing links to record 3. The failure therefore
    // comes from building the record, not from reaching it while the sequence runs.
    const auto orphan = Sequence("orphan", 0, {Begin(1, 2), End(2), Orphan(3)});
    EXPECT_EQ(MessageOf(main_, *orphan),
              FailureOf("tobrins::tutorial::test_support::OrphanData",
                        "tobrins::tutorial::TutorialSequenceFactory", TutorialNodeTable::Main()));
    // The same asset must now name the other factory and list the other table, which shows that
    // the message takes both from the factory that was asked.
    EXPECT_EQ(MessageOf(adventure_, *orphan), FailureOf("tobrins::tutorial::test_support::OrphanData",
                                                        "tobrins::tutorial::TutorialSequenceFactoryAdventure",
                                                        TutorialNodeTable::Adventure()));

    // Only the exact class is looked up.
    auto derived = std::make_shared<TutorialSequenceData>();
    derived->Name = "derived";
    // TutorialStepData has a row, so a lookup that accepted base classes would build an ordinary
    // step here and MessageOf would return its fallback text. The record is made directly because
    // the test needs this exact dynamic type.
    derived->ObjectData.push_back(std::make_shared<DerivedStepData>());
    EXPECT_EQ(MessageOf(main_, *derived),
              FailureOf("tobrins::tutorial::(anonymous namespace)::DerivedStepData",
                        "tobrins::tutorial::TutorialSequenceFactory", TutorialNodeTable::Main()));
}

// The game scene's record classes in the one order of its table; the node library's rows join
// at their places as they are built.
const std::vector<std::string>& MainOrder() {
    // The list is built on the first call and kept for the whole run. Returning a reference to one
    // static vector is required by the order check, which compares an iterator from one call with
    // the end from another; a vector returned by value would make those iterators unrelated.
    static const std::vector<std::string> order{"TutorialStepData",
                                                "ActivateSmithyActivityData",
                                                "AddCardActivityData",
                                                "AddFreeTimePotionsActivityData",
                                                "AddMissingElixirsActivityData",
                                                "BlackHoleActivityData",
                                                "BlackHoleEntityActivityData",
                                                "ClearCheckpointGroupActivityData",
                                                "ClickButtonActivityData",
                                                "DoubleIncomeFreeActivityData",
                                                "DragAnimationActivityData",
                                                "DragAnimationDynamicActivityData",
                                                "ElementAccessActivityData",
                                                "EventBubbleActivityData",
                                                "FreeChestActivityData",
                                                "GlobalFlagActivityData",
                                                "InputLockActivityData",
                                                "LimitClickActivityData",
                                                "LimitDropActivityData",
                                                "MoveCameraToSmithyActivityData",
                                                "PauseSmithyActivityData",
                                                "PointUiObjectActivityData",
                                                "PointWorldPosActivityData",
                                                "ScrollToValueActivityData",
                                                "ShopScrollToActivityData",
                                                "ShowBubbleActivityData",
                                                "Tutorial5SelectShaftActivityData",
                                                "Tutorial5v2PositionActivityData",
                                                "Tutorial5v2WorkerActivityData",
                                                "Tutorial9MysteryBarrelActivityData",
                                                "TutorialEventActivityData",
                                                "UnlockAutomationMechanicsData",
                                                "AllShaftsActiveCheckerData",
                                                "AnotherTutorialActiveCheckerData",
                                                "AnotherTutorialActiveWithPriorityCheckerData",
                                                "BarrelClickCheckerData",
                                                "BarrelCountCheckerData",
                                                "DragCheckerData",
                                                "ButtonClickCheckerData",
                                                "CanBuyWorkerCheckerData",
                                                "CanGoToNextLevelCheckerData",
                                                "CanUpgradeShaftCheckerData",
                                                "CardLevelCheckerData",
                                                "ClickAnywhereCheckerData",
                                                "CoinCountCheckerData",
                                                "ConesInfoButtonData",
                                                "ConesSpawnStartedCheckerData",
                                                "DelayedCheckerData",
                                                "DelayedHintCheckerData",
                                                "EntityIsFilledCheckerData",
                                                "EntityIsOnFieldCheckerData",
                                                "EntityNotNullCheckerData",
                                                "EntityRemovedCheckerData",
                                                "EventCanPlayNowCheckerData",
                                                "EventIdCheckerData",
                                                "FieldPositionIsValidCheckerData",
                                                "FirstEventLaunchCheckerData",
                                                "SceneObjectExistsCheckerData",
                                                "GateFillStartedCheckerData",
                                                "GlobalFlagCheckerData",
                                                "HasEnoughJettonsForPlayingCheckerData",
                                                "IsLowPriorityTutorialsOkCheckerData",
                                                "IsWindowNotOpenCheckerData",
                                                "LevelCheckerData",
                                                "LevelUnloadCheckerData",
                                                "MiningPositionIsValidCheckerData",
                                                "MysteryBarrelCountCheckerData",
                                                "ObstacleDestroyedCheckerData",
                                                "PopupIsClosedCheckerData",
                                                "PopupIsOpenCheckerData",
                                                "PopupsClosedCheckerData",
                                                "PortalAccessCheckerData",
                                                "PortalActivationCheckerData",
                                                "PortalOpenCheckerData",
                                                "PositionIsEmptyCheckerData",
                                                "ShaftActivatedCheckerData",
                                                "ShaftActivationCheckerData",
                                                "ShaftAutomateReadyCheckerData",
                                                "ShaftBonusLevelAnyCheckerData",
                                                "ShaftBonusLevelCheckerData",
                                                "ShaftEnoughResourcesToAutomateCheckerData",
                                                "ShaftFillCompleteCheckerData",
                                                "ShaftFillStartedCheckerData",
                                                "ShaftIsAutomatedCheckerData",
                                                "ShaftIsReadyToAutomateCheckerData",
                                                "ShopIsShownCheckerData",
                                                "SleepCheckerData",
                                                "TimerCheckerData",
                                                "Tutorial2BarrelHintCheckerData",
                                                "TutorialActiveCheckerData",
                                                "TutorialCheckpointCheckerData",
                                                "WindowIsOpenCheckerData",
                                                "WorkerAtPositionCheckerData",
                                                "WorkerAtPositionDynamicCheckerData",
                                                "WorkerCountCheckerData",
                                                "WorkerIsMiningCheckerData",
                                                "BarrelFinderData",
                                                "CannonProgressBarFinderData",
                                                "CardFinderData",
                                                "CardRareFinderData",
                                                "CardUncommonFinderData",
                                                "ElixirFromRockFinderData",
                                                "EntityFinderData",
                                                "FreeChestFinderData",
                                                "FreeTimePotionFinderData",
                                                "MiniGameRockButtonsFinderData",
                                                "MysteryBoxFinderData",
                                                "PortalActivateButtonFinderData",
                                                "PositionForMiningFinderData",
                                                "PositionNearPortalFinderData",
                                                "ShaftActivateButtonDynamicFinderData",
                                                "ShaftActivateButtonFinderData",
                                                "ShaftAutomateButtonFinderData",
                                                "ShaftCollectButtonFinderData",
                                                "ShaftRewardButtonFinderData",
                                                "ShaftTypeBasicFinderData",
                                                "ShaftUpgradeButtonFinderData",
                                                "Tutorial5ShaftFinderData",
                                                "Tutorial5UpgradeButtonFinderData",
                                                "UiObjectByIdFinderData",
                                                "WorldPosByGridPosFinderData",
                                                "TutorialCheckerAllData",
                                                "TutorialCheckerAnyData",
                                                "NotCheckerData",
                                                "TutorialBeginData",
                                                "TutorialCheckPointData",
                                                "TutorialEndData",
                                                "TutorialBranchData",
                                                "TutorialRestartData",
                                                "AdventureCollectedCheckerData",
                                                "PrioritizeGateMiningActivityData",
                                                "UiScrollLockActivityData",
                                                "MiniGameUnlockedCheckerData"};
    return order;
}

// The main table is checked as an ordered selection from MainOrder, and the adventure's table is
// checked for equality with a list derived from the main one. A new row in the main table must be
// entered in MainOrder at its place, and unless it is also listed in mainOnly the adventure's
// table needs it too.
TEST_F(TutorialSequenceFactoryTest, TheTablesListTheGraphsOwnRecordsInTheirOrder) {
    std::vector<std::string> names;
    for (const TutorialNodeTable::Row& row : TutorialNodeTable::Main()) {
        names.push_back(row.name);
    }
    // The order check further down accepts gaps, so it wouldn't notice that the first row is
    // missing. This line pins it.
    EXPECT_EQ(names.front(), "TutorialStepData");
    // Every row at its place of the whole order, no name twice.
    auto place = MainOrder().begin();
    // The adventure's: the shared rows in the same order, then its own two.
    std::vector<std::string> adventure;
    for (const TutorialNodeTable::Row& row : TutorialNodeTable::Adventure()) {
        adventure.push_back(row.name);
    }
    // The main game's own rows come last in its table.
    const std::vector<std::string> mainOnly{"PrioritizeGateMiningActivityData", "UiScrollLockActivityData",
                                            "MiniGameUnlockedCheckerData"};
    // What the adventure's table has to contain, collected from the main names so that the shared
    // part isn't written out twice.
    std::vector<std::string> expected;
    // Turns true at the first of the main game's own rows and stays true. A shared row met
    // afterwards is reported, because the own rows must form one block at the end.
    bool mainOnlyReached = false;
    for (const std::string& name : names) {
        const bool isMainOnly = std::find(mainOnly.begin(), mainOnly.end(), name) != mainOnly.end();
        EXPECT_FALSE(mainOnlyReached && !isMainOnly) << name << " after the main game's own rows";
        mainOnlyReached = mainOnlyReached || isMainOnly;
        // Own rows are left out and shared ones keep their relative order. With shared rows A and
        // B followed by one own row, expected holds A and B before the adventure's two are added.
        if (!isMainOnly) {
            expected.push_back(name);
        }
    }
    // These two names are absent from MainOrder, so they would be reported as unknown if they
    // turned up in the main table. Their order counts, since whole vectors are compared.
    expected.push_back("CameraScrollBlockActivityData");
    expected.push_back("InputLockAdventureActivityData");
    EXPECT_EQ(adventure, expected);
    for (const std::string& name : names) {
        // The search starts at place and not at the beginning, which makes one pass check both
        // order and uniqueness. For an order of A, B, C, the names A, C move place to index 1 and
        // then to 3; a following B, or a second C, is searched from 3 and not found.
        const auto found = std::find(place, MainOrder().end(), name);
        EXPECT_NE(found, MainOrder().end()) << name << " out of order or unknown";
        // A name that wasn't found leaves place where it was, so the names after it are still
        // checked from the last good position. Stepping past the end iterator would be undefined
        // behaviour.
        place = found == MainOrder().end() ? place : found + 1;
        // A row is of use only if the asset reader can produce its record, so the table and the
        // reader's list of types have to agree on the name.
        EXPECT_NE(TutorialNodeTable::RecordTypes().Find(name), nullptr) << "the reader knows " << name;
    }
    // Since gaps are accepted above, a dropped row would otherwise pass unnoticed. These eight
    // must be present.
    for (const char* graphOwn : {"DelayedCheckerData", "TimerCheckerData", "TutorialBeginData",
                                 "TutorialRestartData", "BarrelClickCheckerData", "DragCheckerData",
                                 "ButtonClickCheckerData", "ClickAnywhereCheckerData"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), graphOwn), names.end()) << graphOwn;
    }
}

TEST_F(TutorialSequenceFactoryTest, BuildsTheNodesInRecordOrderWithTheServicesBoundValues) {
    // Has to be asked before the first CreateSequence of this test, while the registry is still
    // empty.
    EXPECT_EQ(main_.RegistrySize(), 0U) << "filled on the first node only";
    // No records, priority 4 and the hint flag set: an asset without nodes still gives a valid
    // sequence that carries its own values.
    const auto empty = Sequence("empty", 4, {}, true);
    std::unique_ptr<TutorialSequence> none = main_.CreateSequence(*empty);
    EXPECT_TRUE(none->TutorialObjects().empty());
    EXPECT_EQ(none->Name(), "empty");
    EXPECT_EQ(none->Priority(), 4);
    EXPECT_TRUE(none->IsHint());

    // The end comes first and the begin links to a step listed after it.
    const auto asset = Sequence(
        "chapter", 0, {End(4), Begin(1, 2), Step(2, "1", 0, 4, 3), CheckPoint(3, "intro", "half", 4)});
    // Nodes are expected at the positions of their records, whatever the links say: End at 0,
    // Begin at 1, Step at 2 and CheckPoint at 3. The begin's target doesn't exist yet when the
    // records are taken in order, so links can't depend on the listing.
    std::unique_ptr<TutorialSequence> chapter = main_.CreateSequence(*asset);
    const std::size_t filled = main_.RegistrySize();
    // The registry holds an entry for each row of the table, not just for the four record classes
    // in this asset.
    EXPECT_EQ(filled, TutorialNodeTable::Main().size());
    // Stops the test on a wrong count, because the lines below index into the nodes.
    ASSERT_EQ(chapter->TutorialObjects().size(), 4U);
    EXPECT_NE(dynamic_cast<TutorialEnd*>(chapter->TutorialObjects()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TutorialCheckPoint*>(chapter->TutorialObjects()[3].get()), nullptr);

    // Built from the same asset object that the main factory has already used, so building must
    // leave the asset fit for another build.
    std::unique_ptr<TutorialSequence> again = adventure_.CreateSequence(*asset);
    std::vector<std::string> registered;
    // Subscribing after both builds is early enough, because a checkpoint is published when its
    // step completes during Tick and not when its node is made.
    checkPoints_.Subscribe([&](const std::shared_ptr<const TutorialCheckPointData>& checkPoint) {
        registered.push_back(checkPoint->CheckPointMarker.Name);
    });
    for (TutorialSequence* sequence : {chapter.get(), again.get()}) {
        // Index 1 is the begin node, taken as the start point that Activate expects. The step it
        // leads to has no checker, so one Tick completes it, registers checkpoint 3 and goes on to
        // the end.
        sequence->Activate(dynamic_cast<ITutorialCheckPoint*>(sequence->TutorialObjects()[1].get()));
        sequence->Tick();
    }
    EXPECT_EQ(registered, (std::vector<std::string>{"half", "half"})) << "one subject for every checkpoint";
    // Both runs wrote to the one container set by the fixture, and a marker registered twice is
    // stored twice.
    EXPECT_EQ(progress_.data.Checkpoints["intro"], (std::vector<std::string>{"half", "half"}));
    // Filling the adventure's registry and running both sequences must not add to the main one.
    EXPECT_EQ(main_.RegistrySize(), filled);
}

// One asset is given to both factories. The main game has to refuse it while building, before any
// claim is made; the adventure has to build it and connect the checker to the two claim streams.
TEST_F(TutorialSequenceFactoryTest,
       TheAdventuresClaimCheckerIsRefusedInTheMainGameAndHearsClaimsInTheAdventure) {
    platform::reactive::Subject<common::Int2> before;
    platform::reactive::Subject<common::Int2> after;
    // Bound before CreateSequence, so that the checker finds both streams when it is built and
    // initialised.
    services_.BeforeEntityClaimed = before.AsObservable();
    services_.AfterEntityClaimed = after.AsObservable();
    // The step waits on checker 3, which gets its position from finder 5, and the finder answers
    // with grid position (3, 4). The claims sent below use the same position.
    const auto asset = Sequence("claims", 0,
                                {Begin(1, 2), Step(2, "1", 3, 4),
                                 "{\"$type\": \"AdventureCollectedCheckerData\", \"Guid\": " + Id(3) +
                                     ", \"Finder\": " + Id(5) + ", \"Timing\": 1}",
                                 End(4),
                                 "{\"$type\": \"WorldPosByGridPosFinderData\", \"Guid\": " + Id(5) +
                                     ", \"GridPos\": {\"x\": 3, \"y\": 4}}"});
    const std::string refused = MessageOf(main_, *asset);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The prefix also tells this refusal from a missing row, whose message starts with "Can't
    // instantiate".
    EXPECT_EQ(refused.rfind("Tutorial error. ", 0), 0U) << refused;

    std::unique_ptr<TutorialSequence> sequence = adventure_.CreateSequence(*asset);
    // The checker is the third record and so sits at index 2. The cast gives null for a node of
    // another kind, and the assertion below ends the test before the pointer is used.
    auto* checker = dynamic_cast<ITutorialChecker*>(sequence->TutorialObjects()[2].get());
    ASSERT_NE(checker, nullptr);
    // The sequence is never activated here, so the test does by hand what the waiting step would
    // do. It must come before the claims, because the checker has to be listening when they are
    // sent.
    checker->Initialize();
    // The announcement alone, even for the right position, must leave the checker unsatisfied; the
    // same position on the second stream satisfies it.
    before.OnNext({3, 4});
    EXPECT_FALSE(checker->Check()) << "it waits for the claim to be carried out";
    after.OnNext({3, 4});
    EXPECT_TRUE(checker->Check());
}

}  // namespace
}  // namespace tobrins::tutorial
