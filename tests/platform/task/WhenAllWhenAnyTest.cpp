/*
 * Checks how WhenAll, WhenAny and WithTimeout combine tasks, and what becomes of the tasks that
 * lose. Gated builds tasks that stay open until a test settles their gate, and a tracker inside
 * each counts when its locals are destroyed, by finishing or by being stopped. Describe flattens
 * the outcome of a combined task into a string, so success, cancellation, time-out and failure can
 * be compared alike. The combinator tests need no frames, while the timeout tests step a frame
 * loop to move time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "FrameLoopFixture.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/Timeout.h"
#include "platform/task/TimeoutException.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAll.h"
#include "platform/task/WhenAny.h"

namespace tobrins::platform::task {
namespace {

// Counts through a reference, so the counter must outlive every coroutine that holds a tracker.
// Build it in place, as a copy would be counted as well.
struct LocalsTracker {
    int& destroyed;
    ~LocalsTracker() { ++destroyed; }
};

// The gate is taken by value and kept in the coroutine, yet it shares its state with the caller's
// object, so settling that one resumes this task.
template <typename T>
Task<T> Gated(TaskCompletionSource<T> gate, int& destroyed) {
    LocalsTracker tracker{destroyed};
    co_return co_await gate.Task();
}

template <typename T>
Task<std::string> Describe(Task<T> task) {
    // The two specific types are caught ahead of std::exception, which would otherwise take any of
    // them that derives from it and give its message instead.
    try {
        co_await std::move(task);
        co_return "ok";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    } catch (const TimeoutException&) {
        co_return "timeout";
    } catch (const std::exception& e) {
        co_return e.what();
    }
}

TEST(WhenAllTest, GivesResultsInTaskOrderWhateverOrderTheyFinish) {
    int destroyed = 0;
    std::vector<TaskCompletionSource<int>> gates(3);
    std::vector<Task<int>> tasks;
    for (auto& gate : gates) {
        tasks.push_back(Gated(gate, destroyed));
    }
    tasks.push_back(Task<int>::FromResult(4));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    // The gates open in the order third, first, second, and the fourth task was finished from the
    // start. The results must still come back as 1, 2, 3, 4, placed by position and not by time.
    gates[2].TrySetResult(3);
    gates[0].TrySetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    gates[1].TrySetResult(2);
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3, 4}));

    // With no tasks there is nothing to wait for, so both forms complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).GetResult().empty());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompleted());
}

TEST(WhenAllTest, TheFirstFailureEndsItAtOnceAndStopsTheRest) {
    struct Case {
        const char* name;
        bool cancel;
        std::string seen;
    };
    const Case cases[] = {{"failure", false, "second broke"}, {"cancellation", true, "canceled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::ScopedLogCapture capture;
        int destroyed = 0;
        TaskCompletionSource<> first;
        TaskCompletionSource<> second;
        TaskCompletionSource<> third;
        // The first task finishes and the second fails, which accounts for two destroyed trackers.
        // The third can be the third one counted only if WhenAll destroys it while its gate is
        // still shut.
        Task<std::string> all =
            Describe(WhenAll(Gated(first, destroyed), Gated(second, destroyed), Gated(third, destroyed)));
        first.TrySetResult();
        if (c.cancel) {
            second.TrySetCanceled();
        } else {
            second.TrySetException(std::make_exception_ptr(std::runtime_error("second broke")));
        }
        EXPECT_EQ(all.GetResult(), c.seen);
        EXPECT_EQ(destroyed, 3);            // the third one was stopped, not left running
        EXPECT_TRUE(third.TrySetResult());  // nothing waits on it any more
        EXPECT_EQ(capture.Count(log::LogLevel::Exception), 0u);  // the failure was observed
    }
}

TEST(WhenAllTest, MixedResultTypesComeBackAsATuple) {
    TaskCompletionSource<std::string> text;
    int destroyed = 0;
    // Tasks given as separate arguments may differ in type, and each result keeps its argument's
    // place. Only the middle one is open here, so it alone holds the tuple back.
    Task<std::tuple<int, std::string, bool>> all =
        WhenAll(Task<int>::FromResult(1), Gated(text, destroyed), Task<bool>::FromResult(true));
    EXPECT_FALSE(all.IsCompleted());
    text.TrySetResult("two");
    EXPECT_EQ(all.GetResult(), std::make_tuple(1, std::string("two"), true));
}

TEST(WhenAnyTest, GivesTheFirstToFinishAndStopsTheOthers) {
    int destroyed = 0;
    std::vector<TaskCompletionSource<int>> gates(3);
    std::vector<Task<int>> tasks;
    for (auto& gate : gates) {
        tasks.push_back(Gated(gate, destroyed));
    }
    Task<WhenAnyResult<int>> any = WhenAny(std::move(tasks));
    EXPECT_FALSE(any.IsCompleted());
    gates[1].TrySetResult(20);
    const WhenAnyResult<int> result = any.GetResult();
    // The index counts from zero in the order the tasks were passed, so the gate at position 1
    // gives index 1. All three trackers are gone by then: the winner ended by itself and the other
    // two were stopped.
    EXPECT_EQ(result.index, 1u);
    EXPECT_EQ(result.value, 20);
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(gates[0].TrySetResult(1));  // nothing waits on it any more

    // Among tasks already finished, the first in order wins.
    std::vector<Task<>> done;
    done.push_back(Task<>::FromResult());
    done.push_back(Task<>::FromResult());
    // Tasks without a result have no value to hand over, so here the outcome is the bare index.
    EXPECT_EQ(WhenAny(std::move(done)).GetResult(), 0u);
}

TEST(WhenAnyTest, AFailedWinnerFailsItAndNoTasksIsAnError) {
    int destroyed = 0;
    TaskCompletionSource<> slow;
    TaskCompletionSource<int> failing;
    Task<std::string> any = Describe(WhenAny(Gated(slow, destroyed), Gated(failing, destroyed)));
    // The first to finish decides the outcome even when it fails. WhenAny does not go on waiting
    // for a success from the slow task.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("winner broke")));
    EXPECT_EQ(any.GetResult(), "winner broke");
    EXPECT_EQ(destroyed, 2);

    TaskCompletionSource<> canceled;
    Task<std::string> canceledAny = Describe(WhenAny(Gated(canceled, destroyed), Gated(slow, destroyed)));
    canceled.TrySetCanceled();
    EXPECT_EQ(canceledAny.GetResult(), "canceled");

    // Without tasks nothing could ever win, so this fails at once instead of staying open.
    EXPECT_EQ(Describe(WhenAny(std::vector<Task<>>{})).GetResult(), "WhenAny needs at least one task");
}

// The delay of 100 s is far longer than the test's time limit, so a test can end this task early
// through the token. The cancellation then leaves through the co_await as an exception, and the
// gate is not reached.
Task<int> WorkUntil(TaskCompletionSource<int> gate, CancellationToken token, int& destroyed) {
    LocalsTracker tracker{destroyed};
    co_await Delay(100.0, DelayType::Realtime, token);
    co_return co_await gate.Task();
}

class TimeoutTest : public FrameLoopFixture {};

TEST_F(TimeoutTest, TimeOutAndCancellationStayApart) {
    enum class Ending { FinishesInTime, TimesOut, Canceled };
    struct Case {
        const char* name;
        Ending ending;
        std::string seen;
    };
    const Case cases[] = {
        {"finishes in time", Ending::FinishesInTime, "ok"},
        {"times out", Ending::TimesOut, "timeout"},
        {"canceled", Ending::Canceled, "canceled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With scaled time at a standstill, a time-out that still fires must be counting real
        // time.
        clock_.SetTimeScale(0.0);  // a time-out measures real time unless asked otherwise
        TaskCompletionSource<int> gate;
        CancellationTokenSource source;
        int destroyed = 0;
        Task<int> work = c.ending == Ending::Canceled ? WorkUntil(gate, source.Token(), destroyed)
                                                      : Gated(gate, destroyed);
        Task<std::string> outcome = Describe(WithTimeout(std::move(work), 1.0));
        // Three frames of 0.25 s reach 0.75 s, short of the one-second limit. The TimesOut case
        // adds the fourth frame, which reaches 1.0 s.
        RunFrames(3, 0.25);
        EXPECT_FALSE(outcome.IsCompleted());
        switch (c.ending) {
            case Ending::FinishesInTime:
                gate.TrySetResult(5);
                break;
            case Ending::TimesOut:
                RunFrame(0.25);
                break;
            case Ending::Canceled:
                source.Cancel();
                break;
        }
        EXPECT_EQ(outcome.GetResult(), c.seen);
        EXPECT_EQ(destroyed, 1);  // finished, or stopped when it timed out or was canceled
        // These frames carry the time past the limit in the cases that ended early, so a leftover
        // timer would run here, before the next case begins on the same scheduler.
        RunFrames(2, 0.25);
    }
}

TEST_F(TimeoutTest, AFinishedTaskPassesStraightThrough) {
    // A limit of zero does not beat a task that is already finished. The result passes through and
    // no timer step is queued.
    Task<int> guarded = WithTimeout(Task<int>::FromResult(3), 0.0);
    EXPECT_EQ(guarded.GetResult(), 3);
    EXPECT_FALSE(scheduler_.HasPending());
}

}  // namespace
}  // namespace tobrins::platform::task
