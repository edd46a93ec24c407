/*
 * Exercises a value holder that remembers the value it had before the last assignment and tells
 * listeners about assignments. An assignment stores the old value, then calls the change
 * callbacks, then publishes on the stream; setting the previous value directly is silent. That
 * silence is what lets a saved record be read back without a second announcement. The remaining
 * tests cover moving the holder, detaching callbacks, handles that outlive it, and attaching from
 * several threads.
 */
#include "common/Parameter.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::common {
namespace {

using platform::reactive::Disposable;

// Records Change calls and stream notifications in one journal to check their order.
struct Announcements {
    std::vector<std::string> journal;
    Disposable change;
    Disposable stream;

    template <typename T>
    void Watch(Parameter<T>& parameter) {
        // Both callbacks capture this, so the object must stay at one address and outlive the
        // announcements it listens to. The callback is attached ahead of the stream, yet the order
        // in the journal comes from the parameter.
        change = parameter.AddChange([this] { journal.push_back("change"); });
        stream = parameter.ChangeStream().Subscribe([this] { journal.push_back("stream"); });
    }
};

TEST(ParameterTest, ConstructionAnnouncesNothing) {
    Parameter<int> parameter(5);
    Announcements seen;
    seen.Watch(parameter);
    EXPECT_EQ(parameter.Value(), 5);
    // The constructor argument is not treated as an assignment: the previous value is the type's
    // default, not 5.
    EXPECT_EQ(parameter.PreviousValue(), 0);
    EXPECT_TRUE(seen.journal.empty());

    Parameter<std::string> text;
    EXPECT_EQ(text.Value(), "");
    EXPECT_EQ(text.PreviousValue(), "");
}

TEST(ParameterTest, EveryAssignmentRecordsThePreviousValueThenCallsChangeThenPublishes) {
    Parameter<int> parameter(5);
    Announcements seen;
    seen.Watch(parameter);

    parameter.SetValue(7);
    parameter.SetValue(3);
    // Only one step of history is kept: after 5, 7 and 3 the previous value is 7 and the 5 is
    // gone.
    EXPECT_EQ(parameter.PreviousValue(), 7);
    EXPECT_EQ(parameter.Value(), 3);
    EXPECT_EQ(seen.journal, (std::vector<std::string>{"change", "stream", "change", "stream"}));

    // Assigning the current value again is announced too.
    seen.journal.clear();
    parameter.SetValue(3);
    // The previous value becomes 3 as well, because equal values are not filtered out.
    EXPECT_EQ(parameter.PreviousValue(), 3);
    EXPECT_EQ(parameter.Value(), 3);
    EXPECT_EQ(seen.journal, (std::vector<std::string>{"change", "stream"}));
}

TEST(ParameterTest, HandlersSeeTheAssignedState) {
    Parameter<int> parameter(1);
    std::vector<std::pair<int, int>> seen;
    auto change =
        parameter.AddChange([&] { seen.emplace_back(parameter.PreviousValue(), parameter.Value()); });
    auto stream = parameter.ChangeStream().Subscribe(
        [&] { seen.emplace_back(parameter.PreviousValue(), parameter.Value()); });
    parameter.SetValue(4);
    // Both listeners read the pair 1 and 4, so the two values are in place before the first of
    // them is called.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 4}, {1, 4}}));
}

TEST(ParameterTest, RestoringThePreviousValueAnnouncesNothing) {
    // The order a saved record is read back in: Value first, then the stored previous value.
    Parameter<int> parameter;
    parameter.SetValue(10);
    // Watching begins after the first assignment, so the journal would hold just what
    // SetPreviousValue announces.
    Announcements seen;
    seen.Watch(parameter);
    parameter.SetPreviousValue(4);
    EXPECT_EQ(parameter.Value(), 10);
    EXPECT_EQ(parameter.PreviousValue(), 4);
    EXPECT_TRUE(seen.journal.empty());
    EXPECT_EQ(parameter.ToString(), "4 -> 10");
}

TEST(ParameterTest, BigAmountsKeepTheirPreviousValue) {
    using platform::numeric::BigInteger;
    Parameter<BigInteger> amount;
    EXPECT_EQ(amount.Value(), 0);
    EXPECT_EQ(amount.PreviousValue(), 0);
    const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
    amount.SetValue(huge);
    // The new value is computed from the current one, and the old amount must survive in full,
    // beyond the precision of any built-in integer.
    amount.SetValue(amount.Value() - 1);
    EXPECT_EQ(amount.PreviousValue(), huge);
    EXPECT_EQ(amount.ToString(), "123456789012345678901234567890 -> 123456789012345678901234567889");
}

TEST(ParameterTest, SavedRecordHoldsValueBeforePreviousValueAndReadsBackBoth) {
    using platform::numeric::BigInteger;
    Parameter<BigInteger> saved(BigInteger::Parse("98765432109876543210"));
    saved.SetValue(BigInteger::Parse("98765432109876543211"));
    // Amounts are written as bare JSON numbers with all their digits. Value comes first on
    // purpose: assigning it overwrites the previous value, so the stored one has to be applied
    // afterwards.
    EXPECT_EQ(platform::json::ToJson(saved),
              R"({"value":98765432109876543211,"prevValue":98765432109876543210})");

    Parameter<BigInteger> loaded;
    int announced = 0;
    auto stream = loaded.ChangeStream().Subscribe([&announced] { ++announced; });
    // Assigning 10 records 0 as the previous value and announces once; prevValue then silently
    // replaces that 0 with 4. In the opposite order the 4 would be lost.
    platform::json::PopulateObject(std::string_view(R"({"value": 10, "prevValue": 4})"), loaded);
    EXPECT_EQ(loaded.Value(), 10);
    EXPECT_EQ(loaded.PreviousValue(), 4);
    EXPECT_EQ(announced, 1);  // the assignment of the value, as any other

    // A record without its previous value keeps the one the assignment recorded.
    Parameter<BigInteger> older(3);
    platform::json::PopulateObject(std::string_view(R"({"value": 8})"), older);
    EXPECT_EQ(older.Value(), 8);
    // The assignment of 8 recorded the constructed 3, and nothing in the record replaces it.
    EXPECT_EQ(older.PreviousValue(), 3);
}

TEST(ParameterTest, MovingHandsOverValueCallbacksAndSubscribers) {
    Parameter<int> original(2);
    original.SetValue(5);
    Announcements seen;
    seen.Watch(original);

    Parameter<int> moved(std::move(original));
    EXPECT_EQ(moved.Value(), 5);
    EXPECT_EQ(moved.PreviousValue(), 2);
    // The watchers were attached to the original, so this entry in the journal proves that they
    // moved along with the value.
    moved.SetValue(6);
    EXPECT_EQ(seen.journal, (std::vector<std::string>{"change", "stream"}));

    // The moved-from parameter is usable and announces to nobody who watched the original.
    seen.journal.clear();
    original.SetValue(1);
    EXPECT_TRUE(seen.journal.empty());
}

TEST(ParameterTest, ChangeCallbacksAttachAndDetach) {
    Parameter<int> parameter;
    int calls = 0;
    const auto callback = [&calls] { ++calls; };
    Disposable first = parameter.AddChange(callback);
    // The same callable attached twice counts as two attachments, each with its own handle.
    Disposable second = parameter.AddChange(callback);
    EXPECT_FALSE(parameter.AddChange({}));  // attaching nothing gives nothing to detach

    parameter.SetValue(1);
    EXPECT_EQ(calls, 2);

    first.Dispose();
    first.Dispose();  // detaching again takes nothing more
    parameter.SetValue(2);
    EXPECT_EQ(calls, 3);

    second.Dispose();
    parameter.SetValue(3);
    // The count stays at 3: two calls for the first assignment, one for the second and none for
    // the third.
    EXPECT_EQ(calls, 3);
}

TEST(ParameterTest, ChangeHandleOutlivingTheParameterIsHarmless) {
    Disposable handle;
    {
        Parameter<int> parameter;
        handle = parameter.AddChange([] {});
    }
    // The parameter is already destroyed here, so the handle must not reach into it when disposed.
    handle.Dispose();
}

TEST(ParameterTest, ConcurrentAttachAndDetachLoseNoCallback) {
    Parameter<int> parameter;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Atomic because the callbacks share it, although they run only in the final assignment, after
    // the threads have ended.
    std::atomic<int> calls{0};
    // Sized before the threads start, and thread t touches just its own inner vector, so the
    // handles need no lock. The one thing the threads contend for is the parameter's callback
    // list.
    std::vector<std::vector<Disposable>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                kept[t].push_back(parameter.AddChange([&calls] { ++calls; }));
                // Every other callback is detached again, racing the attaches of the other threads.
                if (i % 2 == 1) {
                    kept[t].back().Dispose();
                }
            }
        });
    }
    // The joins must come before SetValue, or callbacks still being attached would make the count
    // vary.
    for (auto& thread : threads) {
        thread.join();
    }
    parameter.SetValue(1);
    // Odd values of i were detached, leaving 100 callbacks per thread and 400 calls in total.
    EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

}  // namespace
}  // namespace tobrins::common
