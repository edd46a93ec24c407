/*
 * Checks when cleanup actions run and how often, for single handles, for a collection of handles
 * and for a holder of one handle. Actions count their runs or append a number to a list, so a
 * missing, repeated or misplaced disposal shows up as a wrong total or order. Copies of a handle
 * share one disposed state. The collection and the holder dispose their contents when they are
 * destroyed, and after Dispose they dispose whatever is handed to them at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/SerialDisposable.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;

// Counts each call without any guard of its own, so a second Dispose reaching it would show. The
// counter is held by reference and must outlive the object.
class CountingDisposable final : public IDisposable {
public:
    explicit CountingDisposable(int& count) : count_(count) {}
    void Dispose() override { ++count_; }

private:
    int& count_;
};

TEST(DisposableTest, DisposesOnceAcrossCopiesAndRepeats) {
    int actionRuns = 0;
    const Disposable action = Disposable::Create([&] { ++actionRuns; });
    // The copy refers to the same action, so disposing either one uses it up for both, and the two
    // compare equal.
    const Disposable copy = action;
    copy.Dispose();
    action.Dispose();
    copy.Dispose();
    EXPECT_EQ(actionRuns, 1);
    EXPECT_TRUE(copy == action);

    // A foreign IDisposable need not tolerate repeats: the handle makes sure it is asked once.
    int foreignRuns = 0;
    const Disposable foreign(std::make_shared<CountingDisposable>(foreignRuns));
    foreign.Dispose();
    foreign.Dispose();
    EXPECT_EQ(foreignRuns, 1);

    // Empty handles are harmless.
    EXPECT_FALSE(Disposable{});
    // A null action gives an empty handle, not one that would fail when disposed.
    EXPECT_FALSE(Disposable::Create(nullptr));
    Disposable{}.Dispose();
}

TEST(DisposableTest, ActionDisposingItsOwnHandleRunsOnce) {
    int runs = 0;
    auto self = std::make_shared<Disposable>();
    *self = Disposable::Create([&runs, self] {
        ++runs;
        // The handle must already count as disposed when its action runs, otherwise this call
        // would start the action again and recurse without end.
        self->Dispose();
    });
    self->Dispose();
    EXPECT_EQ(runs, 1);
    *self = {};  // breaks the cycle of the test's own making
}

TEST(CompositeDisposableTest, RemoveDisposesOnlyWhatItHolds) {
    int a = 0;
    int b = 0;
    CompositeDisposable composite;
    const Disposable first = Disposable::Create([&] { ++a; });
    const Disposable second = Disposable::Create([&] { ++b; });
    composite.Add(first);
    composite.Add(second);
    // An empty handle is not stored, so the count stays at 2.
    composite.Add(Disposable{});
    EXPECT_EQ(composite.Count(), 2u);

    // Remove takes the handle out and disposes it. The second call returns false because it is no
    // longer held, and a is not raised again.
    EXPECT_TRUE(composite.Remove(first));
    EXPECT_FALSE(composite.Remove(first));
    // Handles are matched by identity: a newly created one is never found, whatever its action
    // does.
    EXPECT_FALSE(composite.Remove(Disposable::Create([] {})));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(composite.Count(), 1u);
    EXPECT_TRUE(composite.Contains(second));
    EXPECT_FALSE(composite.Contains(first));
}

TEST(CompositeDisposableTest, ClearKeepsItUsableAndDisposeDisposesLaterAdditions) {
    int disposed = 0;
    // Each call makes a separate handle, and they share one counter.
    auto counted = [&] { return Disposable::Create([&] { ++disposed; }); };

    CompositeDisposable composite;
    composite.Add(counted());
    composite.Add(counted());
    composite.Clear();
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(composite.Count(), 0u);
    EXPECT_FALSE(composite.IsDisposed());

    composite.Add(counted());
    EXPECT_EQ(disposed, 2) << "after Clear an addition is kept";
    EXPECT_EQ(composite.Count(), 1u);

    composite.Dispose();
    EXPECT_EQ(disposed, 3);
    composite.Add(counted());
    EXPECT_EQ(disposed, 4) << "after Dispose an addition is disposed at once";
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, DestructionDisposesWhatItHolds) {
    int disposed = 0;
    {
        CompositeDisposable composite;
        // The temporary handle is gone after this line, but its action has not run: dropping a
        // handle does not dispose it. The composite does that at the end of the scope.
        Disposable::Create([&] { ++disposed; }).AddTo(composite);
    }
    EXPECT_EQ(disposed, 1);
}

TEST(CompositeDisposableTest, ItemMayChangeTheCollectionWhileBeingDisposed) {
    std::vector<int> order;
    CompositeDisposable composite;
    const Disposable removedByFirst = Disposable::Create([&] { order.push_back(2); });
    composite.Add(Disposable::Create([&] {
        order.push_back(1);
        // Taken out already: not found, and disposed by the running Clear anyway.
        EXPECT_FALSE(composite.Remove(removedByFirst));
        // Clear has emptied the collection before it runs the items, so this addition lands in the
        // fresh contents and the running Clear does not dispose it. It waits for the Dispose
        // below.
        composite.Add(Disposable::Create([&] { order.push_back(9); }));
    }));
    composite.Add(removedByFirst);

    composite.Clear();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(composite.Count(), 1u) << "an addition made during Clear belongs to the cleared collection";

    composite.Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));
}

TEST(CompositeDisposableTest, ThrowingItemIsLoggedAndTheRestAreDisposed) {
    ScopedLogCapture capture;
    int disposed = 0;
    CompositeDisposable composite;
    // Added first, so the second item is reached only if the exception is caught inside Clear.
    composite.Add(Disposable::Create([] { throw std::runtime_error("unsubscribe failed"); }));
    composite.Add(Disposable::Create([&] { ++disposed; }));

    composite.Clear();

    EXPECT_EQ(disposed, 1);
    ASSERT_EQ(capture.Count(LogLevel::Exception), 1u);
    EXPECT_NE(capture.Messages()[0].details.find("unsubscribe failed"), std::string::npos);
}

TEST(SerialDisposableTest, ReplacingDisposesThePreviousOne) {
    std::vector<int> disposed;
    // n is captured by value because the parameter is gone by the time the action runs.
    auto numbered = [&](int n) { return Disposable::Create([&disposed, n] { disposed.push_back(n); }); };
    {
        SerialDisposable serial;
        serial.Set(numbered(1));
        serial.Set(numbered(2));
        EXPECT_EQ(disposed, (std::vector<int>{1}));

        const Disposable same = numbered(3);
        serial.Set(same);
        // Disposing the old handle without comparing would kill the very one being set, and 3
        // would appear in the list too early.
        serial.Set(same);
        EXPECT_EQ(disposed, (std::vector<int>{1, 2})) << "setting the held one again keeps it";

        serial.Set(numbered(4));
        serial.Dispose();
        EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3, 4}));
        serial.Set(numbered(5));
        EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3, 4, 5}))
            << "after Dispose a new one is disposed at once";
    }
    {
        SerialDisposable serial;
        serial.Set(numbered(6));
    }
    EXPECT_EQ(disposed.back(), 6) << "destroying the holder disposes what it holds";
}

// Stands for an object that owns a collection. AddTo accepts it through its Disposables()
// accessor, so callers need not reach for the collection themselves.
struct Owner {
    CompositeDisposable disposables;
    CompositeDisposable& Disposables() { return disposables; }
};

TEST(DisposableTest, AddToAnOwnerUsesItsCollection) {
    int disposed = 0;
    Owner owner;
    // AddTo returns the handle, so it can be created, stored and kept in one expression.
    const Disposable handle = Disposable::Create([&] { ++disposed; }).AddTo(owner);
    EXPECT_TRUE(owner.disposables.Contains(handle));
    owner.disposables.Clear();
    EXPECT_EQ(disposed, 1);
}

}  // namespace
}  // namespace tobrins::platform::reactive
