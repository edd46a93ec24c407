/*
 * Pins down what a subscriber of a ReactiveProperty or ReactiveValue receives and when. A property
 * hands over its current value during Subscribe and later its changes, whereas a ReactiveValue
 * stays silent until its first set. The tests subscribe a Recorder or a lambda over local
 * variables, set values and compare what arrived with an exact result. Several handlers set,
 * dispose or destroy the property while it is still delivering, so call order and the lifetime of
 * captures are part of the contract. Subscriptions whose returned handle is discarded keep
 * receiving, so dropping a Disposable does not unsubscribe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReactiveValue.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Recorder;

TEST(ReactivePropertyTest, DeliversCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> property(5);
    Recorder<int> recorder;
    property.Subscribe(recorder.Observe());
    EXPECT_EQ(recorder.values, (std::vector<int>{5}));

    // Setting 5 over 5 is silent, the first 6 is delivered, the second is silent again, and the
    // forced 6 goes out although nothing changed: 5, 6, 6.
    property.SetValue(5);
    property.SetValue(6);
    property.SetValue(6);
    property.SetValueAndForceNotify(6);

    EXPECT_EQ(recorder.values, (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(property.Value(), 6);
}

TEST(ReactivePropertyTest, NestedSetOvertakesTheOlderValue) {
    // A clamps 1 up to 2 from inside its handler; B and C were not reached by 1 yet.
    ReactiveProperty<int> property(0);
    std::vector<std::string> log;
    property.Subscribe([&](int value) {
        log.push_back("A" + std::to_string(value));
        if (value == 1) {
            // The nested set delivers 2 to all three subscribers before it returns; the outer
            // delivery of 1 must then notice that it is outdated and stop before B and C.
            property.SetValue(2);
        }
    });
    property.Subscribe([&](int value) { log.push_back("B" + std::to_string(value)); });
    property.Subscribe([&](int value) { log.push_back("C" + std::to_string(value)); });
    // Drops A0, B0 and C0, which the three subscriptions logged on receiving the current value.
    log.clear();

    property.SetValue(1);

    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "B2", "C2"}))
        << "everyone ends on the current value and nobody sees 1 after 2";
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactivePropertyTest, HandlerArgumentDoesNotChangeWhenTheHandlerSetsAgain) {
    ReactiveProperty<std::string> property("a");
    std::vector<std::string> seenAfterSet;
    property.Subscribe([&](const std::string& value) {
        if (value == "b") {
            property.SetValue("c");
            // Read after the nested set on purpose: a reference to the property's live storage
            // would now show "c" instead of "b".
            seenAfterSet.push_back(value);
        }
    });
    property.SetValue("b");
    EXPECT_EQ(seenAfterSet, (std::vector<std::string>{"b"}));
    EXPECT_EQ(property.Value(), "c");
}

TEST(ReactivePropertyTest, SetDuringTheFirstDeliveryReachesTheNewSubscriber) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    CompositeDisposable subscriptions;
    property
        .Subscribe([&](int value) {
            seen.push_back(value);
            if (value == 1) {
                // Runs while Subscribe has not returned yet, so the subscription must already be
                // registered before its first value goes out, or 7 would be missed.
                property.SetValue(7);
            }
        })
        .AddTo(subscriptions);
    EXPECT_EQ(seen, (std::vector<int>{1, 7}));
}

TEST(ReactivePropertyTest, ReadOnlyViewSharesTheValueAndOutlivesTheProperty) {
    // Optional so that the view can be declared out here, filled inside the block and used after
    // the property has been destroyed.
    std::optional<ReadOnlyReactiveProperty<int>> view;
    Recorder<int> recorder;
    {
        ReactiveProperty<int> property(1);
        view.emplace(property.AsReadOnly());
        view->Subscribe(recorder.Observe());
        property.SetValue(2);
        EXPECT_EQ(view->Value(), 2);

        // Compiles only while a ReactiveProperty can be passed where its read-only form is
        // expected.
        const ReadOnlyReactiveProperty<int>& byReference = property;
        EXPECT_EQ(byReference.Value(), 2);
    }
    EXPECT_EQ(view->Value(), 2) << "the last value stays readable";
    Recorder<int> late;
    view->Subscribe(late.Observe());
    EXPECT_TRUE(late.values.empty()) << "a property that is gone delivers nothing";
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    // The end of a property is not reported as completion.
    EXPECT_EQ(recorder.completions, 0);
}

TEST(ReactivePropertyTest, DisposeReleasesSubscribersAndKeepsTheValue) {
    ReactiveProperty<int> property(1);
    Recorder<int> recorder;
    property.Subscribe(recorder.Observe());
    property.Dispose();
    // Still stores the value after Dispose, but nobody is left to be notified.
    property.SetValue(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1}));
    EXPECT_EQ(property.Value(), 2);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(ReactivePropertyTest, PropertyDestroyedByItsOwnHandlerIsSafe) {
    auto property = std::make_unique<ReactiveProperty<int>>(0);
    int laterCalls = 0;
    property->Subscribe([&](int value) {
        if (value == 1) {
            // Destroys the property while its own SetValue is on the call stack; the delivery must
            // end without touching the object or calling the second handler.
            property.reset();
        }
    });
    property->Subscribe([&](int) { ++laterCalls; });
    // The second subscription has already counted the initial 0, so the count starts afresh here.
    laterCalls = 0;
    property->SetValue(1);
    EXPECT_EQ(property, nullptr);
    EXPECT_EQ(laterCalls, 0);
}

TEST(ReactivePropertyTest, SubscriberMayDisposeThePropertyWhileGettingItsFirstValue) {
    ReactiveProperty<int> property(1);
    std::string seen;
    // The handler owns tag, while property and seen are references, so tag is what breaks if
    // Dispose destroys the handler during its call.
    property.Subscribe([&property, &seen, tag = std::string("a tag long enough to live on the heap")](int) {
        property.Dispose();
        seen = tag;  // the handler is still running: its captures must still be there
    });
    EXPECT_EQ(seen, "a tag long enough to live on the heap");
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(ReactivePropertyTest, ThrowingSubscriberAtSubscriptionIsLogged) {
    ScopedLogCapture capture;
    ReactiveProperty<int> property(1);
    // The throw happens inside Subscribe, so the log capture has to exist beforehand; the
    // exception is logged and a live handle is still returned.
    const Disposable handle = property.Subscribe([](int) { throw std::runtime_error("bad first value"); });
    EXPECT_TRUE(handle) << "the subscription stands";
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
}

// Has no operator==, so a property of this type cannot tell whether a new value differs.
struct NoEquality {
    int value;
};

// Being a template, this yields false when the SetValue call does not compile, instead of breaking
// the build.
template <typename Property, typename T>
concept CanSetValue = requires(Property& property, T value) {
    property.SetValue(value);
};

TEST(ReactivePropertyTest, TypeWithoutEqualityIsAlwaysForced) {
    static_assert(!CanSetValue<ReactiveProperty<NoEquality>, NoEquality>);
    static_assert(CanSetValue<ReactiveProperty<int>, int>);
    ReactiveProperty<NoEquality> property(NoEquality{1});
    int calls = 0;
    property.Subscribe([&](const NoEquality&) { ++calls; });
    property.SetValueAndForceNotify(NoEquality{1});
    // One call at subscription and one for the forced set, although both values hold 1.
    EXPECT_EQ(calls, 2);
}

TEST(ReactiveValueTest, DeliversNothingUntilTheFirstSet) {
    ReactiveValue<int> value;
    Recorder<int> early;
    value.Subscribe(early.Observe());
    EXPECT_FALSE(value.HasValue());
    EXPECT_TRUE(early.values.empty());

    value.SetValue(0);  // the default of int still counts as a first value
    value.SetValue(0);
    Recorder<int> late;
    value.Subscribe(late.Observe());

    EXPECT_EQ(early.values, (std::vector<int>{0}));
    EXPECT_EQ(late.values, (std::vector<int>{0}));
    // Stops the test here if no value is present, because the next line dereferences an optional.
    ASSERT_TRUE(value.Value().has_value());
    EXPECT_EQ(*value.AsReadOnly().Value(), 0);
}

}  // namespace
}  // namespace tobrins::platform::reactive
