/*
 * Checks the life cycle that Subscriber gives its derived classes. Initialize passes its own
 * collection to the Subscribe hook, and Dispose calls the Unsubscribe hook and releases whatever
 * the collection holds. A small service with two subscriptions and a hook that can fail makes each
 * step visible.
 */
#include "common/Subscriber.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {
namespace {

using platform::reactive::CompositeDisposable;
using platform::reactive::Subject;
using platform::reactive::Unit;

// A service of the usual kind: two subscriptions in the collection, something of its own to release.
class CountingService : public Subscriber {
public:
    CountingService(Subject<Unit>& first, Subject<int>& second) : first_(first), second_(second) {}

    int firstCount = 0;
    std::vector<int> values;
    int unsubscribes = 0;
    bool failUnsubscribe = false;

protected:
    // Only what is added to this collection is released by Dispose; a subscription kept elsewhere
    // would have to be ended in Unsubscribe.
    void Subscribe(CompositeDisposable& disposable) override {
        disposable.Add(first_.Subscribe([this] { ++firstCount; }));
        disposable.Add(second_.Subscribe([this](int value) { values.push_back(value); }));
    }

    void Unsubscribe() override {
        // Counted before the possible throw, so a failing call is counted too.
        ++unsubscribes;
        if (failUnsubscribe) {
            throw std::runtime_error("unsubscribe failed");
        }
    }

private:
    // The lambdas capture the service and the service refers to the subjects, so the subjects are
    // declared first in the tests and outlive it.
    Subject<Unit>& first_;
    Subject<int>& second_;
};

TEST(SubscriberTest, InitializeSubscribesIntoTheOwnCollectionAndDisposeReleasesIt) {
    Subject<Unit> first;
    Subject<int> second;
    CountingService service(first, second);
    service.Initialize();
    EXPECT_EQ(service.Disposable().Count(), 2u);
    first.OnNext();
    second.OnNext(4);

    service.Dispose();
    EXPECT_EQ(service.unsubscribes, 1);
    EXPECT_EQ(service.Disposable().Count(), 0u);
    EXPECT_FALSE(first.HasObservers());
    EXPECT_FALSE(second.HasObservers());
    // Sent after Dispose; the count stays at 1.
    first.OnNext();
    EXPECT_EQ(service.firstCount, 1);
    EXPECT_EQ(service.values, std::vector<int>{4});
}

// Dispose empties the collection but leaves it usable, so a second Initialize can fill it again. A
// collection left disposed would not keep the new subscriptions alive.
TEST(SubscriberTest, CanBeInitializedAgainAfterDispose) {
    Subject<Unit> first;
    Subject<int> second;
    CountingService service(first, second);
    service.Initialize();
    service.Dispose();
    service.Initialize();
    first.OnNext();
    EXPECT_EQ(service.firstCount, 1);
    EXPECT_FALSE(service.Disposable().IsDisposed());
}

// The subscriptions must be released even when the hook throws, or the subjects would go on
// calling a service its owner has given up. The exception still reaches the caller of Dispose.
TEST(SubscriberTest, FailingUnsubscribeStillReleasesEverySubscriptionThenRethrows) {
    Subject<Unit> first;
    Subject<int> second;
    CountingService service(first, second);
    service.failUnsubscribe = true;
    service.Initialize();
    EXPECT_THROW(service.Dispose(), std::runtime_error);
    EXPECT_FALSE(first.HasObservers());
    EXPECT_FALSE(second.HasObservers());
    EXPECT_EQ(service.Disposable().Count(), 0u);
}

TEST(SubscriberTest, BaseSubscribesNothing) {
    // The base class can be created on its own: both hooks have default versions, so a derived
    // class overrides just what it needs.
    Subscriber subscriber;
    subscriber.Initialize();
    EXPECT_EQ(subscriber.Disposable().Count(), 0u);
    EXPECT_NO_THROW(subscriber.Dispose());
}

}  // namespace
}  // namespace tobrins::common
