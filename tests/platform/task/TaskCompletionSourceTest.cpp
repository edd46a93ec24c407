/*
 * Checks the hand-operated side of a task: a source whose outcome the test sets, and the tasks
 * taken from it. Waiting coroutines are started first and write to a trace when they resume; since
 * they resume inside the TrySet call, the trace also shows the order of nested completions. The
 * later tests cover lifetime, when a waiter destroys its neighbors and the source during
 * completion, or when the last copy of a source goes away without an outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::task {
namespace {

// Owns the awaited task through its parameter but refers to the trace, which must therefore
// outlive the coroutine. Handlers are tried from top to bottom, so cancellation is matched before
// the general std::exception case.
Task<> Record(Task<> awaited, std::vector<std::string>& trace, std::string name) {
    try {
        co_await std::move(awaited);
        trace.push_back(name + " ok");
    } catch (const OperationCanceledException&) {
        trace.push_back(name + " canceled");
    } catch (const std::exception& e) {
        trace.push_back(name + " " + e.what());
    }
}

TEST(TaskCompletionSourceTest, TheFirstOutcomeWinsAndEveryWaiterSeesIt) {
    enum class First { Result, Exception, Canceled };
    struct Case {
        First first;
        std::string seen;
        TaskStatus status;
    };
    const Case cases[] = {
        {First::Result, "ok", TaskStatus::Succeeded},
        {First::Exception, "boom", TaskStatus::Faulted},
        {First::Canceled, "canceled", TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen);
        TaskCompletionSource<> source;
        std::vector<std::string> trace;
        // Both coroutines run up to their co_await here and are suspended before an outcome is
        // set.
        Task<> a = Record(source.Task(), trace, "a");
        Task<> b = Record(source.Task(), trace, "b");
        bool won = false;
        switch (c.first) {
            case First::Result:
                won = source.TrySetResult();
                break;
            case First::Exception:
                won = source.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
                break;
            case First::Canceled:
                won = source.TrySetCanceled();
                break;
        }
        EXPECT_TRUE(won);
        // Later attempts return false and change nothing: the status stays that of the first
        // outcome, and the trace keeps one entry per waiter.
        EXPECT_FALSE(source.TrySetResult());
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
        EXPECT_TRUE(source.IsCompleted());
        EXPECT_EQ(source.Task().Status(), c.status);
        // Waiters continue in the order they started waiting.
        EXPECT_EQ(trace, (std::vector<std::string>{"a " + c.seen, "b " + c.seen}));
    }
}

Task<int> Add(Task<int> awaited, int amount) {
    // co_await binds tighter than +, so the amount is added to the awaited value: 40 + 1 = 41 for
    // the first task.
    co_return co_await std::move(awaited) + amount;
}

TEST(TaskCompletionSourceTest, ValuesReachEveryTaskTakenFromTheSource) {
    TaskCompletionSource<int> source;
    Task<int> plusOne = Add(source.Task(), 1);
    Task<int> plusTwo = Add(source.Task(), 2);
    EXPECT_TRUE(source.TrySetResult(40));
    EXPECT_EQ(plusOne.GetResult(), 41);
    EXPECT_EQ(plusTwo.GetResult(), 42);
    // A task taken after completion gives the stored value too.
    EXPECT_EQ(source.Task().GetResult(), 40);
}

// A waiter that, when it resumes, destroys the task of the waiter after it and the source itself.
struct Scene {
    // Optional so that a waiter can end the source's life with reset() while TrySetResult is still
    // running on it.
    std::optional<TaskCompletionSource<>> source{std::in_place};
    Task<> first;
    Task<> second;
    std::vector<std::string> trace;
};

Task<> FirstWaiter(Scene& scene, Task<> awaited) {
    co_await std::move(awaited);
    scene.trace.push_back("first");
    // The second waiter is still suspended at this point, as waiters resume in the order they
    // began waiting. Replacing its task destroys that coroutine, so "second" is missing from the
    // trace.
    scene.second = Task<>();
    scene.source.reset();
}

TEST(TaskCompletionSourceTest, AWaiterMayDestroyOtherWaitersAndTheSourceWhileResuming) {
    Scene scene;
    scene.first = FirstWaiter(scene, scene.source->Task());
    scene.second = Record(scene.source->Task(), scene.trace, "second");
    // The source object this is called on is gone before the call returns, so completion must not
    // rely on it after resuming a waiter.
    scene.source->TrySetResult();
    EXPECT_EQ(scene.trace, std::vector<std::string>{"first"});
    EXPECT_EQ(scene.first.Status(), TaskStatus::Succeeded);
}

// The source is passed by value, yet the copy shares its state with the test's own variable;
// completing it here resumes the waiter started there.
Task<> CompleteAnotherFromInside(Task<> awaited, TaskCompletionSource<> next,
                                 std::vector<std::string>& trace) {
    co_await std::move(awaited);
    trace.push_back("outer resumed");
    next.TrySetResult();
    trace.push_back("outer after completing next");
}

TEST(TaskCompletionSourceTest, CompletionsNestDepthFirst) {
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    std::vector<std::string> trace;
    Task<> outer = CompleteAnotherFromInside(first.Task(), second, trace);
    Task<> inner = Record(second.Task(), trace, "inner");
    first.TrySetResult();
    // The inner waiter runs to its end within next.TrySetResult(), which puts its entry between
    // the two outer ones.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer resumed", "inner ok", "outer after completing next"}));
}

TEST(TaskCompletionSourceTest, ASourceThatGoesAwayUnfinishedCancelsItsTask) {
    std::vector<std::string> trace;
    // Declared outside the block so that the waiter is still alive when the last copy of its
    // source is destroyed.
    Task<> waiter;
    {
        TaskCompletionSource<> source;
        TaskCompletionSource<> copy = source;
        waiter = Record(source.Task(), trace, "waiter");
        { const TaskCompletionSource<> dropped = std::move(copy); }
        // The moved-to object took over the share held by copy and has been destroyed, while
        // source still keeps the outcome open.
        EXPECT_TRUE(trace.empty());  // one copy still exists
    }
    EXPECT_EQ(trace, std::vector<std::string>{"waiter canceled"});

    Task<int> kept;
    {
        TaskCompletionSource<int> completed;
        completed.TrySetResult(9);
        // A result that was already set stays with the task, so 9 can be read after the source is
        // gone.
        kept = completed.Task();
    }
    EXPECT_EQ(kept.GetResult(), 9);
}

}  // namespace
}  // namespace tobrins::platform::task
