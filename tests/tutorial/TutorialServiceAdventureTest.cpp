/*
 * Tests a service that runs just the sequence named "Tutorial Adventure", starting it during
 * Initialize and ticking it from the frame loop until Dispose. The fixture supplies a two-sequence
 * loader list, in-memory progress and named probes, so a test moves the chapter along by flipping
 * a probe and running a frame. Step events collect in heard_ and checker calls in the shared
 * journal, which the assertions read. Progress lives outside the service, which lets a second
 * visit pick up where the first one stopped.
 */
#include "tutorial/TutorialServiceAdventure.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialServiceTestSupport.h"

namespace tobrins::tutorial {
namespace {

using namespace test_support;

class TutorialServiceAdventureTest : public platform::task::FrameLoopFixture {
protected:
    TutorialServiceAdventureTest() {
        CurrentProbes() = {};
        services_.UserDataContainer = &progress_;
        // The adventure's chapter: step "1" registers the checkpoint "camp", then step "2" waits.
        loader_.sequences = {
            Waiting("main game", 5, "main"),
            Sequence("Tutorial Adventure", 0,
                     {Begin(1, 2), Step(2, "1", 3, 5, 4), ServiceProbeCheck(3, "first"),
                      CheckPoint(4, "adventure", "camp", 5), Step(5, "2", 6, 7),
                      ServiceProbeCheck(6, "second"), End(7)}),
        };
    }

    std::unique_ptr<ProbeTutorialServiceAdventure> Visit() {
        auto service = std::make_unique<ProbeTutorialServiceAdventure>(
            loader_, progress_, [this] { return approve_; }, services_);
        // Subscribed before the caller runs Initialize, because that call already activates a step
        // and its event belongs in heard_.
        service->StepActivated().Subscribe([this](const TutorialService::StepChange& change) {
            heard_.push_back(change.SequenceName + ":" + change.StepId);
        });
        return service;
    }

    int Checks(const std::string& probe) const {
        int count = 0;
        for (const std::string& call : CurrentProbes().journal) {
            // Compares the whole entry, so "Dispose first" and the checks of other probes are not
            // counted.
            count += call == "Check " + probe ? 1 : 0;
        }
        return count;
    }

    ListLoader loader_;
    MemoryTutorialData progress_;
    TutorialAdventureNodeServices services_;
    bool approve_ = false;
    std::vector<std::string> heard_;
};

TEST_F(TutorialServiceAdventureTest, RunsItsOwnSequenceEveryFrameFromInitializeToDispose) {
    auto visit = Visit();
    visit->Initialize();
    ASSERT_EQ(visit->Sequences().size(), 1U);
    EXPECT_EQ(visit->Sequences().front()->Name(), "Tutorial Adventure");
    EXPECT_TRUE(visit->IsEnabled());
    EXPECT_EQ(heard_, std::vector<std::string>{"Tutorial Adventure:1"}) << "started at once";
    RunFrames(3);
    // One check as the step starts inside Initialize plus one for each of the 3 frames makes 4.
    EXPECT_EQ(Checks("first"), 4);

    visit->Dispose();
    RunFrames(3);
    EXPECT_EQ(Checks("first"), 4) << "no tick after the visit";
    EXPECT_EQ(Checks("main"), 0);
}

TEST_F(TutorialServiceAdventureTest, ANewVisitResumesAtTheLastCheckpointOfItsGroup) {
    auto first = Visit();
    first->Initialize();
    CurrentProbes().byName["first"].passes = true;
    RunFrame();
    EXPECT_EQ(progress_.data.Checkpoints["adventure"], std::vector<std::string>{"camp"});
    EXPECT_EQ(progress_.saveRequests, 0) << "the checkpoint reaches the disk with the next save";
    first->Dispose();
    first.reset();

    heard_.clear();
    // With the probe waiting again, a visit that began at step "1" would stay there and report
    // "Tutorial Adventure:1".
    CurrentProbes().byName["first"].passes = false;
    auto second = Visit();
    second->Initialize();
    EXPECT_EQ(heard_, std::vector<std::string>{"Tutorial Adventure:2"});
}

TEST_F(TutorialServiceAdventureTest, TheGuardsAndTheDisabledListKeepTheVisitWithoutATutorial) {
    {
        // The service reads approve_ through a lambda, so it is set before Initialize. The first
        // two cases restore their flag, so that the next guard is tested alone.
        approve_ = true;
        auto visit = Visit();
        visit->Initialize();
        RunFrames(2);
        EXPECT_TRUE(visit->Sequences().empty());
        EXPECT_FALSE(visit->IsEnabled());
        approve_ = false;
    }
    {
        progress_.data.IsTutorialDisabled = true;
        auto visit = Visit();
        visit->Initialize();
        EXPECT_TRUE(visit->Sequences().empty());
        EXPECT_FALSE(visit->IsEnabled());
        EXPECT_EQ(visit->GetTutorialGroupCurrentStepCount("Tutorial Adventure"), 2147483647);
        progress_.data.IsTutorialDisabled = false;
    }
    progress_.data.DisabledSequences = {"Tutorial Adventure"};
    auto visit = Visit();
    visit->Initialize();
    EXPECT_TRUE(visit->Sequences().empty());
    EXPECT_TRUE(visit->IsEnabled()) << "enabled, with nothing to run";
    RunFrames(2);
    // The journal was emptied in the fixture's constructor, so this covers all three visits.
    EXPECT_TRUE(CurrentProbes().journal.empty());
}

}  // namespace
}  // namespace tobrins::tutorial
