/*
 * Builds a list of named steps through chained calls and runs it once as a coroutine, one step
 * after another. The four adding methods go through Add, which refuses new steps once Run has set
 * started_; RunSteps then walks the list, looking before each step at the stop flag and the step's
 * condition. Awaited work holds the sequence back, while started work is handed to Observe and
 * kept in startedSteps_. Outliving detaches work from the run that awaits it.
 */
#include "startup/roots/StartupSequence.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::startup {

namespace task = platform::task;

StartupSequence::StartupSequence(std::string feature, StartupProgress* progress)
    : log_(std::move(feature)), progress_(progress) {}

// The action is wrapped to return an already completed task, so RunSteps treats synchronous and
// asynchronous steps alike.
StartupSequence& StartupSequence::Call(std::string name, std::function<void()> action) {
    return Add(std::move(name), StartupStepKind::Call, [action = std::move(action)] {
        action();
        return task::Task<>::FromResult();
    });
}

StartupSequence& StartupSequence::Await(std::string name, AsyncAction action) {
    return Add(std::move(name), StartupStepKind::Await, std::move(action));
}

StartupSequence& StartupSequence::Progress(std::string name, AsyncAction action) {
    return Add(std::move(name), StartupStepKind::Progress, std::move(action));
}

StartupSequence& StartupSequence::Start(std::string name, AsyncAction action) {
    return Add(std::move(name), StartupStepKind::Start, std::move(action));
}

StartupSequence& StartupSequence::OnlyWhen(std::function<bool()> condition) {
    if (steps_.empty()) {
        throw std::logic_error("OnlyWhen needs a step before it");
    }
    // A second OnlyWhen for the same step replaces its condition; the two are not combined.
    steps_.back().Condition = std::move(condition);
    return *this;
}

StartupSequence& StartupSequence::Add(std::string name, StartupStepKind kind, AsyncAction action) {
    // The run walks the list by index; a step added under way would change what it walks.
    if (started_) {
        throw std::logic_error("steps cannot be added once the sequence has started: " + name);
    }
    steps_.push_back(StartupStep{std::move(name), kind, std::move(action), {}});
    return *this;
}

task::Task<StartupOutcome> StartupSequence::Run() {
    if (started_) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("a start-up sequence runs once")));
    }
    started_ = true;
    return RunSteps();
}

task::Task<StartupOutcome> StartupSequence::RunSteps() {
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        ~Running() { flag = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };
    // The guard clears running_ on a normal end, on a failure and when the suspended coroutine is
    // destroyed.
    const Running running(running_);

    for (std::size_t index = 0; index < steps_.size(); ++index) {
        // Looked at before each step, so a Stop asked before Run lets no step run at all.
        if (stopRequested_) {
            co_return StartupOutcome::Stopped;
        }
        const StartupStep& step = steps_[index];
        current_ = step.Name;
        const bool advances = step.Kind == StartupStepKind::Progress && progress_ != nullptr;

        std::exception_ptr failure;
        try {
            // The condition is evaluated inside the try, so one that throws is logged and ends the
            // run as a failing action does.
            if (step.Condition && !step.Condition()) {
                log_.Log("Step {} \"{}\" is passed over", index + 1, step.Name);
                if (advances) {
                    progress_->Advance();
                }
                continue;
            }
            task::Task<> work = step.Action();
            if (step.Kind == StartupStepKind::Start) {
                // Observe swallows the task's failure, but an action that throws before returning
                // its task still lands in the handlers below and ends the run.
                startedSteps_.push_back(Observe(step.Name, std::move(work)));
            } else {
                co_await work;
            }
        } catch (const task::OperationCanceledException&) {
            log_.Warning("Step {} \"{}\" was canceled", index + 1, step.Name);
            failure = std::current_exception();
        } catch (...) {
            log_.Error("Step {} \"{}\" failed: {}", index + 1, step.Name,
                       platform::log::DescribeException(std::current_exception()));
            failure = std::current_exception();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        if (advances) {
            progress_->Advance();
        }
    }
    // A Stop asked by the last step still gives Stopped, although no step was left out.
    co_return stopRequested_ ? StartupOutcome::Stopped : StartupOutcome::Completed;
}

namespace {

// Both parameters are taken by value, so the coroutine itself owns the work while it waits.
task::Task<> Relay(task::Task<> work, task::TaskCompletionSource<> done) {
    std::exception_ptr failure;
    try {
        co_await work;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        done.TrySetException(failure);
    } else {
        done.TrySetResult();
    }
}

}  // namespace

// The caller gets the completion source's task, not the work, so dropping it leaves the work
// running.
task::Task<> StartupSequence::Outliving(task::Task<> work) {
    task::TaskCompletionSource<> done;
    Relay(std::move(work), done).Forget();
    return done.Task();
}

// A cancellation is passed over without a log line; other failures are logged and go no further.
task::Task<> StartupSequence::Observe(std::string name, task::Task<> work) const {
    try {
        co_await work;
    } catch (const task::OperationCanceledException&) {
    } catch (...) {
        log_.Error("Started step \"{}\" failed: {}", name,
                   platform::log::DescribeException(std::current_exception()));
    }
}

}  // namespace tobrins::startup
