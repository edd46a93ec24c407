/*
 * Checks how a task that waits for a stream's next value can end: with that value, by
 * cancellation, or by being destroyed. A small coroutine awaits the task and writes the outcome to
 * a string trace, which shows what arrived and also when, relative to the test's own calls. The
 * stream's observer count tells whether the subscription is gone. No scheduler is involved, so the
 * effects appear before the triggering call returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::platform::task {
namespace {

using reactive::Subject;

Task<> Trace(Task<int> first, std::vector<std::string>& trace) {
    try {
        const int value = co_await std::move(first);
        trace.push_back("got " + std::to_string(value));
    } catch (const OperationCanceledException&) {
        trace.push_back("canceled");
    }
}

TEST(FirstValueAsyncTest, TakesOneValueResumesInsideThePublicationAndUnsubscribes) {
    Subject<int> subject;
    std::vector<std::string> trace;
    // The waiter has to stay in a variable: destroying the task would also end the subscription
    // counted on the next line.
    Task<> waiter = Trace(FirstValueAsync(subject), trace);
    EXPECT_EQ(subject.ObserverCount(), 1u);

    subject.OnNext(3);
    trace.push_back("after OnNext");
    subject.OnNext(4);

    // "got 3" stands before "after OnNext" because the coroutine resumed inside the OnNext call.
    // The 4 finds no observer and leaves no entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"got 3", "after OnNext"}));
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(FirstValueAsyncTest, APropertyGivesItsCurrentValueAtOnce) {
    reactive::ReactiveProperty<int> property(8);
    Task<int> first = FirstValueAsync<int>(property);
    EXPECT_EQ(first.GetResult(), 8);
    property.SetValue(9);
    EXPECT_EQ(first.GetResult(), 8);
}

TEST(FirstValueAsyncTest, EveryWayOfEndingWithoutAValueCancels) {
    struct Case {
        const char* name;
        std::function<void(std::optional<Subject<int>>&, CancellationTokenSource&)> end;
    };
    const std::vector<Case> cases = {
        {"token canceled", [](auto&, CancellationTokenSource& source) { source.Cancel(); }},
        {"stream completed", [](std::optional<Subject<int>>& subject, auto&) { subject->OnCompleted(); }},
        {"stream disposed", [](std::optional<Subject<int>>& subject, auto&) { subject->Dispose(); }},
        {"stream destroyed", [](std::optional<Subject<int>>& subject, auto&) { subject.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held in an optional so that the last case can destroy the stream with reset() while the
        // waiter is still suspended on it.
        std::optional<Subject<int>> subject(std::in_place);
        CancellationTokenSource source;
        std::vector<std::string> trace;
        Task<> waiter = Trace(FirstValueAsync<int>(*subject, source.Token()), trace);
        c.end(subject, source);
        EXPECT_EQ(trace, std::vector<std::string>{"canceled"});
        if (subject) {
            EXPECT_EQ(subject->ObserverCount(), 0u);
        }
    }

    Subject<int> subject;
    CancellationTokenSource canceled;
    canceled.Cancel();
    // With a token canceled beforehand the task is already finished on return and leaves no
    // observer behind.
    EXPECT_EQ(FirstValueAsync<int>(subject, canceled.Token()).Status(), TaskStatus::Canceled);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(FirstValueAsyncTest, DestroyingTheTaskEndsTheSubscription) {
    Subject<int> subject;
    CancellationTokenSource source;
    {
        // The lambda captures nothing, so its coroutine can outlive the closure object, which dies
        // at the end of this statement; the awaited task lives on as a parameter in the coroutine
        // frame.
        Task<> waiter = [](Task<int> first) -> Task<> {
            co_await std::move(first);
        }(FirstValueAsync<int>(subject, source.Token()));
        EXPECT_EQ(subject.ObserverCount(), 1u);
    }
    EXPECT_EQ(subject.ObserverCount(), 0u);
    // Both calls would reach the destroyed coroutine if the stream or the token still held a
    // callback to it.
    subject.OnNext(1);
    source.Cancel();
}

}  // namespace
}  // namespace tobrins::platform::task
