/*
 * Checks who gets called, in which order and how often when a Subject or ReplaySubject publishes,
 * completes, is disposed or is destroyed. The re-entrancy suite runs one fixed script for each
 * table row: three subscribers, two published values and one action taken by the first subscriber
 * in the middle of the first delivery. Lifetime tests watch a handler's captures through a
 * weak_ptr or a destructor with side effects, because the moment a handler is released is part of
 * the contract. The replay suite repeats another script with different buffer sizes. Failures
 * inside handlers and refused handlers show up as captured log entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReplaySubject.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Recorder;

TEST(SubjectTest, DeliversInSubscriptionOrderToEveryKindOfHandler) {
    Subject<int> subject;
    std::vector<std::string> calls;
    const Disposable first =
        subject.Subscribe([&](int value) { calls.push_back("value " + std::to_string(value)); });
    // A handler without parameters runs once per value and ignores its content; it is not called
    // for completion.
    const Disposable second = subject.Subscribe([&] { calls.push_back("action"); });
    const Disposable third =
        subject.Subscribe([&](int value) { calls.push_back("done? " + std::to_string(value)); },
                          [&] { calls.push_back("completed"); });
    EXPECT_EQ(subject.ObserverCount(), 3u);

    // The 4 reaches all three handlers in subscription order, completion reaches only the third,
    // which passed a second handler, and the 5 reaches nobody.
    subject.OnNext(4);
    subject.OnCompleted();
    subject.OnNext(5);

    EXPECT_EQ(calls, (std::vector<std::string>{"value 4", "action", "done? 4", "completed"}));
    EXPECT_FALSE(subject.HasObservers()) << "completion releases every subscriber";
}

TEST(SubjectTest, DisposedSubscriptionGetsNothingMore) {
    Subject<int> subject;
    Recorder<int> kept;
    Recorder<int> dropped;
    const Disposable keptHandle = subject.Subscribe(kept.Observe());
    const Disposable droppedHandle = subject.Subscribe(dropped.Observe());

    subject.OnNext(1);
    droppedHandle.Dispose();
    // Disposing again must change nothing; in particular the other subscription stays, as the
    // count of 1 at the end shows.
    droppedHandle.Dispose();
    subject.OnNext(2);

    EXPECT_EQ(kept.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(dropped.values, (std::vector<int>{1}));
    EXPECT_EQ(dropped.completions, 0) << "unsubscribing is not completion";
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

// Each case wires three subscribers A, B, C; A (or B) does something re-entrant while the
// first value, 1, is delivered; then 2 is published. The log is the calls seen, in order.
struct ReentrancyCase {
    const char* name;
    // Receives the subject, the log, a holder for additional subscriptions and the handles of A, B
    // and C in that order.
    std::function<void(Subject<int>&, std::vector<std::string>&, CompositeDisposable&,
                       std::vector<Disposable>&)>
        onFirstValueInA;
    std::vector<std::string> expected;
    // GoogleTest finds this through argument-dependent lookup and prints the case name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const ReentrancyCase& c, std::ostream* os) { *os << c.name; }
};

class SubjectReentrancyTest : public ::testing::TestWithParam<ReentrancyCase> {};

TEST_P(SubjectReentrancyTest, FollowsTheDocumentedRule) {
    const ReentrancyCase& c = GetParam();
    Subject<int> subject;
    std::vector<std::string> log;
    CompositeDisposable extra;
    // Exists before the subscriptions because A captures it by reference and disposes handles
    // through it later, when all three slots are filled.
    std::vector<Disposable> handles(3);
    // Builds a handler that logs its label followed by the value, such as "B2".
    auto record = [&log](const char* who) {
        return [&log, who](int value) { log.push_back(std::string(who) + std::to_string(value)); };
    };
    handles[0] = subject.Subscribe([&, a = record("A")](int value) {
        // Logs before acting, so A1 comes ahead of whatever the action causes.
        a(value);
        // Limits the action to the first value; without this the nested publish of 10 would
        // trigger itself again without end.
        if (value == 1) {
            c.onFirstValueInA(subject, log, extra, handles);
        }
    });
    handles[1] = subject.Subscribe(record("B"));
    handles[2] = subject.Subscribe(record("C"));

    subject.OnNext(1);
    // The second value shows what the action left behind, for example that a disposed B stays away
    // or that a completed subject delivers nothing.
    subject.OnNext(2);

    EXPECT_EQ(log, c.expected);
}

// Each row holds a name, an action and the full expected log. In the nested publish, A receives 1
// and publishes 10, which goes to A, B and C before B and C get their 1. Completing or disposing
// the subject during A1 ends everything: B and C do not even get the value in progress. The row
// name becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, SubjectReentrancyTest,
    ::testing::Values(ReentrancyCase{"AddedDuringDeliveryGetsOnlyLaterValues",
                                     [](Subject<int>& s, std::vector<std::string>& log,
                                        CompositeDisposable& extra, std::vector<Disposable>&) {
                                         // N joins while 1 is being delivered and must not see it;
                                         // with 2 it is called last, behind the three older
                                         // subscribers.
                                         s.Subscribe([&log](int v) {
                                              log.push_back("N" + std::to_string(v));
                                          }).AddTo(extra);
                                     },
                                     {"A1", "B1", "C1", "A2", "B2", "C2", "N2"}},
                      ReentrancyCase{"DisposedBeforeBeingReachedIsSkipped",
                                     [](Subject<int>&, std::vector<std::string>&, CompositeDisposable&,
                                        std::vector<Disposable>& handles) { handles[1].Dispose(); },
                                     {"A1", "C1", "A2", "C2"}},
                      ReentrancyCase{"DisposingItselfKeepsTheOthers",
                                     [](Subject<int>&, std::vector<std::string>&, CompositeDisposable&,
                                        std::vector<Disposable>& handles) { handles[0].Dispose(); },
                                     {"A1", "B1", "C1", "B2", "C2"}},
                      ReentrancyCase{"NestedPublishIsDepthFirst",
                                     [](Subject<int>& s, std::vector<std::string>&, CompositeDisposable&,
                                        std::vector<Disposable>&) { s.OnNext(10); },
                                     {"A1", "A10", "B10", "C10", "B1", "C1", "A2", "B2", "C2"}},
                      ReentrancyCase{"CompletionStopsTheRestOfTheValue",
                                     [](Subject<int>& s, std::vector<std::string>&, CompositeDisposable&,
                                        std::vector<Disposable>&) { s.OnCompleted(); },
                                     {"A1"}},
                      ReentrancyCase{"DisposeReleasesEveryoneAtOnce",
                                     [](Subject<int>& s, std::vector<std::string>&, CompositeDisposable&,
                                        std::vector<Disposable>&) { s.Dispose(); },
                                     {"A1"}}),
    [](const ::testing::TestParamInfo<ReentrancyCase>& info) { return info.param.name; });

TEST(SubjectTest, ThrowingSubscriberIsLoggedAndOthersStillGetEveryValue) {
    // Must exist before the first publish, since it counts the entries that the failing handler
    // causes.
    ScopedLogCapture capture;
    Subject<int> subject;
    std::vector<int> thrower;
    Recorder<int> after;
    subject.Subscribe([&](int value) {
        thrower.push_back(value);
        throw std::runtime_error("handler broke");
    });
    subject.Subscribe(after.Observe());

    subject.OnNext(1);
    subject.OnNext(2);

    EXPECT_EQ(thrower, (std::vector<int>{1, 2})) << "a failing subscriber stays subscribed";
    EXPECT_EQ(after.values, (std::vector<int>{1, 2}));
    // Two values with one throw each give two entries, so a failure is neither swallowed nor
    // reported just once. ASSERT protects the indexing of the messages below.
    ASSERT_EQ(capture.Count(LogLevel::Exception), 2u);
    EXPECT_NE(capture.Messages()[0].details.find("handler broke"), std::string::npos);
    EXPECT_NE(capture.Messages()[0].text.find("Reactive>"), std::string::npos);
}

TEST(SubjectTest, EmptyHandlerIsRefusedWithALogLine) {
    ScopedLogCapture capture;
    Subject<int> subject;
    // An empty std::function throws when called, so it is turned away at subscription: an error is
    // logged and an empty handle comes back. The same goes for the form without a parameter.
    const Disposable handle = subject.Subscribe(std::function<void(const int&)>{});
    const Disposable action = subject.Subscribe(std::function<void()>{});
    EXPECT_FALSE(handle);
    EXPECT_FALSE(action);
    EXPECT_EQ(subject.ObserverCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    // Publishing afterwards must not reach either of the empty handlers.
    subject.OnNext(1);
}

TEST(SubjectTest, AfterCompletionOrDisposeNewSubscribersAreToldAccordingly) {
    Subject<int> completed;
    completed.OnCompleted();
    Recorder<int> late;
    // There is nothing left to subscribe to, so the handle is empty, but the completion handler
    // still runs during the call.
    EXPECT_FALSE(completed.Subscribe(late.Observe()));
    EXPECT_EQ(late.completions, 1) << "completed at once";

    Subject<int> disposed;
    Recorder<int> existing;
    disposed.Subscribe(existing.Observe());
    disposed.Dispose();
    // Both calls on a disposed subject are ignored; neither the earlier subscriber nor the later
    // one hears of a value or a completion.
    disposed.OnNext(1);
    disposed.OnCompleted();
    Recorder<int> afterDispose;
    disposed.Subscribe(afterDispose.Observe());
    EXPECT_TRUE(existing.values.empty());
    EXPECT_EQ(existing.completions, 0) << "Dispose releases without completing";
    EXPECT_EQ(afterDispose.completions, 0);
    EXPECT_TRUE(disposed.IsDisposed());
}

TEST(SubjectTest, SubjectGoneLeavesHandlesAndObservablesHarmless) {
    Disposable handle;
    Observable<int> stream;
    auto captured = std::make_shared<int>(0);
    // Observes the object without owning it, so expired() tells whether the handler's copy of the
    // pointer has been destroyed.
    std::weak_ptr<int> watch = captured;
    {
        Subject<int> subject;
        stream = subject.AsObservable();
        handle = subject.Subscribe([captured](int) {});
        // Leaves the handler as the only owner; otherwise the expiry check after the block would
        // prove nothing.
        captured.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "the subject's end releases its handlers' captures";
    // The handle outlives its subject, and disposing it then must do nothing.
    handle.Dispose();
    Recorder<int> late;
    // Subscribing through an observable whose subject is gone gives an empty handle and, unlike a
    // completed subject, no completion call.
    EXPECT_FALSE(stream.Subscribe(late.Observe()));
    EXPECT_EQ(late.completions, 0);
}

TEST(SubjectTest, DisposingASubscriptionReleasesItsHandlerAtOnceOrAfterTheDelivery) {
    Subject<int> subject;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    Disposable handle = subject.Subscribe([captured](int) {});
    captured.reset();
    handle.Dispose();
    // No delivery is running, so the handler and its captures are gone as soon as Dispose returns.
    EXPECT_TRUE(watch.expired());

    // Inside a delivery the handler runs on, so it is released only once the delivery is over.
    captured = std::make_shared<int>(0);
    watch = captured;
    bool aliveAfterDispose = false;
    // The handler ends its own subscription and then looks at its own capture. It takes handle by
    // reference because the handle is assigned only after the lambda has been built.
    handle = subject.Subscribe([captured, &handle, &watch, &aliveAfterDispose](int) {
        handle.Dispose();
        aliveAfterDispose = !watch.expired();
    });
    captured.reset();
    subject.OnNext(1);
    EXPECT_TRUE(aliveAfterDispose);
    // OnNext has returned, so the postponed release must have happened by now.
    EXPECT_TRUE(watch.expired());
}

// A handler's captures may own something that ends another subscription when it is released.
struct EndsSubscriptionOnRelease {
    Disposable other;
    // Runs when the last shared_ptr to the guard goes away. In the test below that pointer sits in
    // a handler, so this calls Dispose on the subject's subscription while the subject is
    // releasing another one.
    ~EndsSubscriptionOnRelease() { other.Dispose(); }
};

TEST(SubjectTest, ReleasingAHandlerMayEndOtherSubscriptionsOfTheSameSubject) {
    Subject<int> subject;
    std::vector<std::string> log;
    auto record = [&log](const char* who) { return [&log, who](int) { log.push_back(who); }; };

    const Disposable endedOutside = subject.Subscribe(record("endedOutside"));
    auto outsideGuard = std::make_shared<EndsSubscriptionOnRelease>();
    outsideGuard->other = endedOutside;
    const Disposable disposedOutside = subject.Subscribe([outsideGuard](int) {});
    // From here on the handler alone owns the guard, so releasing the handler is what ends
    // endedOutside.
    outsideGuard.reset();

    const Disposable endedInside = subject.Subscribe(record("endedInside"));
    auto insideGuard = std::make_shared<EndsSubscriptionOnRelease>();
    insideGuard->other = endedInside;
    // Declared before it is assigned, since the handler captures it by reference and disposes it
    // during its own call.
    Disposable disposedInside;
    disposedInside = subject.Subscribe([insideGuard, &disposedInside](int) { disposedInside.Dispose(); });
    insideGuard.reset();
    subject.Subscribe(record("kept"));

    EXPECT_EQ(subject.ObserverCount(), 5u);
    disposedOutside.Dispose();  // not delivering: released at once
    // Five become three: disposedOutside itself and endedOutside, which its guard took along.
    EXPECT_EQ(subject.ObserverCount(), 3u);
    subject.OnNext(1);  // disposedInside ends itself; released when the delivery is over
    subject.OnNext(2);

    // During the first value endedInside and kept are logged, while disposedInside ends itself
    // silently. When that delivery is over its handler is released and the guard ends endedInside,
    // so the second value reaches kept alone.
    EXPECT_EQ(log, (std::vector<std::string>{"endedInside", "kept", "kept"}));
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(SubjectTest, SubjectDestroyedByItsOwnHandlerEndsTheDeliverySafely) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> log;
    subject->Subscribe([&](int) {
        log.push_back("first");
        // Destroys the subject while its OnNext is still running; the delivery must stop here
        // without reading the destroyed object, which is why "second" is not logged.
        subject.reset();
    });
    subject->Subscribe([&](int) { log.push_back("second"); });

    subject->OnNext(1);

    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(SubjectTest, UnitSubjectPublishesWithoutArgument) {
    Subject<Unit> subject;
    int calls = 0;
    subject.Subscribe([&] { ++calls; });
    // For a Unit subject the call without an argument counts the same as passing Unit{}.
    subject.OnNext();
    subject.OnNext(Unit{});
    EXPECT_EQ(calls, 2);
}

TEST(SubjectTest, SubscribeAndInvokeCallsOnceAtOnceThenPerValue) {
    Subject<int> subject;
    int plainCalls = 0;
    // A plain subject has no current value to deliver, so the immediate call comes from
    // SubscribeAndInvoke itself.
    subject.SubscribeAndInvoke([&] { ++plainCalls; });
    EXPECT_EQ(plainCalls, 1);
    subject.OnNext(1);
    EXPECT_EQ(plainCalls, 2);

    // A property also delivers its current value at subscription: the first call repeats.
    ReactiveProperty<int> property(3);
    int propertyCalls = 0;
    property.SubscribeAndInvoke([&] { ++propertyCalls; });
    // One call comes from the property delivering 3 at subscription, the other from the explicit
    // invoke; handlers used this way have to tolerate the repetition.
    EXPECT_EQ(propertyCalls, 2);
    property.SetValue(4);
    EXPECT_EQ(propertyCalls, 3);
}

struct ReplayCase {
    const char* name;
    std::size_t bufferSize;
    // What a subscriber arriving after 1, 2 and 3 must receive before any live value.
    std::vector<int> replayed;
    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaySubjectTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplaySubjectTest, ReplaysTheKeptValuesThenLiveOnes) {
    const ReplayCase& c = GetParam();
    ReplaySubject<int> subject(c.bufferSize);
    for (int value : {1, 2, 3}) {
        // Nobody is subscribed yet, so these values can only reach the late subscriber through the
        // buffer.
        subject.OnNext(value);
    }
    Recorder<int> late;
    subject.Subscribe(late.Observe());
    subject.OnNext(4);

    std::vector<int> expected = c.replayed;
    expected.push_back(4);
    EXPECT_EQ(late.values, expected);

    subject.OnCompleted();
    Recorder<int> afterCompletion;
    subject.Subscribe(afterCompletion.Observe());
    EXPECT_EQ(afterCompletion.completions, 1);
    // Completion keeps the buffer. Four values have been published by now, so size 2 replays two,
    // size 0 none, and the unbounded buffer all four.
    EXPECT_EQ(afterCompletion.values.size(), std::min<std::size_t>(c.bufferSize, 4));
}

// A size of 2 keeps the newest values, 2 and 3, and drops 1. A size of 0 replays nothing, and the
// subscriber sees live values only.
INSTANTIATE_TEST_SUITE_P(BufferSizes, ReplaySubjectTest,
                         ::testing::Values(ReplayCase{"All", ReplaySubject<int>::kUnbounded, {1, 2, 3}},
                                           ReplayCase{"LastOnly", 1, {3}}, ReplayCase{"LastTwo", 2, {2, 3}},
                                           ReplayCase{"None", 0, {}}),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

TEST(ReplaySubjectTest, SubscriberAddedDuringADeliveryGetsTheValueOnceThroughItsReplay) {
    ReplaySubject<int> subject(1);
    Recorder<int> late;
    CompositeDisposable subscriptions;
    subject.Subscribe([&](int value) {
        if (value == 1) {
            // The value 1 is already in the buffer at this point, so the newcomer gets it by
            // replay. The delivery in progress must then leave the newcomer out, or it would
            // record 1 twice.
            subject.Subscribe(late.Observe()).AddTo(subscriptions);
        }
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late.values, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tobrins::platform::reactive
