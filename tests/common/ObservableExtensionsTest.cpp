/*
 * Checks the helpers that subscribe a callback without parameters to a stream, dropping the
 * published value. A subscription is ended either through the returned handle or through a
 * collection that holds it, and the invoking variant also calls back once at subscription time. An
 * empty callback must be refused before the source or the collection is touched.
 */
#include "common/ObservableExtensions.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::common {
namespace {

using platform::reactive::CompositeDisposable;
using platform::reactive::Disposable;
using platform::reactive::Subject;

TEST(ObservableExtensionsTest, SubscribeIgnoresTheValue) {
    Subject<std::string> source;
    int calls = 0;
    Disposable handle = ObservableExtensions::Subscribe(source, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    source.OnNext("a");
    source.OnNext("b");
    EXPECT_EQ(calls, 2);
    handle.Dispose();
    source.OnNext("c");
    EXPECT_EQ(calls, 2);
}

TEST(ObservableExtensionsTest, SubscribeAndInvokeCallsOnceBeforeAnyValue) {
    Subject<int> source;
    int calls = 0;
    // The first call happens inside this statement, before the source has published anything.
    Disposable handle = ObservableExtensions::SubscribeAndInvoke(source, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    source.OnNext(1);
    EXPECT_EQ(calls, 2);
    handle.Dispose();
}

TEST(ObservableExtensionsTest, CollectionOverloadsKeepTheSubscription) {
    Subject<int> source;
    CompositeDisposable collection;
    int plain = 0;
    int invoked = 0;
    ObservableExtensions::Subscribe(
        source, [&plain] { ++plain; }, collection);
    ObservableExtensions::SubscribeAndInvoke(
        source, [&invoked] { ++invoked; }, collection);
    // Both subscriptions must be owned by the collection, since no handle is kept here and Clear
    // is what ends them.
    EXPECT_EQ(collection.Count(), 2u);
    source.OnNext(1);
    collection.Clear();
    source.OnNext(2);
    EXPECT_EQ(plain, 1);
    // One call came from subscribing and one from the value 1; the value 2 arrives after Clear and
    // reaches nobody.
    EXPECT_EQ(invoked, 2);
}

TEST(ObservableExtensionsTest, MissingCallbackFailsBeforeAnythingHappens) {
    Subject<int> source;
    CompositeDisposable collection;
    // The four overloads are wrapped as functions so that one loop can hold them to the same
    // error.
    const std::vector<std::function<void()>> calls = {
        [&] { ObservableExtensions::Subscribe(source, {}); },
        [&] { ObservableExtensions::Subscribe(source, {}, collection); },
        [&] { ObservableExtensions::SubscribeAndInvoke(source, {}); },
        [&] { ObservableExtensions::SubscribeAndInvoke(source, {}, collection); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            // Reached when the call returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("onNext"), std::string::npos);
        }
    }
    // Checked after the four failures, so a subscription left behind by any of them would show
    // here.
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(collection.Count(), 0u);
}

}  // namespace
}  // namespace tobrins::common
