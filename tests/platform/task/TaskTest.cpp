/*
 * Checks the coroutine task type itself: when a body starts and resumes, how results, exceptions
 * and cancellations travel through chains of awaits, and who destroys a suspended coroutine. Small
 * coroutines wait on gates that the test opens, so a failure or a destruction can be placed
 * before, during or after a wait. Traces and counters record which code ran, trackers in the
 * coroutine frames show when locals are released, and log capture shows whether a failure nobody
 * looked at was reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/TimeoutException.h"

namespace tobrins::platform::task {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;

// Counts destructions, to see that a destroyed coroutine released its locals.
struct Tracker {
    // Refers to a counter outside the coroutine, since the count is read after the frame and its
    // locals are gone.
    int& destroyed;
    ~Tracker() { ++destroyed; }
};

// The gate is taken by value so that the frame keeps its own copy while suspended. The trace is a
// reference and must outlive the task.
Task<int> Leaf(TaskCompletionSource<int> gate, std::vector<std::string>& trace) {
    trace.push_back("leaf starts");
    const int value = co_await gate.Task();
    trace.push_back("leaf resumes");
    co_return value * 2;
}

Task<int> Middle(TaskCompletionSource<int> gate, std::vector<std::string>& trace) {
    trace.push_back("middle starts");
    // The task returned by Leaf is a temporary that lives in this frame until the await ends, so
    // destroying Middle's task while it waits destroys Leaf's coroutine too.
    const int value = co_await Leaf(gate, trace);
    trace.push_back("middle resumes");
    co_return value + 1;
}

TEST(TaskTest, RunsAtOnceAndContinuesSynchronouslyWhenTheAwaitedWorkCompletes) {
    std::vector<std::string> trace;
    TaskCompletionSource<int> gate;
    Task<int> task = Middle(gate, trace);
    // Both entries are there before anything awaits or reads the task: a coroutine body starts in
    // the call that creates it and runs to its first real wait.
    EXPECT_EQ(trace, (std::vector<std::string>{"middle starts", "leaf starts"}));
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    // Asking a running task for its result throws; it does not block until the result exists.
    EXPECT_THROW(task.GetResult(), std::logic_error);

    gate.TrySetResult(20);
    trace.push_back("after completion");

    EXPECT_EQ(trace, (std::vector<std::string>{"middle starts", "leaf starts", "leaf resumes",
                                               "middle resumes", "after completion"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    // The gate gives 20, Leaf doubles it to 40 and Middle adds 1.
    EXPECT_EQ(task.GetResult(), 41);
}

enum class Failure { Runtime, Canceled, Timeout };

// An empty task passed as the second argument counts as complete, so the exception is thrown at
// once; a gate's task delays it until the gate opens.
Task<int> Thrower(Failure failure, Task<> before) {
    co_await std::move(before);
    switch (failure) {
        case Failure::Runtime:
            throw std::runtime_error("broken");
        case Failure::Canceled:
            throw OperationCanceledException("stopped");
        case Failure::Timeout:
            throw TimeoutException("too slow");
    }
    co_return 0;
}

// Has no handler on purpose: an exception rethrown at the co_await leaves the body and becomes the
// outcome of this task, which carries it one level up.
Task<int> Relay(Task<int> inner) {
    const int value = co_await std::move(inner);
    co_return value;
}

// Turns the outcome into text that shows which type arrived. The two specific handlers stand
// before std::exception because the first matching one is taken.
Task<std::string> CatchMessage(Task<int> inner) {
    try {
        co_await std::move(inner);
    } catch (const OperationCanceledException& e) {
        co_return std::string("canceled: ") + e.what();
    } catch (const TimeoutException& e) {
        co_return std::string("timeout: ") + e.what();
    } catch (const std::exception& e) {
        co_return std::string("error: ") + e.what();
    }
    co_return "no exception";
}

TEST(TaskTest, ExceptionsPassUpAwaitChainsAndCancellationIsItsOwnStatus) {
    struct Case {
        Failure failure;
        bool afterSuspension;
        TaskStatus status;
        std::string caught;
    };
    const Case cases[] = {
        {Failure::Runtime, false, TaskStatus::Faulted, "error: broken"},
        {Failure::Runtime, true, TaskStatus::Faulted, "error: broken"},
        {Failure::Canceled, false, TaskStatus::Canceled, "canceled: stopped"},
        {Failure::Canceled, true, TaskStatus::Canceled, "canceled: stopped"},
        {Failure::Timeout, true, TaskStatus::Faulted, "timeout: too slow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caught + (c.afterSuspension ? " (after a wait)" : " (at once)"));
        TaskCompletionSource<> gate;
        // Two equal chains are built, as awaiting hands the first one's task over to the waiter:
        // this one is kept for its status and the other is passed to CatchMessage.
        Task<int> chain = Relay(Relay(Thrower(c.failure, c.afterSuspension ? gate.Task() : Task<>())));
        Task<int> observed = Relay(Relay(Thrower(c.failure, c.afterSuspension ? gate.Task() : Task<>())));
        Task<std::string> caught = CatchMessage(std::move(observed));
        gate.TrySetResult();

        EXPECT_EQ(chain.Status(), c.status);
        EXPECT_EQ(caught.GetResult(), c.caught);
        ScopedLogCapture capture;  // the failure of `chain` is observed here, so nothing is logged
        EXPECT_ANY_THROW(chain.GetResult());
    }
}

Task<std::unique_ptr<int>> MakeUnique(TaskCompletionSource<> gate) {
    co_await gate.Task();
    co_return std::make_unique<int>(7);
}

Task<int> AwaitUnique(Task<std::unique_ptr<int>> inner) {
    // A unique_ptr cannot be copied, so this compiles and works only if the result is moved out of
    // the awaited task.
    const std::unique_ptr<int> value = co_await std::move(inner);
    co_return *value;
}

// Takes the task by reference and awaits it by name, which leaves the result in place for other
// waiters. The caller must keep the task alive until this coroutine has finished with it.
Task<std::string> AwaitShared(Task<std::string>& shared) {
    std::string value = co_await shared;
    co_return value;
}

Task<std::string> Echo(TaskCompletionSource<std::string> source) {
    co_return co_await source.Task();
}

TEST(TaskTest, ATaskAwaitedByNameCanBeAwaitedAgainAndMoveOnlyResultsPassThrough) {
    TaskCompletionSource<std::string> source;
    Task<std::string> shared = Echo(source);
    Task<std::string> first = AwaitShared(shared);
    Task<std::string> second = AwaitShared(shared);
    // Resumes Echo, whose completion in turn resumes both coroutines waiting on shared.
    source.TrySetResult("payload");
    EXPECT_EQ(first.GetResult(), "payload");
    EXPECT_EQ(second.GetResult(), "payload");
    EXPECT_EQ(AwaitShared(shared).GetResult(), "payload");  // already complete: no suspension
    EXPECT_EQ(shared.GetResult(), "payload");

    TaskCompletionSource<> gate;
    Task<int> unique = AwaitUnique(MakeUnique(gate));
    gate.TrySetResult();
    EXPECT_EQ(unique.GetResult(), 7);
}

Task<> WaitWithTracker(Task<> awaited, int& destroyed, bool& resumed) {
    // Created before the wait, so it lives in the suspended frame; it is counted when the frame is
    // destroyed even though the code after the wait does not run.
    Tracker tracker{destroyed};
    co_await std::move(awaited);
    resumed = true;
}

Task<> Nested(TaskCompletionSource<> gate, int& destroyed, bool& resumed) {
    Tracker tracker{destroyed};
    co_await WaitWithTracker(gate.Task(), destroyed, resumed);
    resumed = true;
}

TEST(TaskTest, DestroyingASuspendedTaskDestroysItsCoroutinesAndNothingResumesLater) {
    int destroyed = 0;
    bool resumed = false;
    TaskCompletionSource<> gate;
    {
        Task<> task = Nested(gate, destroyed, resumed);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);  // the outer coroutine and the one it awaited
    // The gate outlives the coroutines and still accepts a result, but has no waiter left to
    // resume; a stale handle here would run code in a destroyed frame.
    EXPECT_TRUE(gate.TrySetResult());
    EXPECT_FALSE(resumed);
}

Task<int> Pending(TaskCompletionSource<int> gate) {
    co_return co_await gate.Task();
}

// Awaits by reference so that the test can destroy the awaited task while this coroutine is
// suspended on it.
Task<std::string> AwaitByReference(Task<int>& awaited) {
    try {
        co_await awaited;
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
    co_return "value";
}

TEST(TaskTest, AWaiterOfATaskDestroyedElsewhereIsCanceled) {
    TaskCompletionSource<int> gate;
    Task<int> awaited = Pending(gate);
    Task<std::string> waiter = AwaitByReference(awaited);
    // Destroys the pending coroutine although its gate is still open. The waiter is resumed with a
    // cancellation, which it catches, so its own task succeeds with "canceled".
    awaited = Task<int>();
    EXPECT_EQ(waiter.GetResult(), "canceled");
}

struct SelfOwner {
    Task<> task;
};

Task<> DropsItsOwnTask(SelfOwner& owner, TaskCompletionSource<> gate, TaskCompletionSource<> never,
                       int& steps, int& destroyed) {
    Tracker tracker{destroyed};
    co_await gate.Task();
    owner.task = Task<>();  // our own Task goes away while we run
    // This still runs: dropping the task from inside does not destroy a frame that is executing,
    // and the reference to steps points outside it.
    ++steps;
    // With no task owning it any more, the coroutine is destroyed on reaching this wait. The
    // tracker is counted here, and the second increment is not reached.
    co_await never.Task();
    ++steps;
}

TEST(TaskTest, ATaskDestroyedFromInsideItsCoroutineStopsAtItsNextWait) {
    SelfOwner owner;
    TaskCompletionSource<> gate;
    TaskCompletionSource<> never;
    int steps = 0;
    int destroyed = 0;
    owner.task = DropsItsOwnTask(owner, gate, never, steps, destroyed);
    gate.TrySetResult();
    EXPECT_EQ(steps, 1);
    // Already 1 before the second gate opens, so the frame is not kept waiting for a completion
    // that might not come.
    EXPECT_EQ(destroyed, 1);
    never.TrySetResult();
    EXPECT_EQ(steps, 1);
}

// Waits before failing so that the test can forget, keep or hand over the task while it is still
// running.
Task<> FailLater(TaskCompletionSource<> gate, Failure failure) {
    co_await gate.Task();
    if (failure == Failure::Runtime) {
        throw std::runtime_error("lost failure");
    }
    throw OperationCanceledException();
}

TEST(TaskTest, FailuresNobodyObservesAreLoggedOnceAndCancellationsNever) {
    enum class Handling { Forget, DropAfterFailure, Await };
    struct Case {
        const char* name;
        Handling handling;
        Failure failure;
        std::size_t exceptionLogs;
    };
    const Case cases[] = {
        {"forgotten failure", Handling::Forget, Failure::Runtime, 1},
        {"forgotten cancellation", Handling::Forget, Failure::Canceled, 0},
        {"failed, then dropped", Handling::DropAfterFailure, Failure::Runtime, 1},
        {"canceled, then dropped", Handling::DropAfterFailure, Failure::Canceled, 0},
        {"awaited failure", Handling::Await, Failure::Runtime, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture capture;
        TaskCompletionSource<> gate;
        Task<> task = FailLater(gate, c.failure);
        Task<std::string> watcher;
        if (c.handling == Handling::Forget) {
            task.Forget();
            // Forget gives up the handle and leaves the variable empty, while the coroutine keeps
            // running until its gate opens.
            EXPECT_FALSE(task.IsValid());
        } else if (c.handling == Handling::Await) {
            // Adapts Task<> to the Task<int> that CatchMessage takes. It captures nothing, so the
            // coroutine does not depend on the closure, which is gone before the gate opens.
            watcher = CatchMessage([](Task<> inner) -> Task<int> {
                co_await std::move(inner);
                co_return 0;
            }(std::move(task)));
        }
        EXPECT_EQ(capture.Messages().size(), 0u);  // nothing is reported while the task still runs
        gate.TrySetResult();
        // Drops the handles before counting, because in the "then dropped" cases the task still
        // holds its failure until this point. For a forgotten or moved task the assignment
        // replaces an empty one.
        task = Task<>();
        watcher = Task<std::string>();
        EXPECT_EQ(capture.Count(LogLevel::Exception), c.exceptionLogs);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
        if (c.exceptionLogs > 0) {
            EXPECT_TRUE(capture.Contains("lost failure", LogLevel::Exception));
        }
    }
}

// The counter goes up in the body, which starts in the call, so it shows how often a deferred
// factory was run.
Task<int> Counted(int& calls, int value) {
    ++calls;
    co_return value;
}

Task<int> AwaitTwice(Task<int>& deferred) {
    const int first = co_await deferred;
    const int second = co_await deferred;
    // Both awaits read the same stored result: 5 + 5 = 10, while the call counter stays at 1.
    co_return first + second;
}

TEST(TaskTest, DeferredTasksStartWhenFirstObservedAndNeverWhenDestroyedBefore) {
    int calls = 0;
    {
        Task<int> deferred = Task<int>::Deferred([&] { return Counted(calls, 5); });
        // Asking for the status does not start the work: the task reports Running, yet the counter
        // is still 0 after it is destroyed.
        EXPECT_EQ(deferred.Status(), TaskStatus::Running);
    }
    EXPECT_EQ(calls, 0);

    Task<int> deferred = Task<int>::Deferred([&] { return Counted(calls, 5); });
    EXPECT_EQ(calls, 0);
    Task<int> sum = AwaitTwice(deferred);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sum.GetResult(), 10);

    int forgottenCalls = 0;
    // Forgetting a deferred task starts it; otherwise work that was handed off would silently not
    // happen.
    Task<int>::Deferred([&] { return Counted(forgottenCalls, 1); }).Forget();
    EXPECT_EQ(forgottenCalls, 1);
}

TEST(TaskTest, ReadyMadeAndEmptyTasks) {
    EXPECT_EQ(Task<int>::FromResult(3).GetResult(), 3);
    EXPECT_EQ(Task<>::FromResult().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Task<int>::FromCanceled().Status(), TaskStatus::Canceled);
    EXPECT_THROW(Task<int>::FromCanceled().GetResult(), OperationCanceledException);
    // The kind of exception decides the status: a cancellation passed in as an exception gives
    // Canceled, not Faulted.
    EXPECT_EQ(Task<>::FromException(std::make_exception_ptr(OperationCanceledException())).Status(),
              TaskStatus::Canceled);
    {
        Task<> failed = Task<>::FromException(std::make_exception_ptr(std::runtime_error("x")));
        EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
        EXPECT_THROW(failed.GetResult(), std::runtime_error);
        // Failing without an exception still fails, rather than leaving the task pending.
        Task<int> unexplained = Task<int>::FromException(nullptr);
        EXPECT_EQ(unexplained.Status(), TaskStatus::Faulted);
        EXPECT_THROW(unexplained.GetResult(), std::invalid_argument);
    }

    Task<> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.Status(), TaskStatus::Succeeded);
    EXPECT_NO_THROW(empty.GetResult());
    // An empty Task<> can act as finished because it has no value to deliver. An empty Task<int>
    // has none to give, so reading or awaiting it throws.
    EXPECT_THROW(Task<int>().GetResult(), std::logic_error);
    EXPECT_EQ(CatchMessage(Task<int>()).GetResult(), "error: awaited an empty task");
}

}  // namespace
}  // namespace tobrins::platform::task
