/*
 * Runs values through the stream operators and checks what comes out, when a stream completes and
 * whether it lets go of its source. Sources are mostly a Subject, which passes on only what is
 * sent after subscription, or a ReactiveProperty, which also hands over its current value on
 * subscribing. A Recorder at the end of the chain collects values and completions. ObserverCount
 * and HasObservers on the source then show whether a finished or disposed chain has unsubscribed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CombineLatest.h"
#include "platform/reactive/Merge.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Recorder;

TEST(OperatorTest, WhereSelectAndUnitChain) {
    Subject<int> subject;
    Recorder<std::string> texts;
    Recorder<Unit> units;
    subject.AsObservable()
        .Where([](int value) { return value % 2 == 0; })
        .Select([](int value) { return "#" + std::to_string(value); })
        .Subscribe(texts.Observe());
    // Subscribed to the subject itself, not to the filtered chain, so it gets one unit for each of
    // the four values.
    subject.AsUnitObservable().Subscribe(units.Observe());

    for (int value : {1, 2, 3, 4}) {
        subject.OnNext(value);
    }
    subject.OnCompleted();

    EXPECT_EQ(texts.values, (std::vector<std::string>{"#2", "#4"}));
    EXPECT_EQ(texts.completions, 1);
    EXPECT_EQ(units.values.size(), 4u);
    EXPECT_EQ(units.completions, 1);
}

// One row for the Take test: the count to pass, the values expected from a source sending 1, 2, 3,
// and whether the stream ends by itself.
struct TakeCase {
    std::size_t count;
    std::vector<int> values;
    bool completed;
    // GoogleTest finds this function by argument-dependent lookup and uses it to show the case in
    // its output instead of raw bytes.
    friend void PrintTo(const TakeCase& c, std::ostream* os) { *os << "Take(" << c.count << ")"; }
};

class TakeTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeTest, PassesUpToCountThenCompletesAndUnsubscribes) {
    const TakeCase& c = GetParam();
    Subject<int> subject;
    Recorder<int> recorder;
    subject.Take(c.count).Subscribe(recorder.Observe());
    for (int value : {1, 2, 3}) {
        subject.OnNext(value);
    }
    EXPECT_EQ(recorder.values, c.values);
    EXPECT_EQ(recorder.completions, c.completed ? 1 : 0);
    // The subject never completes, so a count of zero means that Take itself unsubscribed.
    EXPECT_EQ(subject.ObserverCount(), c.completed ? 0u : 1u);
}

// Take(0) ends without waiting for a value. Take(3) ends with its third value and needs no fourth
// to notice. Take(5) gets only three and stays subscribed.
INSTANTIATE_TEST_SUITE_P(Counts, TakeTest,
                         ::testing::Values(TakeCase{0, {}, true}, TakeCase{1, {1}, true},
                                           TakeCase{3, {1, 2, 3}, true}, TakeCase{5, {1, 2, 3}, false}));

TEST(OperatorTest, FirstOfAPropertyEndsAtSubscription) {
    ReactiveProperty<int> property(8);
    Recorder<int> recorder;
    // The property sends 8 during Subscribe, so the stream completes before Subscribe has returned
    // a handle. It must still detach, or the 9 below would reach it.
    property.First().Subscribe(recorder.Observe());
    property.SetValue(9);
    EXPECT_EQ(recorder.values, (std::vector<int>{8}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(OperatorTest, TakeWithThrowingSubscriberStillCompletesAndUnsubscribes) {
    ScopedLogCapture capture;
    Subject<int> subject;
    int completions = 0;
    // The exception is caught and logged, and the completion and the unsubscribing follow as if
    // the value had been handled.
    subject.First().Subscribe([](int) { throw std::runtime_error("consumer broke"); },
                              [&] { ++completions; });
    subject.OnNext(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(subject.ObserverCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
}

TEST(OperatorTest, OperatorStateIsPerSubscription) {
    Subject<int> subject;
    // One stream, subscribed twice. Each subscription counts its own two values, so the later one
    // gets 2 and 3 although the first has already used up one.
    const Observable<int> firstTwo = subject.Take(2);
    Recorder<int> early;
    Recorder<int> late;
    firstTwo.Subscribe(early.Observe());
    subject.OnNext(1);
    firstTwo.Subscribe(late.Observe());
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(early.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(late.values, (std::vector<int>{2, 3}));
}

TEST(OperatorTest, SkipDropsTheFirstValuesAndOnAPropertyMeansChangesOnly) {
    Subject<int> subject;
    Recorder<int> skipped;
    subject.Skip(2).Subscribe(skipped.Observe());
    for (int value : {1, 2, 3, 4}) {
        subject.OnNext(value);
    }
    EXPECT_EQ(skipped.values, (std::vector<int>{3, 4}));

    ReactiveProperty<int> property(1);
    Recorder<int> changes;
    // The one value skipped is the current one, 1, handed over at subscription.
    property.Skip(1).Subscribe(changes.Observe());
    property.SetValue(2);
    EXPECT_EQ(changes.values, (std::vector<int>{2}));
}

TEST(OperatorTest, DistinctUntilChangedDropsRepeatsOnly) {
    Subject<int> subject;
    Recorder<int> recorder;
    subject.DistinctUntilChanged().Subscribe(recorder.Observe());
    // Each value is compared only with the one just before it, so the 1 that follows the 2s passes
    // again.
    for (int value : {1, 1, 2, 2, 1, 3, 3}) {
        subject.OnNext(value);
    }
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2, 1, 3}));
}

TEST(OperatorTest, MergePassesEveryValueAndCompletesWhenAllHave) {
    Subject<int> a;
    Subject<int> b;
    ReactiveProperty<int> c(0);
    Recorder<int> recorder;
    // The leading 0 in the result is the current value of c, sent while Merge subscribes; the
    // subjects have nothing to send yet.
    const Disposable handle = Merge(a, b, c).Subscribe(recorder.Observe());
    a.OnNext(1);
    b.OnNext(2);
    c.SetValue(3);
    // One finished source does not end the merged stream: b still passes its 4, and no completion
    // is recorded.
    a.OnCompleted();
    b.OnNext(4);
    EXPECT_EQ(recorder.values, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(recorder.completions, 0);

    handle.Dispose();
    EXPECT_FALSE(b.HasObservers());
    EXPECT_FALSE(c.ObserverCount());

    Subject<int> x;
    Subject<int> y;
    Recorder<int> fromVector;
    Merge(std::vector<Observable<int>>{x, y}).Subscribe(fromVector.Observe());
    x.OnCompleted();
    EXPECT_EQ(fromVector.completions, 0);
    y.OnCompleted();
    EXPECT_EQ(fromVector.completions, 1);

    Recorder<int> none;
    // With no sources there is nothing to wait for, so it completes on subscribing.
    Merge(std::vector<Observable<int>>{}).Subscribe(none.Observe());
    EXPECT_EQ(none.completions, 1);
}

TEST(OperatorTest, CombineLatestWaitsForEverySourceThenPassesEachChange) {
    Subject<int> number;
    Subject<std::string> text;
    Recorder<std::string> recorder;
    CombineLatest(number, text, [](int n, const std::string& t) {
        return t + std::to_string(n);
    }).Subscribe(recorder.Observe());
    number.OnNext(1);
    // Only the latest value of each source is kept: 2 replaces 1 before text has sent anything, so
    // the first result is "a2" and "a1" never appears.
    number.OnNext(2);
    EXPECT_TRUE(recorder.values.empty());
    text.OnNext("a");
    number.OnNext(3);
    text.OnNext("b");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"a2", "a3", "b3"}));

    number.OnCompleted();
    text.OnNext("c");
    EXPECT_EQ(recorder.values.back(), "c3") << "a completed source keeps its latest value";
    // The last open source ends here, and only now does the combined stream complete.
    text.OnCompleted();
    EXPECT_EQ(recorder.completions, 1);
}

TEST(OperatorTest, CombineLatestOfPropertiesCombinesAtSubscription) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(10);
    ReactiveProperty<int> c(100);
    Recorder<int> sums;
    // Three current values arrive one after the other but give a single result, 1 + 10 + 100 =
    // 111, because nothing is passed until the third is there. Setting b to 20 then gives 121.
    CombineLatest(a, b, c, [](int x, int y, int z) { return x + y + z; }).Subscribe(sums.Observe());
    b.SetValue(20);
    EXPECT_EQ(sums.values, (std::vector<int>{111, 121}));

    Recorder<std::vector<int>> lists;
    // This form passes the latest values as a list in the order of the sources. By now b holds 20,
    // so the first list is 1, 20.
    CombineLatest(std::vector<Observable<int>>{a, b}).Subscribe(lists.Observe());
    a.SetValue(2);
    EXPECT_EQ(lists.values, (std::vector<std::vector<int>>{{1, 20}, {2, 20}}));
}

TEST(OperatorTest, CombineLatestCompletesWhenASourceEndsWithoutAValue) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> recorder;
    CombineLatest(a, b, [](int x, int y) { return x + y; }).Subscribe(recorder.Observe());
    a.OnNext(1);
    // Without a value from b no pair can ever be formed, so the result completes at once and
    // releases a, although a is still open.
    b.OnCompleted();
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(a.HasObservers());
}

TEST(OperatorTest, SelectManyContinuesWithTheInnerStreamAndReleasesItWithTheOuter) {
    Subject<Unit> clicks;
    Subject<int> replies;
    Recorder<int> recorder;
    const Disposable handle =
        clicks.SelectMany([&](const Unit&) { return replies.First(); }).Subscribe(recorder.Observe());

    replies.OnNext(1);  // no click yet
    clicks.OnNext();
    clicks.OnNext();
    EXPECT_EQ(replies.ObserverCount(), 2u);
    // Both waiting clicks receive this reply, hence 2 twice, and both then detach from replies.
    replies.OnNext(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{2, 2})) << "each click waits for its own reply";
    EXPECT_EQ(replies.ObserverCount(), 0u);

    clicks.OnNext();
    EXPECT_EQ(replies.ObserverCount(), 1u);
    handle.Dispose();
    EXPECT_EQ(replies.ObserverCount(), 0u) << "inner subscriptions end with the outer one";
    EXPECT_FALSE(clicks.HasObservers());
}

TEST(OperatorTest, SelectManyCompletesAfterTheSourceAndEveryInnerStream) {
    Subject<int> source;
    Subject<int> inner;
    ReactiveProperty<int> property(5);
    Recorder<int> recorder;
    // 0 leads to a stream that ends during Subscribe, any other value to one that stays open until
    // inner completes.
    source.SelectMany([&](int value) { return value == 0 ? property.First() : inner.AsObservable(); })
        .Subscribe(recorder.Observe());

    source.OnNext(0);  // an inner stream that completes while being subscribed
    source.OnNext(1);
    // The source is done but inner is still open, so the completion has to wait for it.
    source.OnCompleted();
    EXPECT_EQ(recorder.completions, 0);
    inner.OnNext(6);
    inner.OnCompleted();
    EXPECT_EQ(recorder.values, (std::vector<int>{5, 6}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(OperatorTest, BufferPassesBatchesOnClosingAndNoEmptyOnes) {
    Subject<int> source;
    Subject<Unit> closing;
    Recorder<std::vector<int>> batches;
    source.Buffer(closing.AsObservable()).Subscribe(batches.Observe());

    source.OnNext(1);
    source.OnNext(2);
    closing.OnNext();
    // Nothing has arrived since the last closing, so no batch is passed.
    closing.OnNext();
    source.OnNext(3);
    closing.OnNext();
    source.OnNext(4);
    // Completion passes on the unfinished batch, 4, before it ends the stream, and also drops the
    // subscription to closing.
    source.OnCompleted();

    EXPECT_EQ(batches.values, (std::vector<std::vector<int>>{{1, 2}, {3}, {4}}));
    EXPECT_EQ(batches.completions, 1);
    EXPECT_FALSE(closing.HasObservers());
}

TEST(OperatorTest, ThrowingSelectorLosesOnlyThatValue) {
    ScopedLogCapture capture;
    Subject<int> subject;
    Recorder<int> recorder;
    subject
        .Select([](int value) {
            if (value == 2) {
                // The exception costs only this value: it is logged, the subscription stays, and 3
                // still comes through as 30.
                throw std::invalid_argument("two");
            }
            return value * 10;
        })
        .Subscribe(recorder.Observe());
    for (int value : {1, 2, 3}) {
        subject.OnNext(value);
    }
    EXPECT_EQ(recorder.values, (std::vector<int>{10, 30}));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
}

TEST(OperatorTest, CreateBuildsAStreamOutsideTheModule) {
    int unsubscribed = 0;
    // The function runs on Subscribe and sends 3, 2, 1 and the completion before it returns its
    // cleanup handle. The cleanup must still run, and only once, although the stream has already
    // ended and the caller disposes as well.
    const auto countdown = Observable<int>::Create([&](Observer<int> observer) {
        for (int value = 3; value > 0; --value) {
            observer.onNext(value);
        }
        observer.onCompleted();
        return Disposable::Create([&] { ++unsubscribed; });
    });
    Recorder<int> recorder;
    countdown.Where([](int value) { return value != 2; }).Subscribe(recorder.Observe()).Dispose();
    EXPECT_EQ(recorder.values, (std::vector<int>{3, 1}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(unsubscribed, 1);

    Recorder<int> never;
    // A default-constructed stream has no source: subscribing returns an empty handle and does not
    // even complete.
    EXPECT_FALSE(Observable<int>{}.Subscribe(never.Observe()));
    EXPECT_EQ(never.completions, 0);
}

}  // namespace
}  // namespace tobrins::platform::reactive
