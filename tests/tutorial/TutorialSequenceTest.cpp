/*
 * Runs whole tutorial sequences against probe nodes that write their calls to a journal, and
 * compares the exact order of calls and step events. A test builds a sequence from a fixture or
 * from inline text, starts it, chooses through the journal which probes pass or throw, and ticks
 * it on frame by frame. Taking the journal empties it, so each comparison covers the calls since
 * the last one. Covered are waiting, completing, disposing, branching, restarting, checkpoints,
 * and the stop after an error or an endless cycle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "tutorial/TutorialTestSupport.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace sequence_cases {

using Calls = std::vector<std::string>;

// Records the step events of one sequence as "+id" (activated) and "-id" (completed).
class StepEvents {
public:
    // The callbacks hold the address of this object, so it must stay where it was built. Changes
    // made before the subscription aren't recorded, which is why the tests create it before the
    // run they want to observe.
    explicit StepEvents(const TutorialSequence& sequence) {
        activated_ = sequence.StepActivated().Subscribe([this](const TutorialSequence::StepChange& change) {
            events.push_back("+" + change.StepId);
            // Kept for activations only, so a step that has begun and ended adds two events but
            // one name.
            sequenceNames.push_back(change.SequenceName);
        });
        deactivated_ = sequence.StepDeactivated().Subscribe(
            [this](const TutorialSequence::StepChange& change) { events.push_back("-" + change.StepId); });
    }
    // Ends both subscriptions, because the sequence may live longer than this object and would
    // otherwise call back into a destroyed one.
    ~StepEvents() {
        activated_.Dispose();
        deactivated_.Dispose();
    }

    // Both kinds go into one list so that their order relative to each other can be compared.
    std::vector<std::string> events;
    std::vector<std::string> sequenceNames;

private:
    platform::reactive::Disposable activated_;
    platform::reactive::Disposable deactivated_;
};

class TutorialSequenceTest : public ::testing::Test {
protected:
    TestSequences sequences;
};

TEST_F(TutorialSequenceTest, PassesEveryNodeThatPassesInOneTickAndTicksOnlyTheOneThatWaits) {
    auto sequence = sequences.FromFixture("chain.json");
    StepEvents events(*sequence);
    EXPECT_EQ(sequence->Name(), "chain");
    EXPECT_EQ(sequence->Priority(), 20);
    EXPECT_FALSE(sequence->IsRunning());

    // Puts the sequence on its start point and runs the first tick, so the journal below already
    // holds a full frame.
    sequences.Start(*sequence);

    // The first step has no checker: initialised and disposed in this frame, never ticked. The
    // second is activated in the same frame, checked, and its activity ticked after the check.
    EXPECT_EQ(sequences.journal.Take(), (Calls{"first.Initialize", "first.Dispose", "second.Initialize",
                                               "wait.Initialize", "wait.Check", "second.Tick"}));
    EXPECT_EQ(events.events, (Calls{"+1", "-1", "+2"}));
    EXPECT_EQ(events.sequenceNames, (Calls{"chain", "chain"}));
    EXPECT_TRUE(sequence->IsRunning());
    EXPECT_TRUE(sequence->IsActive());

    // A step that still waits is checked and its activity ticked, with no second Initialize.
    sequence->Tick();
    EXPECT_EQ(sequences.journal.Take(), (Calls{"wait.Check", "second.Tick"}));

    // Completing disposes the checker before the activities; the end node finishes the sequence.
    sequences.journal.passing.insert("wait");
    // In the frame in which the checker passes, the activity gets no further Tick: the step goes
    // from the check straight to disposal.
    sequence->Tick();
    EXPECT_EQ(sequences.journal.Take(), (Calls{"wait.Check", "wait.Dispose", "second.Dispose"}));
    EXPECT_EQ(events.events, (Calls{"+1", "-1", "+2", "-2"}));
    EXPECT_FALSE(sequence->IsRunning());
    EXPECT_FALSE(sequence->IsActive());

    // On a finished sequence both calls must do nothing; a repeated Dispose would show up in the
    // journal.
    sequence->Tick();
    sequence->Dispose();
    EXPECT_TRUE(sequences.journal.Calls().empty());
}

TEST_F(TutorialSequenceTest, DisposingLeavesTheCurrentStepWithoutEventsAndAnotherActivationStartsAfresh) {
    auto sequence = sequences.FromFixture("chain.json");
    StepEvents events(*sequence);
    sequences.Start(*sequence);
    sequences.journal.Take();

    // The checker and the activity are released as on completion, but no "-2" follows, so
    // listeners can tell an abandoned step from a completed one.
    sequence->Dispose();
    EXPECT_EQ(sequences.journal.Take(), (Calls{"wait.Dispose", "second.Dispose"}));
    EXPECT_EQ(events.events, (Calls{"+1", "-1", "+2"}));
    EXPECT_FALSE(sequence->IsRunning());

    // The same object runs again from its first step, so the list gains the same three events once
    // more.
    sequences.Start(*sequence);
    EXPECT_EQ(events.events, (Calls{"+1", "-1", "+2", "+1", "-1", "+2"}));
    sequence->Dispose();
    sequences.journal.Take();

    // Made current but never ticked, the first step was not activated: disposing undoes nothing.
    sequence->Activate(sequences.StartPoint(*sequence));
    EXPECT_TRUE(sequence->IsRunning());
    sequence->Dispose();
    EXPECT_FALSE(sequence->IsRunning());
    EXPECT_TRUE(sequences.journal.Calls().empty());
}

TEST_F(TutorialSequenceTest, BranchTakesTheWayItsCheckerAnswersInTheFrameItIsReached) {
    struct Case {
        bool passes;
        std::string expectedStep;
    };
    for (const Case& testCase : {Case{true, "10"}, Case{false, "20"}}) {
        SCOPED_TRACE(testCase.expectedStep);
        // Each case has its own journal, so a condition set to pass in the first can't leak into
        // the second.
        TestSequences local;
        if (testCase.passes) {
            local.journal.passing.insert("condition");
        }
        auto sequence = local.FromFixture("branch.json");
        EXPECT_TRUE(sequence->IsHint());
        local.Start(*sequence);
        ASSERT_NE(sequence->CurrentStep(), nullptr);
        // The step reached waits on the "hold" probe, which isn't set to pass, so the sequence is
        // still standing on it and reveals which way was taken.
        EXPECT_EQ(sequence->CurrentStep()->StepInfo().StepIndex, testCase.expectedStep);
        // Initialised, asked once and disposed within the frame.
        EXPECT_EQ(local.journal.Take(), (Calls{"condition.Initialize", "condition.Check", "condition.Dispose",
                                               "hold.Initialize", "hold.Check"}));
        // A branch reports no step, and a sequence standing on an invisible step is not active.
        EXPECT_FALSE(sequence->IsActive());
    }
}

// Both ways lead to a step that waits on the same unsatisfied checker, so the current step's name,
// "T" or "F", is the answer. The branch record itself names no checker.
TEST_F(TutorialSequenceTest, BranchWithoutCheckerTakesItsTrueWay) {
    const std::string text = R"({"ObjectData": [
        {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
         "StepOut": "00000000-0000-0000-0000-000000000002"},
        {"$type": "TutorialBranchData", "Guid": "00000000-0000-0000-0000-000000000002",
         "TrueStep": "00000000-0000-0000-0000-000000000003", "FalseStep": "00000000-0000-0000-0000-000000000004"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000003", "Step": "T",
         "Checker": "00000000-0000-0000-0000-000000000020"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000004", "Step": "F",
         "Checker": "00000000-0000-0000-0000-000000000020"},
        {"$type": "ProbeCheckerData", "Guid": "00000000-0000-0000-0000-000000000020", "Name": "hold"}]})";
    auto sequence = sequences.FromText("unconnected branch", text);
    sequences.Start(*sequence);
    ASSERT_NE(sequence->CurrentStep(), nullptr);
    EXPECT_EQ(sequence->CurrentStep()->StepInfo().StepIndex, "T");
}

TEST_F(TutorialSequenceTest, RestartGoesBackToTheFirstStepAndActivatesItAfresh) {
    auto sequence = sequences.FromFixture("restart.json");
    StepEvents events(*sequence);
    sequences.Start(*sequence);
    // Passing once lets the gate through a single time and makes it wait after the restart. With a
    // lasting pass the sequence would go round within one tick, which is the case of the cycle
    // test at the end.
    sequences.journal.passingOnce.insert("gate");
    sequence->Tick();

    EXPECT_EQ(events.events, (Calls{"+5", "-5", "+5"}));
    // The first two calls belong to the start and the rest to one tick: the gate passes, is
    // disposed, and the same step is initialised and checked again in that frame.
    EXPECT_EQ(sequences.journal.Take(), (Calls{"gate.Initialize", "gate.Check", "gate.Check", "gate.Dispose",
                                               "gate.Initialize", "gate.Check"}));
    EXPECT_TRUE(sequence->IsActive());
    EXPECT_FALSE(sequence->IsStopped());
}

TEST_F(TutorialSequenceTest, CheckpointIsRegisteredWhenItsStepCompletesNotWhenTheSequenceIsDisposed) {
    std::vector<std::string> published;
    auto subscription =
        sequences.activations.Subscribe([&](const std::shared_ptr<const TutorialCheckPointData>& record) {
            published.push_back(record->CheckPointMarker.Name);
        });
    auto sequence = sequences.FromFixture("checkpoint.json");
    sequences.Start(*sequence);

    // Abandons the step that owns the checkpoint. Nothing may be published or saved, as a saved
    // checkpoint would let the player skip a step that wasn't completed.
    sequence->Dispose();
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(sequences.progress.ReadOnly().Checkpoints.empty());

    // Created after the abandoned run, so its "+1" isn't in the list and the events compared below
    // are those of the second run alone.
    StepEvents events(*sequence);
    sequences.Start(*sequence);
    sequences.journal.Take();
    sequences.journal.passing.insert("first");
    platform::log::ScopedLogCapture log;
    sequence->Tick();

    EXPECT_EQ(published, (Calls{"Reached"}));
    // The marker is published to subscribers and also stored under its group, from where a later
    // start can read it.
    EXPECT_EQ(sequences.progress.ReadOnly().LoadCheckPoint({"Chapter 1"}), "Reached");
    // The completed event comes before the registration, and the registration before the
    // checker is disposed.
    EXPECT_EQ(events.events, (Calls{"+1", "-1", "+2"}));
    EXPECT_EQ(sequences.journal.Take(),
              (Calls{"first.Check", "first.Dispose", "second.Initialize", "second.Check"}));
    EXPECT_TRUE(log.Contains("<color=#F28C28>"));
    EXPECT_TRUE(log.Contains("Reached"));
    subscription.Dispose();
}

TEST_F(TutorialSequenceTest, StepWithoutDescriptionReportsNothingButStillRegistersItsCheckpoint) {
    const std::string text = R"({"ObjectData": [
        {"$type": "TutorialBeginData", "Guid": "00000000-0000-0000-0000-000000000001",
         "StepOut": "00000000-0000-0000-0000-000000000002"},
        {"$type": "TutorialStepData", "Guid": "00000000-0000-0000-0000-000000000002", "Step": "3",
         "CheckPointOut": "00000000-0000-0000-0000-000000000005"},
        {"$type": "TutorialCheckPointData", "Guid": "00000000-0000-0000-0000-000000000005",
         "Group": "Chapter 1", "CheckPointMarker": "Silent"}]})";
    // The step has no checker either, so it completes in the first tick and its checkpoint is
    // registered there. Leaving out the description silences the events and not the progress.
    auto sequence = sequences.FromText("silent", text);
    StepEvents events(*sequence);
    platform::log::ScopedLogCapture log;
    sequences.Start(*sequence);

    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(sequences.progress.ReadOnly().LoadCheckPoint({"Chapter 1"}), "Silent");
    // The checkpoint leads nowhere: the sequence has finished.
    EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(TutorialSequenceTest, StartsAtTheSavedCheckpointAndRestoresItOnceBeforeTheFirstNode) {
    // Saved before the start point is asked for, since the choice between begin node and
    // checkpoint is made from the stored progress.
    sequences.progress.ReadWrite().SaveCheckPoint({"Chapter 1"}, {"Reached"});
    auto sequence = sequences.FromFixture("checkpoint.json");
    StepEvents events(*sequence);

    // Activation only marks where to begin and runs no node; the restoring activity is initialised
    // in the first tick, ahead of the second step.
    sequence->Activate(sequences.StartPoint(*sequence));
    EXPECT_TRUE(sequences.journal.Calls().empty());
    sequence->Tick();
    EXPECT_EQ(sequences.journal.Take(), (Calls{"restore.Initialize", "second.Initialize", "second.Check"}));
    EXPECT_EQ(events.events, (Calls{"+2"}));

    // The restoring activity belongs to the first tick alone and must not appear again.
    sequence->Tick();
    EXPECT_EQ(sequences.journal.Take(), (Calls{"second.Check"}));

    // Cleared, the group no longer names a checkpoint: the sequence starts at its begin node.
    sequences.progress.ReadWrite().ClearCheckPointGroup({"Chapter 1"});
    auto again = sequences.FromFixture("checkpoint.json");
    sequences.Start(*again);
    ASSERT_NE(again->CurrentStep(), nullptr);
    EXPECT_EQ(again->CurrentStep()->StepInfo().StepIndex, "1");
}

TEST_F(TutorialSequenceTest, NodeErrorStopsThatSequenceAloneAndItNeverRunsAgain) {
    // throwsOn names a probe and one of its calls. The other field names a probe that has to pass
    // first: "wait.Dispose" is reached only when the step completes, so that case lets "wait"
    // through.
    struct Case {
        std::string throwsOn;
        std::string tickedBeforeError;
    };
    // In a check, in a tick and while the step is disposed; each stops the sequence on the frame
    // it happens in.
    for (const Case& testCase :
         {Case{"wait.Check", ""}, Case{"second.Tick", ""}, Case{"wait.Dispose", "wait"}}) {
        SCOPED_TRACE(testCase.throwsOn);
        TestSequences local;
        auto broken = local.FromFixture("chain.json");
        auto other = local.FromFixture("restart.json");
        local.Start(*broken);
        local.Start(*other);
        local.journal.Take();

        // Set after both sequences have started, because the start already calls the same probes
        // and would fail too early.
        local.journal.throwsOn = testCase.throwsOn;
        if (!testCase.tickedBeforeError.empty()) {
            local.journal.passing.insert(testCase.tickedBeforeError);
        }
        platform::log::ScopedLogCapture log;
        // The exception must not leave Tick. The sequence catches it, logs it with its own name
        // and stops, so the other one still gets its turn.
        broken->Tick();
        other->Tick();

        EXPECT_TRUE(broken->IsStopped());
        EXPECT_FALSE(broken->IsRunning());
        EXPECT_TRUE(log.Contains("Tutorial error. probe " + testCase.throwsOn + " failed Sequence: chain",
                                 platform::log::LogLevel::Error));
        EXPECT_FALSE(other->IsStopped());
        EXPECT_TRUE(other->IsActive());

        local.journal.Take();
        // The probe no longer throws, so the silence that follows comes from the stopped sequence
        // itself and not from a second error.
        local.journal.throwsOn.clear();
        broken->Activate(local.StartPoint(*broken));
        broken->Tick();
        broken->Dispose();
        EXPECT_TRUE(local.journal.Take().empty());
        EXPECT_FALSE(broken->IsRunning());
    }
}

TEST_F(TutorialSequenceTest, StoppedSequenceDisposesTheStepItStoodOn) {
    auto sequence = sequences.FromFixture("chain.json");
    sequences.Start(*sequence);
    sequences.journal.Take();
    sequences.journal.throwsOn = "wait.Check";
    platform::log::ScopedLogCapture log;
    sequence->Tick();
    // "second.Tick" is missing because the failed check cut the frame short, yet the checker and
    // the activity are still disposed, in the same order as on completion.
    EXPECT_EQ(sequences.journal.Take(), (Calls{"wait.Check", "wait.Dispose", "second.Dispose"}));
}

TEST_F(TutorialSequenceTest, CycleThatPassesAtOnceStopsTheSequenceInsteadOfHanging) {
    auto looping = sequences.FromFixture("restart.json", "looping");
    auto other = sequences.FromFixture("chain.json");
    // Both are started while the gate still holds. If it passed already, the cycle would be
    // entered here and not in the tick under test.
    sequences.Start(*looping);
    sequences.Start(*other);
    sequences.journal.passing.insert("gate");

    platform::log::ScopedLogCapture log;
    // The gate passes on each check and the restart leads back to it, so nothing in the graph
    // would ever end this tick. The call returns because the sequence limits how far it goes in
    // one tick and treats exceeding that as an error.
    looping->Tick();
    other->Tick();

    EXPECT_TRUE(looping->IsStopped());
    EXPECT_FALSE(looping->IsRunning());
    EXPECT_TRUE(log.Contains("Tutorial error. The sequence passed", platform::log::LogLevel::Error));
    // The name given when the fixture was loaded appears in the message, which tells the failed
    // sequence from the other one in the same log.
    EXPECT_TRUE(log.Contains("Sequence: looping", platform::log::LogLevel::Error));
    EXPECT_TRUE(other->IsRunning());
    EXPECT_FALSE(other->IsStopped());
}

}  // namespace sequence_cases
}  // namespace tobrins::tutorial::testing
