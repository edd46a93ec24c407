/*
 * Checks the tutorial's checkers, the conditions that steps and branches ask. CheckerGraph builds
 * a small sequence from records, with the checker under test as id 1 and probes named a, b and so
 * on as its children. A probe passes while its name is in the journal's passing set, and it writes
 * its calls to the journal, so a test can compare both answers and call order. Time comes from two
 * clocks that the fixture installs and the tests move by hand: frame time for the hint, sleep and
 * timer checkers, wall time for DelayedChecker. The last two tests cover a timer used by a branch
 * and the comparison of event ids.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/CurrentEvent.h"
#include "platform/time/FrameClock.h"
#include "platform/time/ManualWallClock.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/nodes/checkers/DelayedChecker.h"
#include "tutorial/nodes/checkers/DelayedHintChecker.h"
#include "tutorial/nodes/checkers/EventIdChecker.h"
#include "tutorial/nodes/checkers/NotChecker.h"
#include "tutorial/nodes/checkers/SleepChecker.h"
#include "tutorial/nodes/checkers/TimerChecker.h"
#include "tutorial/nodes/checkers/TutorialCheckerAll.h"
#include "tutorial/nodes/checkers/TutorialCheckerAny.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace checker_cases {

using CheckerCalls = std::vector<std::string>;

// Ten zeros and two digits make the last group of twelve, so numbers from 0 to 99 fit: 1 ends in
// 01, 11 in 11.
SerializableGuid CheckerId(int number) {
    return SerializableGuid::Parse("00000000-0000-0000-0000-" + std::string(10, '0') +
                                   (number < 10 ? "0" : "") + std::to_string(number));
}

// The name links a probe to the journal: it is the entry in the passing set and the prefix of
// calls such as "a.Check".
std::shared_ptr<ProbeCheckerData> ProbeRecord(int id, std::string name) {
    auto record = std::make_shared<ProbeCheckerData>();
    record->Guid = CheckerId(id);
    record->Name = std::move(name);
    return record;
}

// A checker record with the probes "a", "b", ... as its children (ids 11, 12, ...).
template <typename R>
std::shared_ptr<R> WithChildren(int id, int children) {
    auto record = std::make_shared<R>();
    record->Guid = CheckerId(id);
    for (int index = 0; index < children; ++index) {
        // Only the ids are listed here. The probe records are made by CheckerGraph, so both must
        // be given the same number of children.
        record->Checkers.push_back(CheckerId(11 + index));
    }
    return record;
}

// One checker under test (id 1) and its probe children, linked as the sequence would.
class CheckerGraph {
public:
    template <typename R>
    CheckerGraph(std::shared_ptr<R> record, int children) {
        // The record under test goes in first and the probes follow with ids from 11, the same
        // numbering that WithChildren uses. One letter per probe allows 26 of them.
        std::vector<std::shared_ptr<const TutorialObjectData>> records{record};
        for (int index = 0; index < children; ++index) {
            records.push_back(ProbeRecord(11 + index, std::string(1, static_cast<char>('a' + index))));
        }
        sequence_ = sequences.FromRecords(std::move(records));
    }

    template <typename C>
    C& Checker() {
        // Finds the node by its id, so the record handed to the constructor must carry id 1, and C
        // must be the node type that belongs to it.
        return NodeOf<C>(*sequence_, CheckerId(1).ToString());
    }
    Journal& journal() { return sequences.journal; }

    // Declared before the sequence, so it is destroyed after it; the journal that the probes write
    // to lives in here.
    TestSequences sequences;

private:
    std::unique_ptr<TutorialSequence> sequence_;
};

// Both clocks and the hint timers' shared state are global to the process, so this fixture sets
// them up and clears them around each test.
class TutorialCheckersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::time::FrameClock::SetCurrent(&frames);
        platform::time::WallClock::SetCurrent(&wall);
        // Hint timers share a record of who advanced in a frame. It is cleared before and after a
        // test, so that no earlier test can take a frame's advance away from this one.
        DelayedHintChecker::ResetSharedState();
    }
    void TearDown() override {
        // The installed clocks are members of this fixture and would dangle once it is destroyed.
        platform::time::FrameClock::SetCurrent(nullptr);
        platform::time::WallClock::SetCurrent(nullptr);
        DelayedHintChecker::ResetSharedState();
    }

    platform::time::FrameClock frames;
    // Starts fifty years of 365 days after the clock's epoch, well away from the zero time point.
    platform::time::ManualWallClock wall{std::chrono::system_clock::time_point{} +
                                         std::chrono::hours(24 * 365 * 50)};
};

// The expected calls matter as much as the result. With only b passing, "all" asks a, gets no and
// stops, while the ticking kind goes on to ask b and still answers no. "Any" stops at the first
// yes. Without children "all" passes and "any" does not.
TEST_F(TutorialCheckersTest, AllAndAnyAskTheirChildrenInOrderAndStopWhereTheAnswerIsKnown) {
    struct Case {
        std::string kind;  // "all", "all ticking every child", "any"
        int children;
        std::vector<std::string> passing;
        bool result;
        CheckerCalls asked;
    };
    const std::vector<Case> cases = {
        {"all", 0, {}, true, {}},
        {"all", 2, {"a", "b"}, true, {"a.Check", "b.Check"}},
        {"all", 2, {"b"}, false, {"a.Check"}},
        {"all ticking every child", 2, {"b"}, false, {"a.Check", "b.Check"}},
        {"all ticking every child", 2, {"a", "b"}, true, {"a.Check", "b.Check"}},
        {"any", 0, {}, false, {}},
        {"any", 2, {"a"}, true, {"a.Check"}},
        {"any", 2, {"b"}, true, {"a.Check", "b.Check"}},
        {"any", 2, {}, false, {"a.Check", "b.Check"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.kind + " of " + std::to_string(testCase.children));
        const bool any = testCase.kind == "any";
        std::unique_ptr<CheckerGraph> graph;
        if (any) {
            graph = std::make_unique<CheckerGraph>(WithChildren<TutorialCheckerAnyData>(1, testCase.children),
                                                   testCase.children);
        } else {
            auto record = WithChildren<TutorialCheckerAllData>(1, testCase.children);
            // Each kind other than the plain "all" that gets here is the one that ticks every
            // child.
            record->TickAll = testCase.kind != "all";
            graph = std::make_unique<CheckerGraph>(record, testCase.children);
        }
        // The two checker classes are different types, so one side is cast to the interface to
        // give the conditional a common type.
        ITutorialChecker& checker = any ? static_cast<ITutorialChecker&>(graph->Checker<TutorialCheckerAny>())
                                        : graph->Checker<TutorialCheckerAll>();
        graph->journal().passing.insert(testCase.passing.begin(), testCase.passing.end());
        checker.Initialize();
        // Empties the journal of the Initialize entries, so that the comparison below sees only
        // the calls made by Check.
        graph->journal().Take();
        EXPECT_EQ(checker.Check(), testCase.result);
        EXPECT_EQ(graph->journal().Take(), testCase.asked);
    }
}

// Dispose runs in the same order as Initialize, not in reverse.
TEST_F(TutorialCheckersTest, CompositesPassInitializeAndDisposeToTheirChildrenInOrder) {
    CheckerGraph all(WithChildren<TutorialCheckerAllData>(1, 2), 2);
    all.Checker<TutorialCheckerAll>().Initialize();
    all.Checker<TutorialCheckerAll>().Dispose();
    EXPECT_EQ(all.journal().Take(), (CheckerCalls{"a.Initialize", "b.Initialize", "a.Dispose", "b.Dispose"}));

    // NotChecker has a single child in its own field rather than a list, so the record is filled
    // in by hand.
    auto notRecord = std::make_shared<NotCheckerData>();
    notRecord->Guid = CheckerId(1);
    notRecord->Checker = CheckerId(11);
    CheckerGraph negation(notRecord, 1);
    NotChecker& notChecker = negation.Checker<NotChecker>();
    notChecker.Initialize();
    EXPECT_TRUE(notChecker.Check());
    negation.journal().passing.insert("a");
    EXPECT_FALSE(notChecker.Check());
    notChecker.Dispose();
    // The journal was not emptied in between, so this covers the whole life of the child: each
    // Check of the negation asks it exactly once.
    EXPECT_EQ(negation.journal().Take(), (CheckerCalls{"a.Initialize", "a.Check", "a.Check", "a.Dispose"}));
}

// The wait starts at the first check that sees the children hold, not when they begin to hold.
// Here that is at 0 ms, then again at 2100 ms after the failed check at 1500 ms. So 4099 ms is one
// too early and 4100 ms passes.
TEST_F(TutorialCheckersTest, DelayedCheckerNeedsItsChildrenToHoldWithoutABreakOnTheDeviceClock) {
    auto record = WithChildren<DelayedCheckerData>(1, 1);
    record->DelaySeconds = 2.0f;
    CheckerGraph graph(record, 1);
    DelayedChecker& checker = graph.Checker<DelayedChecker>();
    checker.Initialize();
    graph.journal().passing.insert("a");

    EXPECT_FALSE(checker.Check());
    wall.Advance(std::chrono::milliseconds(1500));
    EXPECT_FALSE(checker.Check());
    // A check on which the children fail restarts the wait.
    graph.journal().passing.clear();
    EXPECT_FALSE(checker.Check());
    graph.journal().passing.insert("a");
    wall.Advance(std::chrono::milliseconds(600));
    EXPECT_FALSE(checker.Check());
    wall.Advance(std::chrono::milliseconds(1999));
    EXPECT_FALSE(checker.Check());
    wall.Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(checker.Check());
    // Passing clears it: a further pass needs another full delay.
    EXPECT_FALSE(checker.Check());
    // The failed check just above has already started the new wait, so two seconds from there are
    // enough.
    wall.Advance(std::chrono::seconds(2));
    EXPECT_TRUE(checker.Check());

    // With no delay the first check that sees the children hold passes.
    auto instant = WithChildren<DelayedCheckerData>(1, 0);
    // Having no children counts as holding, so nothing else can delay the pass.
    CheckerGraph now(instant, 0);
    now.Checker<DelayedChecker>().Initialize();
    EXPECT_TRUE(now.Checker<DelayedChecker>().Check());
}

// Hint timers share one advance per frame, and the first one asked takes it. Six frames of 0.5 s
// give the first timer its 3 seconds while the second, asked later each time, stays at zero.
TEST_F(TutorialCheckersTest, OnlyTheFirstHintTimerAskedInAFrameAdvances) {
    auto firstRecord = WithChildren<DelayedHintCheckerData>(1, 0);
    firstRecord->DelaySeconds = 3.0f;
    auto secondRecord = WithChildren<DelayedHintCheckerData>(1, 0);
    secondRecord->DelaySeconds = 3.0f;
    CheckerGraph firstGraph(firstRecord, 0);
    CheckerGraph secondGraph(secondRecord, 0);
    DelayedHintChecker& first = firstGraph.Checker<DelayedHintChecker>();
    DelayedHintChecker& second = secondGraph.Checker<DelayedHintChecker>();
    first.Initialize();
    second.Initialize();

    int firstPassedAt = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        frames.Step(0.5);
        const bool firstPasses = first.Check();
        EXPECT_FALSE(second.Check());
        // Remembers only the first pass, since the timer goes on passing in later frames.
        if (firstPasses && firstPassedAt == 0) {
            firstPassedAt = frame;
        }
    }
    EXPECT_EQ(firstPassedAt, 6);
    // The first one keeps passing while its children hold, also in a frame in which it was not
    // the one to advance: here the second is asked first and takes the frame's advance.
    frames.Step(0.5);
    // Asked first this time, the second timer gains 0.5 s, its first progress.
    EXPECT_FALSE(second.Check());
    EXPECT_TRUE(first.Check());

    // Its step done, the first is no longer asked; the second counts the rest of its 3 seconds.
    first.Dispose();
    int secondPassedAt = 0;
    for (int frame = 1; frame <= 6 && secondPassedAt == 0; ++frame) {
        frames.Step(0.5);
        if (second.Check()) {
            secondPassedAt = frame;
        }
    }
    // It already had 0.5 s from the shared frame, so 2.5 s remain, which is five frames.
    EXPECT_EQ(secondPassedAt, 5);
}

TEST_F(TutorialCheckersTest, TimeSpansAreWholeMillisecondsRoundedHalfAwayFromZero) {
    struct Case {
        double seconds;
        long long milliseconds;
    };
    // Both signs of an exact half are here: 62.5 ms becomes 63 and -62.5 becomes -63, while 16.67
    // goes up to 17 and 0.4 down to 0.
    for (const Case& testCase : {Case{0.0625, 63}, Case{-0.0625, -63}, Case{0.0104, 10}, Case{1.0 / 60.0, 17},
                                 Case{2.0, 2000}, Case{0.0004, 0}}) {
        SCOPED_TRACE(testCase.seconds);
        EXPECT_EQ(TutorialTime::FromSeconds(testCase.seconds).count(), testCase.milliseconds);
    }

    // Frames of 10.4 ms count 10 ms each: a 31.2 ms wait passes on the fourth frame, not the third
    // that unrounded time would give.
    auto record = WithChildren<DelayedHintCheckerData>(1, 0);
    // Three frames count 30 ms, short of the wait whether or not it is itself rounded to 31; the
    // fourth makes 40.
    record->DelaySeconds = 0.0312f;
    CheckerGraph graph(record, 0);
    DelayedHintChecker& checker = graph.Checker<DelayedHintChecker>();
    checker.Initialize();
    std::vector<bool> answers;
    for (int frame = 0; frame < 4; ++frame) {
        frames.Step(0.0104);
        answers.push_back(checker.Check());
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));
}

TEST_F(TutorialCheckersTest, SleepCheckerWakesItsChildrenOnlyAfterTheSleep) {
    auto record = WithChildren<SleepCheckerData>(1, 1);
    record->SleepSeconds = 1.0f;
    CheckerGraph graph(record, 1);
    SleepChecker& checker = graph.Checker<SleepChecker>();
    // The child would pass from the start, so a negative answer below can only come from the
    // sleep.
    graph.journal().passing.insert("a");

    // Left before the sleep ends: the children are neither initialised nor disposed.
    checker.Initialize();
    frames.Step(0.5);
    EXPECT_FALSE(checker.Check());
    checker.Dispose();
    EXPECT_TRUE(graph.journal().Take().empty());

    // Initialising again starts the sleep anew. If the 0.5 s from before were kept, the next check
    // would already pass.
    checker.Initialize();
    frames.Step(0.5);
    EXPECT_FALSE(checker.Check());
    frames.Step(0.5);
    // The check that ends the sleep does everything in one call: it initialises the child, asks it
    // and returns its answer. That is why the journal shows Initialize directly followed by the
    // first Check.
    EXPECT_TRUE(checker.Check());
    frames.Step(0.5);
    EXPECT_TRUE(checker.Check());
    checker.Dispose();
    EXPECT_EQ(graph.journal().Take(), (CheckerCalls{"a.Initialize", "a.Check", "a.Check", "a.Dispose"}));
}

// Time is added up frame by frame and compared at each check: with steps of 0.4 s a timer of 1
// second has 0.8 on the second check and 1.2 on the third. Zero and negative timers pass on the
// first.
TEST_F(TutorialCheckersTest, TimerCountsFrameTimeFromItsInitialisation) {
    struct Case {
        float timer;
        int passesOnCheck;
    };
    for (const Case& testCase : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{1.0f, 3}}) {
        SCOPED_TRACE(testCase.timer);
        auto record = std::make_shared<TimerCheckerData>();
        record->Guid = CheckerId(1);
        record->Timer = testCase.timer;
        CheckerGraph graph(record, 0);
        TimerChecker& checker = graph.Checker<TimerChecker>();
        checker.Initialize();
        // Zero stands for no pass within four checks, so a timer that never passes fails the
        // comparison instead of looping on.
        int passedOn = 0;
        for (int check = 1; check <= 4 && passedOn == 0; ++check) {
            frames.Step(0.4);
            if (checker.Check()) {
                passedOn = check;
            }
        }
        EXPECT_EQ(passedOn, testCase.passesOnCheck);
    }
}

// A branch asks its checker on entry and does not wait for it. The timer has only just been
// initialised by then, so it has not reached 0.5 s and the sequence takes the false way to step F.
TEST_F(TutorialCheckersTest, TimedCheckerOnABranchSendsItTheFalseWay) {
    TestSequences sequences;
    // Both steps wait on a probe that is never put in the passing set, so the sequence stays on
    // whichever step the branch chose and the test can read it.
    const std::string text = R"({"ObjectData": [
        {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
         "StepOut": "00000000-0000-0000-0000-000000000002"},
        {"$type": "TutorialBranchData", "Guid": "00000000-0000-0000-0000-000000000002",
         "Checker": "00000000-0000-0000-0000-000000000020",
         "TrueStep": "00000000-0000-0000-0000-000000000003", "FalseStep": "00000000-0000-0000-0000-000000000004"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000003", "Step": "T",
         "Checker": "00000000-0000-0000-0000-000000000021"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000004", "Step": "F",
         "Checker": "00000000-0000-0000-0000-000000000021"},
        {"$type": "TimerCheckerData", "Guid": "00000000-0000-0000-0000-000000000020", "Timer": 0.5},
        {"$type": "ProbeCheckerData", "Guid": "00000000-0000-0000-0000-000000000021", "Name": "hold"}]})";
    auto sequence = sequences.FromText("timed branch", text);
    frames.Step(0.1);
    sequences.Start(*sequence);
    // The step is dereferenced next, so a sequence without a current step has to end the test
    // here.
    ASSERT_NE(sequence->CurrentStep(), nullptr);
    EXPECT_EQ(sequence->CurrentStep()->StepInfo().StepIndex, "F");
}

// The event id is compared as it is: the main game's "Main", an event's own id, nothing looser.
TEST(TutorialEventIdCheckerTest, PassesOnlyWhileTheCurrentEventIdIsExactlyItsOwn) {
    struct Case {
        const char* current;
        const char* wanted;
        bool passes;
    };
    for (const Case& c :
         {Case{"Main", "Main", true}, Case{"Event1", "Main", false}, Case{"Event1", "Event1", true},
          Case{"main", "Main", false}, Case{"Main", "", false}}) {
        // The current id is shared by the whole process, so it is set anew for each case and put
        // back to the main game's id after the loop.
        common::CurrentEvent::SetId(c.current);
        auto data = std::make_shared<EventIdCheckerData>();
        data->EventId = c.wanted;
        // Built directly from its record: it has no children to link and uses no clock, so neither
        // a sequence nor the fixture is needed.
        EventIdChecker checker(data);
        EXPECT_EQ(checker.Check(), c.passes) << c.current << " / " << c.wanted;
    }
    common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
}

}  // namespace checker_cases
}  // namespace tobrins::tutorial::testing
