/*
 * Exercises the tutorial service through its whole life: Initialize builds the loaded sequences
 * without starting them, SetIsEnabled(true) starts them, Tick checks the current steps, and
 * SetIsEnabled(false) or Dispose tears them down. Each test fills the loader's list before
 * Initialize, then steers the run through named probes that pass, wait or throw. Results are read
 * from step events, the probe journal, the saved progress and captured log text.
 */
#include "tutorial/TutorialService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"
#include "platform/log/ScopedLogCapture.h"
#include "tutorial/view/TutorialInputBlocker.h"

namespace tobrins::tutorial {
namespace {

using namespace test_support;

class TutorialServiceTest : public platform::task::FrameLoopFixture {
protected:
    TutorialServiceTest() {
        CurrentProbes() = {};
        services_.UserDataContainer = &progress_;
    }

    // Hands back a service that is neither initialized nor enabled, leaving the test room to add
    // listeners first. The service and its listener point into this fixture, so the service must
    // be destroyed before it, as a local of the test body is.
    std::unique_ptr<ProbeTutorialService> MakeService() {
        auto service = std::make_unique<ProbeTutorialService>(
            loader_, progress_, [this] { return approve_; }, services_);
        service->StepActivated().Subscribe([this](const TutorialService::StepChange& change) {
            heard_.push_back(change.SequenceName + ":" + change.StepId);
        });
        return service;
    }

    static std::vector<std::string> Names(const TutorialService& service) {
        std::vector<std::string> names;
        for (const auto& sequence : service.Sequences()) {
            names.push_back(sequence->Name());
        }
        return names;
    }

    ListLoader loader_;
    MemoryTutorialData progress_;
    TutorialNodeServices services_;
    bool approve_ = false;
    std::vector<std::string> heard_;
};

TEST_F(TutorialServiceTest, BuildsHighestPriorityFirstAndEqualPrioritiesInLoadOrder) {
    // Priorities 1, 5, 1 and 9: the 5 comes first, the two 1s keep their places in the list, and
    // the 9 is dropped by its name despite ranking highest.
    loader_.sequences = {Waiting("low first", 1, "a"), Waiting("high", 5, "b"), Waiting("low second", 1, "c"),
                         Waiting("Tutorial Adventure", 9, "d")};
    auto service = MakeService();
    service->Initialize();
    EXPECT_EQ(Names(*service), (std::vector<std::string>{"high", "low first", "low second"}))
        << "the adventure's sequence is left to the adventure";
    EXPECT_TRUE(heard_.empty()) << "built idle";

    service->SetIsEnabled(true);
    EXPECT_EQ(heard_, (std::vector<std::string>{"high:1", "low first:1", "low second:1"}));
    // Starting a step already checks it once; clearing the journal leaves just the checks of the
    // Tick below.
    CurrentProbes().journal.clear();
    service->Tick();
    EXPECT_EQ(CurrentProbes().journal, (std::vector<std::string>{"Check b", "Check a", "Check c"}));
}

TEST_F(TutorialServiceTest, SavesAStepsProgressBeforeListenersHearOfIt) {
    // Node ids and step ids differ: node 2 carries step "7" and node 4 step "8". The saved
    // progress is the step id as a number.
    loader_.sequences = {Sequence("chapter", 0,
                                  {Begin(1, 2), Step(2, "7", 3, 4), ServiceProbeCheck(3, "first"),
                                   Step(4, "8", 5, 6), ServiceProbeCheck(5, "second"), End(6)})};
    auto service = MakeService();
    std::vector<std::int32_t> seen;
    service->StepActivated().Subscribe([&](const TutorialService::StepChange&) {
        // Reads the stored progress from inside the event. If saving came after the event, the
        // list would trail by one step and hold 7 where 8 is expected.
        seen.push_back(progress_.data.TutorialProgress["chapter"]);
    });
    service->Initialize();
    EXPECT_EQ(service->GetTutorialGroupCurrentStepCount("chapter"), 0);
    service->SetIsEnabled(true);
    CurrentProbes().byName["first"].passes = true;
    service->Tick();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(service->GetTutorialGroupCurrentStepCount("chapter"), 8);
    EXPECT_EQ(progress_.saveRequests, 0) << "a step alone requests no save";
}

// A chapter: step "1" registers checkpoint "half" of the group "intro" and leads to step "2".
std::shared_ptr<const TutorialSequenceData> Chapter() {
    // Node 2 carries step "1" and node 5 step "2". Node 5 is both the step's next and the
    // checkpoint's way out, so a run resumed at checkpoint node 4 lands on step "2".
    return Sequence(
        "chapter", 0,
        {Begin(1, 2), Step(2, "1", 3, 5, 4), ServiceProbeCheck(3, "first"), CheckPoint(4, "intro", "half", 5),
         Step(5, "2", 6, 7), ServiceProbeCheck(6, "second"), End(7)});
}

// Starts one service three times after a single Initialize: with nothing saved, with "half" saved,
// and with a marker that matches nothing. The saved checkpoints therefore have to be read at each
// enabling, not when the sequences are built.
TEST_F(TutorialServiceTest, StartsEachSequenceAtItsSavedCheckpointOrItsBegin) {
    loader_.sequences = {Chapter()};
    auto service = MakeService();
    std::vector<std::string> registered;
    service->CheckPointActivation().Subscribe(
        [&](const std::shared_ptr<const TutorialCheckPointData>& checkPoint) {
            registered.push_back(checkPoint->CheckPointMarker.Name);
        });
    service->Initialize();
    service->SetIsEnabled(true);
    CurrentProbes().byName["first"].passes = true;
    service->Tick();
    EXPECT_EQ(registered, std::vector<std::string>{"half"});
    EXPECT_EQ(progress_.data.Checkpoints["intro"], std::vector<std::string>{"half"});

    // Off disposes the current step without an event; on again resumes at the checkpoint.
    service->SetIsEnabled(false);
    EXPECT_EQ(CurrentProbes().journal.back(), "Dispose second");
    EXPECT_FALSE(service->IsActive());
    heard_.clear();
    CurrentProbes().byName["first"].passes = false;
    service->SetIsEnabled(true);
    EXPECT_EQ(heard_, std::vector<std::string>{"chapter:2"});

    // A saved marker that no checkpoint of the sequence carries starts it at its begin node.
    service->SetIsEnabled(false);
    progress_.data.Checkpoints["intro"] = {"elsewhere"};
    heard_.clear();
    service->SetIsEnabled(true);
    EXPECT_EQ(heard_, std::vector<std::string>{"chapter:1"});
}

TEST_F(TutorialServiceTest, TheGuardsLeaveTheSceneWithoutSequences) {
    loader_.sequences = {Waiting("one", 0, "a"), Waiting("two", 0, "b")};
    {
        // The three cases share approve_ and progress_, so the first two undo their change before
        // the next service is made.
        approve_ = true;
        auto service = MakeService();
        service->Initialize();
        EXPECT_TRUE(service->Sequences().empty()) << "store review";
        approve_ = false;
    }
    {
        progress_.data.DisabledSequences = {"two"};
        auto service = MakeService();
        service->Initialize();
        EXPECT_EQ(Names(*service), std::vector<std::string>{"one"});
        progress_.data.DisabledSequences.clear();
    }
    progress_.data.IsTutorialDisabled = true;
    // The capture has to exist before Initialize, since that is the call expected to log the
    // message.
    platform::log::ScopedLogCapture log;
    auto service = MakeService();
    service->Initialize();
    EXPECT_TRUE(service->Sequences().empty());
    EXPECT_TRUE(log.Contains("<color=#F28C28>Tutorial is disabled</color>"));
    // No such group exists. With the tutorial disabled the count is 2147483647, whereas an enabled
    // tutorial gives 0 for a chapter not yet started.
    EXPECT_EQ(service->GetTutorialGroupCurrentStepCount("anything"), 2147483647);
    service->SetIsEnabled(true);
    EXPECT_FALSE(service->IsActive());
    EXPECT_FALSE(service->IsNonHintActive());
}

TEST_F(TutorialServiceTest, AHintCountsAsActiveButNotAsANonHint) {
    loader_.sequences = {Waiting("hint", 0, "a", true)};
    auto service = MakeService();
    service->Initialize();
    EXPECT_FALSE(service->IsActive());
    service->SetIsEnabled(true);
    EXPECT_TRUE(service->IsActive());
    EXPECT_FALSE(service->IsNonHintActive());
}

// One sequence's fault, at build time or while it runs, leaves the others running.
TEST_F(TutorialServiceTest, AFaultySequenceIsLeftOutAndTheOthersRun) {
    // The first sequence is healthy. The next three fail while being built: a record type with no
    // builder, a link to node 9 that is not in the list, and a restart with no begin node. The
    // last two build normally and fail once their probes are told to throw.
    loader_.sequences = {
        Waiting("sound", 0, "ok"),
        Sequence("unknown record", 0, {Begin(1, 2), Step(2, "1", 0, 0), Orphan(3)}),
        Sequence("missing node", 0, {Begin(1, 2), Step(2, "1", 9, 0)}),
        Sequence("restart without begin", 0, {Restart(1)}),
        Sequence("checks badly", 0,
                 {Begin(1, 2), Step(2, "1", 3, 4), ServiceProbeCheck(3, "bad check"), End(4)}),
        Sequence("disposes badly", 0,
                 {Begin(1, 2), Step(2, "1", 3, 4), ServiceProbeCheck(3, "bad dispose"), End(4)}),
    };
    platform::log::ScopedLogCapture log;
    auto service = MakeService();
    service->Initialize();
    EXPECT_EQ(Names(*service), (std::vector<std::string>{"sound", "checks badly", "disposes badly"}));
    for (const char* name : {"unknown record", "missing node", "restart without begin"}) {
        EXPECT_TRUE(log.Contains(std::string("Sequence: ") + name)) << name;
    }
    EXPECT_TRUE(log.Contains("Can't instantiate")) << "the unknown record's message";

    CurrentProbes().byName["bad check"].throwsOnCheck = true;
    CurrentProbes().byName["bad dispose"].throwsOnDispose = true;
    service->SetIsEnabled(true);
    // Logged before any Tick, because the first check happens as the step starts. The text is the
    // exception's message followed by the sequence's name.
    EXPECT_TRUE(log.Contains("the probe bad check broke Sequence: checks badly"));
    service->Tick();
    service->SetIsEnabled(false);
    EXPECT_TRUE(log.Contains("the probe bad dispose broke on dispose Sequence: disposes badly"));

    // With the probes no longer throwing, nothing but the service's own memory of the failures can
    // keep these two sequences stopped.
    CurrentProbes().byName["bad check"].throwsOnCheck = false;
    CurrentProbes().byName["bad dispose"].throwsOnDispose = false;
    CurrentProbes().journal.clear();
    heard_.clear();
    service->SetIsEnabled(true);
    service->Tick();
    EXPECT_EQ(heard_, std::vector<std::string>{"sound:1"}) << "the stopped ones stay stopped in this scene";
    // One check from the start and one from the Tick, both by the healthy sequence; the stopped
    // ones are neither checked nor disposed again.
    EXPECT_EQ(CurrentProbes().journal, (std::vector<std::string>{"Check ok", "Check ok"}));
}

TEST_F(TutorialServiceTest, TheEndedStreamTellsOnceAFrameWhetherAnySequenceIsLeft) {
    loader_.sequences = {Waiting("one", 0, "a")};
    auto service = MakeService();
    std::vector<bool> published;
    service->TutorialEndedStream().Subscribe([&](bool any) { published.push_back(any); });
    RunFrame();
    service->Initialize();
    RunFrames(2);
    service->Dispose();
    EXPECT_TRUE(service->Sequences().empty());
    RunFrames(2);
    // Five frames pass but three values are expected: frames that would repeat the last value
    // publish nothing. The true arrives although the service was never enabled, so the stream goes
    // by the sequences built, not by those started.
    EXPECT_EQ(published, (std::vector<bool>{false, true, false}));
}

// A step's input limit lasts while its sequences run; a sequence that stops on an error gives the
// input back, once, and so does the scene's end.
TEST_F(TutorialServiceTest, AnInputLimitLastsWhileTheSequencesRunAndIsLiftedWhenOneFails) {
    loader_.sequences = {
        Waiting("sound", 0, "ok"),
        Sequence("checks badly", 0,
                 {Begin(1, 2), Step(2, "1", 3, 4), ServiceProbeCheck(3, "bad check"), End(4)}),
    };
    platform::log::ScopedLogCapture log;
    auto service = MakeService();
    service->Initialize();
    service->SetIsEnabled(true);
    // The service is not handed this blocker, so the test depends on State() being shared beyond
    // one instance.
    TutorialInputBlocker blocker;
    blocker.State().IsInputLimited = true;
    service->Tick();
    service->Tick();
    EXPECT_TRUE(blocker.State().IsInputLimited) << "the steps still run";

    CurrentProbes().byName["bad check"].throwsOnCheck = true;
    service->Tick();
    EXPECT_FALSE(blocker.State().IsInputLimited) << "a sequence stopped on an error";
    blocker.State().IsInputLimited = true;
    // The probe still throws, yet the sequence that failed is no longer checked, so the new limit
    // stays.
    service->Tick();
    EXPECT_TRUE(blocker.State().IsInputLimited) << "only when it stops";

    service->Dispose();
    EXPECT_FALSE(blocker.State().IsInputLimited) << "the scene's end";
}

}  // namespace
}  // namespace tobrins::tutorial
