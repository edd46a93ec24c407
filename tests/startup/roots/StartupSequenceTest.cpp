#include "startup/roots/StartupSequence.h"

#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::task::Task;
using platform::task::TaskCompletionSource;
using platform::task::TaskStatus;

// Steps that write what they do into one journal, so a test reads the order off it.
class StartupSequenceTest : public ::testing::Test {
protected:
    std::function<void()> Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    // A step that notes its start and completes when the source does.
    StartupSequence::AsyncAction Pending(std::string entry, TaskCompletionSource<>& source) {
        return [this, entry, &source] {
            journal.push_back(entry);
            return source.Task();
        };
    }
    StartupSequence::AsyncAction Done(std::string entry) {
        return [this, entry] {
            journal.push_back(entry);
            return Task<>::FromResult();
        };
    }

    ScopedLogCapture log;
    std::vector<std::string> journal;
    StartupProgress progress;
};

TEST_F(StartupSequenceTest, EachStepBeginsOnlyWhenTheOneBeforeIsDone) {
    TaskCompletionSource<> serverTime;
    TaskCompletionSource<> records;
    StartupSequence steps("Startup", &progress);
    steps.Call("saver", Note("saver"))
        .Progress("server time", Pending("server time", serverTime))
        .Await("records", Pending("records", records))
        .Call("ticker", Note("ticker"));

    Task<StartupOutcome> run = steps.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"saver", "server time"}));
    EXPECT_EQ(steps.CurrentStep(), "server time");
    EXPECT_TRUE(steps.IsRunning());

    serverTime.TrySetResult();
    EXPECT_EQ(journal.back(), "records");
    EXPECT_FALSE(run.IsCompleted());

    records.TrySetResult();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.GetResult(), StartupOutcome::Completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"saver", "server time", "records", "ticker"}));
    EXPECT_FALSE(steps.IsRunning());
}

TEST_F(StartupSequenceTest, AStartedStepRunsOnBesideTheLaterStepsAndOnlyItsFailureIsLogged) {
    TaskCompletionSource<> store;
    StartupSequence steps("Startup", &progress);
    steps.Start("store", Pending("store", store)).Call("ads", Note("ads"));

    Task<StartupOutcome> run = steps.Run();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.GetResult(), StartupOutcome::Completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"store", "ads"}));

    store.TrySetException(std::make_exception_ptr(std::runtime_error("no store")));
    EXPECT_TRUE(log.Contains("Startup> Started step \"store\" failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("no store", LogLevel::Error));
}

// With every service completing at once the bar ends at 42/43, shown as 98 percent. Steps of the
// other kinds leave it where it is.
TEST_F(StartupSequenceTest, FortyTwoProgressStepsEndTheBarAtFortyTwoFortyThirds) {
    StartupSequence steps("Startup", &progress);
    for (int index = 0; index < 42; ++index) {
        const std::string name = "progress " + std::to_string(index);
        steps.Progress(name, Done(name));
        steps.Call("call " + std::to_string(index), Note("call"));
        steps.Await("await " + std::to_string(index), Done("await"));
        steps.Start("start " + std::to_string(index), Done("start"));
    }

    Task<StartupOutcome> run = steps.Run();
    ASSERT_TRUE(run.IsCompleted());
    run.GetResult();
    EXPECT_NEAR(progress.Value(), 42.0f / 43.0f, 1e-5f);
    EXPECT_EQ(std::nearbyint(progress.Value() * 100.0f), 98.0f);
    EXPECT_FLOAT_EQ(StartupProgress::StepShare, 0.023255814f);
}

TEST_F(StartupSequenceTest, TheBarMovesWhenAProgressStepCompletesNotWhenItBegins) {
    TaskCompletionSource<> restore;
    std::vector<float> seen;
    auto subscription = progress.LoadingProgress().Subscribe([&seen](float value) { seen.push_back(value); });
    StartupSequence steps("Startup", &progress);
    steps.Progress("clock", Done("clock")).Progress("restore", Pending("restore", restore));

    Task<StartupOutcome> run = steps.Run();
    EXPECT_FLOAT_EQ(progress.Value(), StartupProgress::StepShare);
    restore.TrySetResult();
    EXPECT_FLOAT_EQ(progress.Value(), 2 * StartupProgress::StepShare);
    EXPECT_EQ(seen.size(), 3u);
    subscription.Dispose();
}

// A sub-sequence that is itself a progress step moves the bar for each of its own steps and once
// more when it is done.
TEST_F(StartupSequenceTest, ANestedSequenceSharesTheBar) {
    StartupSequence remote("Startup", &progress);
    remote.Progress("catalogue", Done("catalogue")).Progress("assets", Done("assets"));
    Task<StartupOutcome> inner;
    StartupSequence steps("Startup", &progress);
    steps.Progress("remote services", [&] {
        inner = remote.Run();
        return Task<>::FromResult();
    });

    Task<StartupOutcome> run = steps.Run();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_NEAR(progress.Value(), 3 * StartupProgress::StepShare, 1e-6f);
}

struct StartupFailureCase {
    const char* name;
    StartupStepKind kind;
    // Whether the failure comes after the step has waited.
    bool later;
};

class StartupSequenceFailureTest : public StartupSequenceTest,
                                   public ::testing::WithParamInterface<StartupFailureCase> {};

// The failed step is named in the log, nothing after it runs, the bar keeps what the steps before
// it gave, and the run fails with the step's own failure.
TEST_P(StartupSequenceFailureTest, AFailedStepEndsTheRunAndIsLoggedWithItsName) {
    const StartupFailureCase& failure = GetParam();
    TaskCompletionSource<> pending;
    StartupSequence steps("Startup", &progress);
    steps.Progress("clock", Done("clock"));
    const auto fail = [&]() -> Task<> {
        journal.push_back("broken");
        if (failure.later) {
            return pending.Task();
        }
        throw std::runtime_error("disk full");
    };
    if (failure.kind == StartupStepKind::Call) {
        steps.Call("broken", [fail] { static_cast<void>(fail()); });
    } else if (failure.kind == StartupStepKind::Await) {
        steps.Await("broken", fail);
    } else {
        steps.Progress("broken", fail);
    }
    steps.Progress("records", Done("records")).Call("ticker", Note("ticker"));

    Task<StartupOutcome> run = steps.Run();
    if (failure.later) {
        EXPECT_FALSE(run.IsCompleted());
        pending.TrySetException(std::make_exception_ptr(std::runtime_error("disk full")));
    }

    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.Status(), TaskStatus::Faulted);
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"clock", "broken"}));
    EXPECT_FLOAT_EQ(progress.Value(), StartupProgress::StepShare);
    EXPECT_TRUE(log.Contains("Startup> Step 2 \"broken\" failed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("disk full", LogLevel::Error));
    EXPECT_EQ(steps.CurrentStep(), "broken");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StartupSequenceFailureTest,
    ::testing::Values(StartupFailureCase{"CallThrows", StartupStepKind::Call, false},
                      StartupFailureCase{"AwaitThrows", StartupStepKind::Await, false},
                      StartupFailureCase{"AwaitFailsLater", StartupStepKind::Await, true},
                      StartupFailureCase{"ProgressThrows", StartupStepKind::Progress, false},
                      StartupFailureCase{"ProgressFailsLater", StartupStepKind::Progress, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSequenceTest, AStepThatStopsTheSequenceEndsItWithoutTheStepsAfter) {
    StartupSequence steps("Startup", &progress);
    steps
        .Call("restore",
              [&] {
                  journal.push_back("restore");
                  steps.Stop();
              })
        .Progress("records", Done("records"));

    Task<StartupOutcome> run = steps.Run();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.GetResult(), StartupOutcome::Stopped);
    EXPECT_EQ(journal, (std::vector<std::string>{"restore"}));
    EXPECT_FLOAT_EQ(progress.Value(), 0.0f);
}

// A feature switched off during the start-up (analytics without a readable configuration) passes
// over its own steps; every other step still runs and the bar still ends where a full run ends.
TEST_F(StartupSequenceTest, StepsOfAFeatureSwitchedOffArePassedOverAndTheRestRuns) {
    bool analyticsOn = true;
    const auto whenOn = [&analyticsOn] { return analyticsOn; };
    StartupSequence steps("Startup", &progress);
    steps.Call("analytics config", [&] { analyticsOn = false; })
        .Progress("analytics controller", Done("analytics controller"))
        .OnlyWhen(whenOn)
        .Progress("records", Done("records"))
        .Call("analytics events", Note("analytics events"))
        .OnlyWhen(whenOn)
        .Progress("levels", Done("levels"));

    Task<StartupOutcome> run = steps.Run();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.GetResult(), StartupOutcome::Completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"records", "levels"}));
    EXPECT_NEAR(progress.Value(), 3 * StartupProgress::StepShare, 1e-6f);
}

// Work that notes its beginning and its end, around a wait for the gate.
Task<> GatedWork(TaskCompletionSource<>& gate, std::vector<std::string>& journal, std::string name) {
    journal.push_back(name + " began");
    co_await gate.Task();
    journal.push_back(name + " ended");
}

// A run abandoned while it waits (its owner torn down) does not go on. The work it awaited stops
// where it waits, unless it belongs to a service that outlives the owner: that work goes on to its
// end, and a failure it ends with is still logged.
TEST_F(StartupSequenceTest, AnAbandonedRunStopsButOutlivingWorkGoesOnToItsEnd) {
    TaskCompletionSource<> sceneGate;
    TaskCompletionSource<> globalGate;
    TaskCompletionSource<> failingGate;
    std::vector<std::string> work;
    StartupSequence scene("GameContext");
    scene.Await("scene work", [&] { return GatedWork(sceneGate, work, "scene"); })
        .Call("after", Note("after"));
    StartupSequence global("GameContext");
    global
        .Await("global work",
               [&] { return StartupSequence::Outliving(GatedWork(globalGate, work, "global")); })
        .Call("after", Note("after"));
    StartupSequence failing("GameContext");
    failing.Await("failing work",
                  [&] { return StartupSequence::Outliving(GatedWork(failingGate, work, "failing")); });

    std::optional<Task<StartupOutcome>> runs[] = {scene.Run(), global.Run(), failing.Run()};
    for (auto& run : runs) {
        run.reset();
    }
    sceneGate.TrySetResult();
    globalGate.TrySetResult();
    failingGate.TrySetException(std::make_exception_ptr(std::runtime_error("bundle missing")));

    EXPECT_EQ(work,
              (std::vector<std::string>{"scene began", "global began", "failing began", "global ended"}));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("bundle missing"));
}

TEST_F(StartupSequenceTest, ASequenceRunsOnceAndTakesNoStepsOnceStarted) {
    StartupSequence steps("Startup");
    steps.Call("saver", Note("saver"));
    Task<StartupOutcome> first = steps.Run();
    first.GetResult();

    Task<StartupOutcome> second = steps.Run();
    EXPECT_THROW(second.GetResult(), std::logic_error);
    EXPECT_THROW(steps.Call("late", Note("late")), std::logic_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"saver"}));
}

}  // namespace
}  // namespace tobrins::startup
