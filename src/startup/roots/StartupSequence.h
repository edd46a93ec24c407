#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "startup/roots/StartupProgress.h"

namespace tobrins::startup {

enum class StartupStepKind {
    // Runs synchronously.
    Call,
    // Awaited; the loading bar stands still.
    Await,
    // Awaited; the loading bar advances by one share when it completes.
    Progress,
    // Started and not awaited: the steps after it go on at once. Its failure is logged.
    Start,
};

enum class StartupOutcome {
    // Every step ran.
    Completed,
    // A step ended the sequence early (Stop); the steps after it did not run.
    Stopped,
};

struct StartupStep {
    std::string Name;
    StartupStepKind Kind = StartupStepKind::Call;
    std::function<platform::task::Task<>()> Action;
    // Empty: the step always runs.
    std::function<bool()> Condition;
};

// An ordered list of named steps that a composition root or a reload runs one after another on the
// main loop, each beginning when the one before has returned or, when awaited, completed. Keeping
// the order as data keeps each root's start-up readable as a table, one line a step.
//
// The actions must not be coroutine lambdas with captures: such a lambda's captures live in the
// stored function, not in the coroutine. Call a member coroutine from a plain lambda instead.
class StartupSequence {
public:
    using AsyncAction = std::function<platform::task::Task<>()>;

    // The feature names the log lines ("Startup> ..."). Without a progress target, progress steps
    // are awaited like the others.
    explicit StartupSequence(std::string feature, StartupProgress* progress = nullptr);
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    StartupSequence& Call(std::string name, std::function<void()> action);
    StartupSequence& Await(std::string name, AsyncAction action);
    StartupSequence& Progress(std::string name, AsyncAction action);
    StartupSequence& Start(std::string name, AsyncAction action);
    // The step added last runs only when the condition holds as its turn comes. A progress step that
    // is passed over still moves the bar, which so ends where a full run ends.
    StartupSequence& OnlyWhen(std::function<bool()> condition);

    // Runs the steps once. A step that throws, or whose task fails, is logged with its number and
    // name and ends the run with that failure: the steps after it do not run, and a failed
    // progress step does not move the bar. A second call fails with std::logic_error.
    platform::task::Task<StartupOutcome> Run();

    // Asked from inside a step: no later step runs, and Run ends as Stopped.
    void Stop() { stopRequested_ = true; }

    // For a step that awaits the work of a service that outlives the sequence's owner (a global
    // service awaited by the game scene's start). Abandoning a run destroys the work it awaits where
    // it waits; work wrapped here instead goes on to its end, since cut off half-way it would leave
    // its service in the middle of an operation (a bundle switch that never ends holds every later
    // one). Its failure, which nobody awaits any more, is logged.
    static platform::task::Task<> Outliving(platform::task::Task<> work);

    const std::vector<StartupStep>& Steps() const { return steps_; }
    // The step that runs now, or the last one that ran; empty before the first.
    const std::string& CurrentStep() const { return current_; }
    bool IsRunning() const { return running_; }

private:
    StartupSequence& Add(std::string name, StartupStepKind kind, AsyncAction action);
    platform::task::Task<StartupOutcome> RunSteps();
    // Keeps a started step's task and logs its failure when it comes.
    platform::task::Task<> Observe(std::string name, platform::task::Task<> task) const;

    platform::log::FeatureLog log_;
    StartupProgress* progress_;
    std::vector<StartupStep> steps_;
    std::string current_;
    bool started_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
    // Last, so that the started tasks go before anything they may use here.
    std::vector<platform::task::Task<>> startedSteps_;
};

}  // namespace tobrins::startup
