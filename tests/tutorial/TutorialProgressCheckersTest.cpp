/*
 * Checks the tutorial checkers that read progress, the field, cards, jettons and other sequences
 * instead of touches. Each test hands a checker a live source, such as a proxy, a subject, a field
 * or a sequence list, and changes that source between calls of Check. The checkers differ in how
 * long a result lasts: some answer afresh each time, some hold a result for an activation or
 * beyond it, and one uses it up in the check that reports it. Initialize and Dispose mark the
 * bounds of an activation, so their place among the changes matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/CurrentEvent.h"
#include "common/ShaftType.h"
#include "config/ParametersConfig.h"
#include "field/Cannon.h"
#include "field/Field.h"
#include "field/ICardsResourceProvider.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/reactive/Subject.h"
#include "platform/time/FrameClock.h"
#include "tutorial/TutorialFieldTestSupport.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/graph/TutorialFinderData.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/AdventureCollectedChecker.h"
#include "tutorial/nodes/checkers/LevelCheckers.h"
#include "tutorial/nodes/checkers/MetaCheckers.h"
#include "tutorial/nodes/checkers/PortalCheckers.h"
#include "tutorial/nodes/checkers/SequenceCheckers.h"
#include "userdata/CardContainer.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"
#include "userdata/PersistentData.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace progress_checker_cases {

// Leaves the Guid at its default, which is enough as long as nothing looks the record up by id.
template <typename Data>
std::shared_ptr<Data> Record() {
    return std::make_shared<Data>();
}

TEST(TutorialLevelCheckerTest, CountsTheSavedLevelFromOneWithBothEndsIncluded) {
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent;
    auto data = Record<LevelCheckerData>();
    // The saved level counts from zero and the bounds from one. Saved 2 is level 3 and passes at
    // the lower end, saved 4 is level 5 and passes at the upper end, and saved 5 is level 6 and
    // fails.
    data->Min = 3;
    data->Max = 5;
    LevelChecker checker(data, persistent);
    struct Case {
        std::int32_t saved;
        bool passes;
    };
    for (const Case& c :
         {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, false}}) {
        // The checker was built once before the loop, so each case also shows that the level is
        // read again on every check.
        persistent.ReadWrite().Level = c.saved;
        EXPECT_EQ(checker.Check(), c.passes) << "saved level " << c.saved;
    }
}

TEST(TutorialLevelUnloadCheckerTest, PassesOnceForAnUnloadAfterItsActivationAndNotForReplayedOnes) {
    platform::reactive::ReplaySubject<std::int32_t> beforeUnload;
    // A replay subject delivers its earlier values to each new subscriber, so this one arrives
    // during Initialize and has to be told apart from a real unload.
    beforeUnload.OnNext(1);
    LevelUnloadChecker checker(Record<LevelUnloadCheckerData>(), beforeUnload.AsObservable());
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "the unload before the step is replayed, not counted";
    beforeUnload.OnNext(2);
    EXPECT_TRUE(checker.Check());
    EXPECT_FALSE(checker.Check()) << "consumed by the check";
    checker.Dispose();
    beforeUnload.OnNext(3);
    EXPECT_FALSE(checker.Check()) << "not heard after the step";
    // Subscribing again replays 1, 2 and 3, among them the unload that came between the two
    // activations. None may count, while the 4 sent afterwards must.
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "a new activation forgets every earlier unload";
    beforeUnload.OnNext(4);
    EXPECT_TRUE(checker.Check());
}

// A finder of a fixed cell the test moves.
struct CellFinderData : TutorialFinderData {};
class CellFinder final : public TutorialObjectWithData<CellFinderData>, public GridCellFinder {
public:
    CellFinder() : TutorialObjectWithData(MakeRecord()) {}
    common::Int2 Get() override { return cell; }
    // The two coordinates differ, so a claim of {4, 3} reveals a comparison that mixes them up.
    common::Int2 cell{3, 4};

private:
    // Static, because it runs in the constructor's initialiser list, before the base it feeds
    // exists.
    static std::shared_ptr<const CellFinderData> MakeRecord() {
        auto record = std::make_shared<CellFinderData>();
        record->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-000000000042");
        return record;
    }
};

TEST(TutorialAdventureCollectedCheckerTest, LatchesOnAClaimOfTheFoundCellAndListensAgainAfterARestart) {
    for (const AdventureCollectedTiming timing :
         {AdventureCollectedTiming::Before, AdventureCollectedTiming::After}) {
        platform::reactive::Subject<common::Int2> before;
        platform::reactive::Subject<common::Int2> after;
        std::vector<std::unique_ptr<TutorialObject>> nodes;
        nodes.push_back(std::make_unique<CellFinder>());
        // The reference stays good because the vector owns the node through a pointer for the
        // whole pass of the loop.
        auto& finder = static_cast<CellFinder&>(*nodes.front());
        TutorialNodesContainer container(nodes);
        auto data = Record<AdventureCollectedCheckerData>();
        data->Finder = finder.Guid();
        data->Timing = timing;
        AdventureCollectedChecker checker(data, before.AsObservable(), after.AsObservable());
        checker.Link(container);
        checker.Initialize();
        // Names the two subjects by role, so one body serves both timings. With Before, a claim on
        // the after subject must leave the checker false, and with After it is the reverse.
        platform::reactive::Subject<common::Int2>& heard =
            timing == AdventureCollectedTiming::Before ? before : after;
        platform::reactive::Subject<common::Int2>& other =
            timing == AdventureCollectedTiming::Before ? after : before;
        other.OnNext({3, 4});
        EXPECT_FALSE(checker.Check()) << "the other timing does not count";
        heard.OnNext({4, 3});
        EXPECT_FALSE(checker.Check()) << "a claim of another cell does not count";
        heard.OnNext({3, 4});
        EXPECT_TRUE(checker.Check());
        EXPECT_TRUE(checker.Check()) << "latched";
        // Neither Dispose nor a new Initialize clears the latch, so a claim once seen keeps
        // passing without another one.
        checker.Dispose();
        checker.Initialize();
        EXPECT_TRUE(checker.Check()) << "the latch outlives the step";

        // A second checker ended once: a restart that reaches its step again still hears claims,
        // and an ended step hears none.
        AdventureCollectedChecker restarted(data, before.AsObservable(), after.AsObservable());
        restarted.Link(container);
        restarted.Initialize();
        restarted.Dispose();
        heard.OnNext({3, 4});
        EXPECT_FALSE(restarted.Check()) << "no claims heard while its step is not active";
        // The claim sent while the step was inactive is lost, since a plain subject does not
        // repeat it. A second claim is therefore sent after this call.
        restarted.Initialize();
        heard.OnNext({3, 4});
        EXPECT_TRUE(restarted.Check()) << "a restarted step hears claims again";
        restarted.Dispose();
    }
}

class TutorialPortalCheckersTest : public ::testing::Test {
protected:
    // Sized before anything is placed, so that the cells used below, such as {7, 6} and {5, 12},
    // lie inside the grid.
    TutorialPortalCheckersTest() { field.SetGridSize({11, 16}); }

    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        // Within this namespace testing means the tutorial's own helpers and not the test
        // framework, which is why the fixture's base is written with a leading "::".
        return testing::PlaceOnField<T>(field, cell);
    }

    std::shared_ptr<field::Shaft> PlaceShaft(common::Int2 cell, common::ShaftType type, bool active) {
        auto shaft = Place<field::Shaft>(cell);
        shaft->SetType(type);
        shaft->SetIsActivated(active);
        return shaft;
    }

    field::Field field;
};

// Two conditions with different lifetimes meet in this checker. The shafts, once found active,
// stay settled until the next Initialize, while the portal's fill is read on every check.
TEST_F(TutorialPortalCheckersTest, NextLevelWaitsForAFilledPortalAndEveryShaftButTheSmithy) {
    CanGoToNextLevelChecker checker(Record<CanGoToNextLevelCheckerData>(), field);
    checker.Initialize();
    EXPECT_FALSE(checker.Check()) << "no portal yet";
    const auto portal = Place<field::Portal>({5, 12});
    const auto shaft = PlaceShaft({3, 6}, common::ShaftType::First, true);
    // Left inactive for the whole test, so any pass below proves that the smithy is exempt.
    PlaceShaft({7, 6}, common::ShaftType::Smithy, false);
    EXPECT_FALSE(checker.Check()) << "the portal is not filled, though every shaft is active";
    portal->SetFillRatio(1.0f);
    EXPECT_TRUE(checker.Check()) << "the inactive smithy does not count";

    // Starts a new activation, which drops the settled shaft result. Without it the inactive shaft
    // in the next line would go unnoticed and the check would still pass.
    checker.Initialize();
    shaft->SetIsActivated(false);
    EXPECT_FALSE(checker.Check());
    shaft->SetIsActivated(true);
    EXPECT_TRUE(checker.Check());
    shaft->SetIsActivated(false);
    EXPECT_TRUE(checker.Check()) << "the result holds for the activation";
    // The shaft result still holds at this point, so the half-filled portal alone makes the check
    // fail.
    portal->SetFillRatio(0.5f);
    EXPECT_FALSE(checker.Check()) << "the portal is asked on every check";
}

TEST_F(TutorialPortalCheckersTest, PortalOpenKeepsTheFirstPortalItFinds) {
    PortalOpenChecker checker(Record<PortalOpenCheckerData>(), field);
    EXPECT_FALSE(checker.Check());
    // The check above found no portal, and that failure must not stick: the portal placed now is
    // picked up. It fails as placed and passes once its ratio is 1.
    const auto portal = Place<field::Portal>({5, 12});
    EXPECT_FALSE(checker.Check());
    portal->SetFillRatio(1.0f);
    EXPECT_TRUE(checker.Check());
}

TEST_F(TutorialPortalCheckersTest, PortalAccessWithoutItsTargetsFailsWithOneLinePerActivation) {
    field::NeighbourInfoService neighbours(field);
    field::PathfindingInfoService pathfinding(field, neighbours);
    PortalAccessChecker checker(Record<PortalAccessCheckerData>(), field, pathfinding);
    platform::log::ScopedLogCapture log;
    // Two activations with two checks each make four failing checks but only two log lines. The
    // second check of an activation stays silent, and Initialize allows the next line.
    for (int activation = 0; activation < 2; ++activation) {
        checker.Initialize();
        EXPECT_FALSE(checker.Check());
        EXPECT_FALSE(checker.Check());
    }
    EXPECT_EQ(log.Messages().size(), 2U);
    EXPECT_TRUE(log.Contains("no portal"));
    // Empties the capture so that the next count starts from zero.
    log.Clear();
    // With a portal in place the complaint moves on to the cannon, still as one line for two
    // checks.
    Place<field::Portal>({5, 12});
    checker.Initialize();
    EXPECT_FALSE(checker.Check());
    EXPECT_FALSE(checker.Check());
    EXPECT_EQ(log.Messages().size(), 1U);
    EXPECT_TRUE(log.Contains("no cannon"));
}

// Both accessors give the same container, so whatever a test writes is what a checker reads, by
// either route.
class FakeCards final : public field::ICardsResourceProvider {
public:
    userdata::CardContainer& CardContainer() override { return cards; }
    const userdata::CardContainer& CardReadOnly() const override { return cards; }
    userdata::CardContainer cards;
};

TEST(TutorialMetaCheckersTest, CardLevelReachesItsLevelAndAnUnheldCardFailsWithOneLine) {
    FakeCards cards;
    // Writes through the returned reference, so the container itself changes. The test never asks
    // for the lantern this way, which leaves that card unheld.
    cards.cards.GetItemSafe("pickaxe").Level = 2;
    auto data = Record<CardLevelCheckerData>();
    data->CardId = "pickaxe";
    data->CardLevel = 2;
    CardLevelChecker checker(data, cards);
    checker.Initialize();
    EXPECT_TRUE(checker.Check());
    // Lowering the level takes the pass back, so the checker reads the card each time and keeps no
    // earlier success.
    cards.cards.GetItemSafe("pickaxe").Level = 1;
    EXPECT_FALSE(checker.Check());

    auto missing = Record<CardLevelCheckerData>();
    missing->CardId = "lantern";
    CardLevelChecker unheld(missing, cards);
    // Opened only after the checks of the held card, so the single message counted below belongs
    // to the missing one.
    platform::log::ScopedLogCapture log;
    unheld.Initialize();
    EXPECT_FALSE(unheld.Check());
    EXPECT_FALSE(unheld.Check());
    EXPECT_EQ(log.Messages().size(), 1U);
    EXPECT_TRUE(log.Contains("lantern"));
}

// All three accessors lead to one resource, so the tests do not depend on which of them a checker
// reads.
class FakeJettons final : public userdata::IJettonsResourceProvider {
public:
    userdata::JettonResource& JettonResource() override { return jettons; }
    const userdata::JettonResource& JettonReadOnly() const override { return jettons; }
    const userdata::JettonResource& JettonsCountOfMainMode() const override { return jettons; }
    userdata::JettonResource jettons;
};

TEST(TutorialMetaCheckersTest, JettonsForTheMiniGameHintPassFromExactlyTheThreshold) {
    FakeJettons jettons;
    config::ParametersConfig parameters;
    parameters.JettonsThresholdForMiniGameTutorialHint = 10;
    HasEnoughJettonsForPlayingChecker checker(jettons, parameters,
                                              Record<HasEnoughJettonsForPlayingCheckerData>());
    struct Case {
        std::int64_t jettons;
        bool passes;
    };
    // The cases lie on both sides of the threshold of 10: 9 fails and 10 already passes, so the
    // comparison includes the threshold.
    for (const Case& c : {Case{0, false}, Case{9, false}, Case{10, true}, Case{11, true}}) {
        jettons.jettons.SetValue(c.jettons);
        EXPECT_EQ(checker.Check(), c.passes) << c.jettons << " jettons";
    }
}

TEST(TutorialMetaCheckersTest, FirstEventLaunchNeverPassesInTheMainGame) {
    userdata::DetachedUserDataProxy<userdata::PersistentData> persistent;
    std::int32_t visits = 1;
    // The visit count is captured by reference, so each value the loop assigns reaches the checker
    // without building it again.
    FirstEventLaunchChecker checker(
        Record<FirstEventLaunchCheckerData>(), [&visits] { return visits; }, persistent);
    struct Case {
        const char* event;
        std::int32_t visits;
        std::int32_t level;
        bool passes;
    };
    // The one passing case has an event other than the main game, a first visit and level 0. Each
    // failing case breaks exactly one of these three.
    for (const Case& c : {Case{"Main", 1, 0, false}, Case{"Candy1", 1, 0, true}, Case{"Candy1", 2, 0, false},
                          Case{"Candy1", 1, 1, false}}) {
        // The current event is global, which is why the test sets it back to the main game after
        // the loop.
        common::CurrentEvent::SetId(c.event);
        visits = c.visits;
        persistent.ReadWrite().Level = c.level;
        EXPECT_EQ(checker.Check(), c.passes) << c.event << " visits " << c.visits << " level " << c.level;
    }
    common::CurrentEvent::SetId("Main");
}

// The tutorial service's list of sequences: each waits on a visible step once started.
class SequenceList {
public:
    // Builds a sequence whose begin node 1 leads to step 2, which waits on probe 3. Nothing in
    // this class lets that probe pass, so a started sequence stays active until it is disposed.
    // The caller receives a reference to the entry at the end of the list.
    TutorialSequence& Add(const std::string& name, std::int32_t priority, bool active) {
        const std::string text =
            R"({"ObjectData": [
              {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001", "StepOut": "00000000-0000-0000-0000-000000000002"},
              {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "1", "Description": "wait",
               "IsVisible": true, "Checker": "00000000-0000-0000-0000-000000000003"},
              {"$type": "ProbeCheckerData", "Guid": "00000000-0000-0000-0000-000000000003", "Name": "wait"}],
             "Properties": {"Priority": )" +
            std::to_string(priority) + R"(, "IsHint": false}})";
        list.push_back(sequences_.FromText(name, text));
        // An inactive entry is loaded and listed all the same, so its priority can be looked up.
        if (active) {
            sequences_.Start(*list.back());
        }
        return *list.back();
    }

    TutorialSequenceList list;

private:
    TestSequences sequences_;
};

// Fits the records that name their own sequence in CurrentSequence. A record that names another
// one in Sequence is filled in by hand.
template <typename Data>
std::shared_ptr<Data> Naming(const std::string& name) {
    auto data = std::make_shared<Data>();
    data->CurrentSequence.Name = name;
    return data;
}

TEST(TutorialSequenceCheckersTest, PriorityCheckersCountOnlyActiveSequencesOfAnotherRank) {
    SequenceList sequences;
    // Only mine is active in this list, so any pass has to come from mine itself. The checkers
    // named after it must leave it out.
    sequences.Add("high", 30, false);
    sequences.Add("mine", 20, true);
    sequences.Add("equal", 20, false);
    sequences.Add("low", 10, false);

    AnotherTutorialActiveChecker another(Naming<AnotherTutorialActiveCheckerData>("mine"), sequences.list);
    AnotherTutorialActiveWithPriorityChecker higher(
        Naming<AnotherTutorialActiveWithPriorityCheckerData>("mine"), sequences.list);
    // The name is not in the list, so there is no priority to compare with, and mine counts as
    // another active sequence.
    AnotherTutorialActiveWithPriorityChecker unnamed(
        Naming<AnotherTutorialActiveWithPriorityCheckerData>("not loaded"), sequences.list);
    auto activeData = Record<TutorialActiveCheckerData>();
    activeData->Sequence.Name = "low";
    TutorialActiveChecker lowActive(activeData, sequences.list);
    EXPECT_FALSE(another.Check()) << "only its own sequence is active";
    EXPECT_FALSE(higher.Check());
    EXPECT_TRUE(unnamed.Check()) << "without its own priority every active sequence counts";
    EXPECT_FALSE(lowActive.Check());

    SequenceList more;
    // Equal has the same 20 and low only 10. The plain checker passes on either of them, while the
    // priority checker needs something above 20 and fails.
    more.Add("mine", 20, true);
    more.Add("equal", 20, true);
    more.Add("low", 10, true);
    AnotherTutorialActiveChecker another2(Naming<AnotherTutorialActiveCheckerData>("mine"), more.list);
    AnotherTutorialActiveWithPriorityChecker higher2(
        Naming<AnotherTutorialActiveWithPriorityCheckerData>("mine"), more.list);
    TutorialActiveChecker lowActive2(activeData, more.list);
    EXPECT_TRUE(another2.Check());
    EXPECT_FALSE(higher2.Check()) << "an equal priority does not count";
    EXPECT_TRUE(lowActive2.Check());

    SequenceList top;
    // Here 30 is above 20, and the check passes although mine itself is not active.
    top.Add("high", 30, true);
    top.Add("mine", 20, false);
    AnotherTutorialActiveWithPriorityChecker higher3(
        Naming<AnotherTutorialActiveWithPriorityCheckerData>("mine"), top.list);
    EXPECT_TRUE(higher3.Check());
}

TEST(TutorialSequenceCheckersTest, LowPriorityDelayCountsChecksOfTheSameFirstActiveLowerSequence) {
    platform::time::FrameClock frames;
    // The checker takes no clock as an argument, so it is given time through this current pointer.
    // The clock is a local, hence the reset at the end.
    platform::time::FrameClock::SetCurrent(&frames);
    SequenceList sequences;
    sequences.Add("mine", 20, false);
    TutorialSequence& first = sequences.Add("first low", 10, false);
    // The only active sequence at first, although first low stands ahead of it in the list.
    // Starting first low later therefore changes which active one comes first.
    sequences.Add("second low", 5, true);

    auto none = Naming<IsLowPriorityTutorialsOkCheckerData>("mine");
    // Passes with a lower sequence active and before any frame has been stepped.
    IsLowPriorityTutorialsOkChecker immediate(none, sequences.list);
    EXPECT_TRUE(immediate.Check()) << "a delay of 0 passes at once";

    auto data = Naming<IsLowPriorityTutorialsOkCheckerData>("mine");
    data->DelaySeconds = 5.0f;
    IsLowPriorityTutorialsOkChecker checker(data, sequences.list);
    // The checker adds up time only when it is asked, so every step is followed by its own check.
    const auto tick = [&frames](double seconds) { frames.Step(seconds); };
    tick(2.0);
    EXPECT_FALSE(checker.Check());
    tick(2.0);
    EXPECT_FALSE(checker.Check());
    // Another lower sequence becomes the first active one: the count starts again.
    TestSequences starter;
    starter.Start(first);
    // The earlier checks had reached 4 seconds, so without a restart this one would come to 6 and
    // pass the delay of 5. Its failure shows that the count began again, and it then runs 2, 4, 6.
    tick(2.0);
    EXPECT_FALSE(checker.Check());
    tick(2.0);
    EXPECT_FALSE(checker.Check());
    tick(2.0);
    EXPECT_TRUE(checker.Check()) << "6 seconds of checks with the same lower sequence";
    platform::time::FrameClock::SetCurrent(nullptr);
}

// The checker starts to pass only while the named sequence is active and the child passes. From
// then on the child alone keeps it up, and once the child fails, both are needed again.
TEST(TutorialSequenceCheckersTest, BarrelHintNeedsTheNamedSequenceActiveWhileItsChildHolds) {
    TestSequences nodes;
    auto child = std::make_shared<ProbeCheckerData>();
    child->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-000000000031");
    child->Name = "child";
    auto data = Record<Tutorial2BarrelHintCheckerData>();
    data->Guid = SerializableGuid::Parse("00000000-0000-0000-0000-000000000032");
    data->Checker = child->Guid;
    data->Sequence.Name = "barrels";
    // Turns the child's record into a live node. The holder owns it, and both checkers below link
    // to that same node.
    auto holder = nodes.FromRecords({child});

    SequenceList sequences;
    Tutorial2BarrelHintChecker unloaded(data, sequences.list);
    TutorialNodesContainer container(holder->TutorialObjects());
    unloaded.Link(container);
    // The journal's passing set decides which probes pass, so the child holds from here on and
    // only the sequence is lacking.
    nodes.journal.passing.insert("child");
    EXPECT_FALSE(unloaded.Check()) << "the named sequence is not loaded";

    TutorialSequence& barrels = sequences.Add("barrels", 10, false);
    Tutorial2BarrelHintChecker checker(data, sequences.list);
    checker.Link(container);
    EXPECT_FALSE(checker.Check()) << "the sequence is not active";
    nodes.Start(barrels);
    EXPECT_TRUE(checker.Check());
    // Ends the sequence while the child still passes, which separates starting the hint from
    // keeping it.
    barrels.Dispose();
    EXPECT_TRUE(checker.Check()) << "it stays while the child holds";
    nodes.journal.passing.clear();
    EXPECT_FALSE(checker.Check());
    // The child passes again but the sequence has ended, so nothing can raise the result a second
    // time.
    nodes.journal.passing.insert("child");
    EXPECT_FALSE(checker.Check()) << "a failing child cleared it";
    // Looks for an Initialize call of the child in the journal and expects none: the checker may
    // ask the child but must not start it.
    EXPECT_TRUE(std::find(nodes.journal.Calls().begin(), nodes.journal.Calls().end(), "child.Initialize") ==
                nodes.journal.Calls().end())
        << "the child is only asked";
}

// The checker compares its marker with the last one saved in its own group. It does not ask
// whether the marker was ever reached.
TEST(TutorialSequenceCheckersTest, CheckpointCheckerFollowsTheGroupsLastSavedMarker) {
    userdata::DetachedUserDataProxy<TutorialData> progress;
    auto data = Record<TutorialCheckpointCheckerData>();
    data->Group.Name = "Chapter 1";
    data->CheckPointMarker.Name = "Half";
    TutorialCheckpointChecker checker(data, progress);
    EXPECT_FALSE(checker.Check()) << "nothing saved in the group";
    progress.ReadWrite().SaveCheckPoint({"Chapter 1"}, {"Half"});
    EXPECT_TRUE(checker.Check());
    progress.ReadWrite().SaveCheckPoint({"Chapter 2"}, {"Start"});
    EXPECT_TRUE(checker.Check()) << "another group does not matter";
    // Saving End replaces Half as the group's last marker, so having passed Half earlier no longer
    // counts.
    progress.ReadWrite().SaveCheckPoint({"Chapter 1"}, {"End"});
    EXPECT_FALSE(checker.Check()) << "a later marker of the group";
    // Saving the earlier marker again makes the check pass again, so the comparison is for
    // equality and not for order.
    progress.ReadWrite().SaveCheckPoint({"Chapter 1"}, {"Half"});
    EXPECT_TRUE(checker.Check());
    progress.ReadWrite().ClearCheckPointGroup({"Chapter 1"});
    EXPECT_FALSE(checker.Check()) << "the group was cleared";
}

}  // namespace progress_checker_cases
}  // namespace tobrins::tutorial::testing
