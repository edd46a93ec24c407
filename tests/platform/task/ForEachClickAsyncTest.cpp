/*
 * Checks the loop that runs an asynchronous handler for clicks from a stream and drops clicks that
 * arrive while a run is unfinished. The main tool is a handler whose runs stop at a gate; the test
 * opens the gates, oldest first, and so decides how long a run lasts and whether it ends normally
 * or with an exception. The trace of starts and ends then shows which clicks were taken. Log
 * capture and observer counts cover failure reports and unsubscription.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/ForEachClickAsync.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::platform::task {
namespace {

using reactive::Subject;
using reactive::Unit;

// A handler whose every run waits for the test to finish it.
class GatedHandler {
public:
    // The returned function holds a plain pointer to this object, so the object must outlive the
    // loop and every run started through it.
    std::function<Task<>()> Handler() {
        return [this] { return Run(); };
    }
    // Needs at least one waiting run, since front() on an empty deque is undefined. The gate is
    // copied and popped before it completes, because completion resumes Run inside TrySetResult
    // and the queue must already be up to date by then.
    void FinishOldest() {
        TaskCompletionSource<> gate = gates_.front();
        gates_.pop_front();
        gate.TrySetResult();
    }
    // Takes the gate in the same order as FinishOldest. The exception is rethrown at the co_await
    // in Run, so a failed run leaves a "start" entry without an "end".
    void FailOldest(std::exception_ptr failure) {
        TaskCompletionSource<> gate = gates_.front();
        gates_.pop_front();
        gate.TrySetException(std::move(failure));
    }

    std::vector<std::string> trace;
    std::function<void()> onStart;

private:
    Task<> Run() {
        const int run = ++runs_;
        trace.push_back("start " + std::to_string(run));
        TaskCompletionSource<> gate;
        // The queue and the coroutine frame hold copies of one source. It is queued before onStart
        // is called, so the run can already be finished or failed from that callback.
        gates_.push_back(gate);
        if (onStart) {
            onStart();
        }
        co_await gate.Task();
        trace.push_back("end " + std::to_string(run));
    }

    int runs_ = 0;
    std::deque<TaskCompletionSource<>> gates_;
};

TEST(ForEachClickAsyncTest, ClicksWhileAHandlerRunsAreDroppedAndTheNextOneRunsAgain) {
    Subject<Unit> clicks;
    GatedHandler handler;
    reactive::Disposable loop = ForEachClickAsync(clicks, handler.Handler());

    clicks.OnNext();
    clicks.OnNext();
    clicks.OnNext();
    EXPECT_EQ(handler.trace, std::vector<std::string>{"start 1"});
    handler.FinishOldest();
    clicks.OnNext();
    handler.FinishOldest();
    EXPECT_EQ(handler.trace, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2"}));

    int immediate = 0;
    // A second loop on the same stream: the first of the two clicks below also starts run 3 of the
    // gated handler, and the second one is dropped there because run 3 is still waiting.
    reactive::Disposable sync = ForEachClickAsync(clicks, [&] {
        ++immediate;
        return Task<>::FromResult();
    });
    clicks.OnNext();
    clicks.OnNext();
    EXPECT_EQ(immediate, 2);  // a handler that finishes at once never blocks the next click
    EXPECT_EQ(handler.trace.back(), "start 3");
    handler.FinishOldest();
}

TEST(ForEachClickAsyncTest, AClickFromInsideTheHandlerIsDropped) {
    Subject<Unit> clicks;
    GatedHandler handler;
    // The click comes while run 1 has not yet reached its await or returned a task. If it were
    // taken, the new run would click again from its own start, and so on without end.
    handler.onStart = [&] { clicks.OnNext(); };
    reactive::Disposable loop = ForEachClickAsync(clicks, handler.Handler());
    clicks.OnNext();
    handler.FinishOldest();
    EXPECT_EQ(handler.trace, (std::vector<std::string>{"start 1", "end 1"}));
}

TEST(ForEachClickAsyncTest, AFailureIsLoggedACancellationIsNotAndClicksGoOnWorking) {
    log::ScopedLogCapture capture;
    Subject<Unit> clicks;
    GatedHandler handler;
    reactive::Disposable loop = ForEachClickAsync(clicks, handler.Handler());

    clicks.OnNext();
    handler.FailOldest(std::make_exception_ptr(std::runtime_error("handler broke")));
    clicks.OnNext();
    handler.FailOldest(std::make_exception_ptr(OperationCanceledException()));
    clicks.OnNext();
    // Three starts without an end: a failed or canceled run still frees the loop for the next
    // click.
    EXPECT_EQ(handler.trace, (std::vector<std::string>{"start 1", "start 2", "start 3"}));
    EXPECT_EQ(capture.Count(log::LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains("handler broke", log::LogLevel::Exception));

    int calls = 0;
    // The body has no co_ keyword, so this is an ordinary function and the exception leaves the
    // call itself instead of being stored in a task.
    reactive::Disposable throwing = ForEachClickAsync(clicks, [&]() -> Task<> {
        ++calls;
        throw std::runtime_error("not even a task");
    });
    // Ends run 3 of the first loop, which then takes the next click as run 4; the last line of the
    // test finishes that one.
    handler.FinishOldest();
    clicks.OnNext();
    clicks.OnNext();
    EXPECT_EQ(calls, 2);
    // One entry from the gated handler's failure plus two from the throwing handler's calls.
    EXPECT_EQ(capture.Count(log::LogLevel::Exception), 3u);
    handler.FinishOldest();
}

TEST(ForEachClickAsyncTest, StoppingTakesNoMoreClicksButLetsTheRunningHandlerFinish) {
    enum class Stop { Dispose, Cancel, DisposeFromInsideTheHandler };
    for (const Stop stop : {Stop::Dispose, Stop::Cancel, Stop::DisposeFromInsideTheHandler}) {
        SCOPED_TRACE(static_cast<int>(stop));
        Subject<Unit> clicks;
        GatedHandler handler;
        CancellationTokenSource source;
        // Declared before it is assigned so that onStart can capture it by reference; the
        // assignment has happened by the time the click calls onStart.
        reactive::Disposable loop;
        if (stop == Stop::DisposeFromInsideTheHandler) {
            handler.onStart = [&] { loop.Dispose(); };  // a handler that closes its own window
        }
        loop = ForEachClickAsync(clicks, handler.Handler(), source.Token());
        clicks.OnNext();
        if (stop == Stop::Dispose) {
            loop.Dispose();
        } else if (stop == Stop::Cancel) {
            source.Cancel();
        }
        // The subscription is already gone here, although run 1 still waits at its gate.
        EXPECT_EQ(clicks.ObserverCount(), 0u);
        handler.FinishOldest();
        clicks.OnNext();
        EXPECT_EQ(handler.trace, (std::vector<std::string>{"start 1", "end 1"}));
    }

    Subject<Unit> clicks;
    CancellationTokenSource canceled;
    canceled.Cancel();
    int calls = 0;
    reactive::Disposable never = ForEachClickAsync(
        clicks,
        [&] {
            ++calls;
            return Task<>::FromResult();
        },
        canceled.Token());
    // The token was canceled before the loop was created, so this click finds no observer and the
    // handler is not called.
    clicks.OnNext();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clicks.ObserverCount(), 0u);
}

TEST(ForEachClickAsyncTest, ARunningHandlerOutlivesTheStreamSafely) {
    // The handler is declared outside the block because run 1 still uses it after the loop handle
    // and the stream have been destroyed at the closing brace.
    GatedHandler handler;
    {
        Subject<Unit> clicks;
        reactive::Disposable loop = ForEachClickAsync(clicks, handler.Handler());
        clicks.OnNext();
    }
    handler.FinishOldest();
    EXPECT_EQ(handler.trace, (std::vector<std::string>{"start 1", "end 1"}));
}

}  // namespace
}  // namespace tobrins::platform::task
