/*
 * Records what the reactive list and dictionary publish and compares it, entry by entry, with the
 * expected order. WatchAll joins the streams of a list into one text log, and the first dictionary
 * test builds the same kind of log by hand. The logs pin down three rules: a change is published
 * before the new count, the count is published only when it differs, and a refused call publishes
 * nothing.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace tobrins::platform::reactive {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Recorder;

// One log of every stream of a collection, in the order things were published.
template <typename Collection>
void WatchAll(const Collection& collection, std::vector<std::string>& log) {
    // The handles returned by Subscribe are dropped, yet the subscriptions live on. They hold log
    // by reference, so log must still exist whenever the collection publishes. Values are appended
    // straight to a string, which limits this helper to collections of strings.
    collection.ObserveAdd().Subscribe(
        [&log](const auto& e) { log.push_back("add " + std::to_string(e.index) + ":" + e.value); });
    collection.ObserveRemove().Subscribe(
        [&log](const auto& e) { log.push_back("remove " + std::to_string(e.index) + ":" + e.value); });
    collection.ObserveReplace().Subscribe([&log](const auto& e) {
        log.push_back("replace " + std::to_string(e.index) + ":" + e.oldValue + ">" + e.newValue);
    });
    collection.ObserveReset().Subscribe([&log] { log.push_back("reset"); });
    collection.ObserveCountChanged().Subscribe(
        [&log](std::size_t n) { log.push_back("count " + std::to_string(n)); });
}

TEST(ReactiveCollectionTest, PublishesEachChangeAfterMakingIt) {
    ReactiveCollection<std::string> collection;
    std::vector<std::string> log;
    WatchAll(collection, log);
    std::vector<std::string> seenByHandler;
    // Reads the collection from inside the handler. Finding "b" already at index 1 shows that the
    // item is stored before the event goes out. Each add overwrites the copy, so the one from the
    // last add remains.
    collection.ObserveAdd().Subscribe(
        [&](const CollectionAddEvent<std::string>&) { seenByHandler = collection.Items(); });

    collection.Add("a");
    collection.Add("c");
    collection.Insert(1, "b");
    EXPECT_EQ(seenByHandler, (std::vector<std::string>{"a", "b", "c"}));
    collection.Replace(0, "A");
    // Taking "b" out moves "c" from index 2 to 1, which is why its own removal is logged as
    // "remove 1:c".
    collection.RemoveAt(1);
    EXPECT_TRUE(collection.Remove("c"));
    EXPECT_FALSE(collection.Remove("zzz"));

    // The replacement has no count entry because the size stayed at 3, and the failed Remove left
    // no trace.
    EXPECT_EQ(log,
              (std::vector<std::string>{"add 0:a", "count 1", "add 1:c", "count 2", "add 1:b", "count 3",
                                        "replace 0:a>A", "remove 1:b", "count 2", "remove 1:c", "count 1"}));
    EXPECT_EQ(collection.Items(), (std::vector<std::string>{"A"}));
}

TEST(ReactiveCollectionTest, ClearResetsAndCountsOnlyWhenSomethingWasThere) {
    ReactiveCollection<std::string> collection(std::vector<std::string>{"x", "y"});
    std::vector<std::string> log;
    WatchAll(collection, log);

    collection.Clear();
    // A second Clear finds nothing to remove: it still publishes a reset, but the count stays 0
    // and is not repeated.
    collection.Clear();

    EXPECT_EQ(log, (std::vector<std::string>{"reset", "count 0", "reset"}));
}

TEST(ReactiveCollectionTest, CountChangedCanStartWithTheCurrentCount) {
    ReactiveCollection<int> collection(std::vector<int>{1, 2});
    Recorder<std::size_t> withCurrent;
    Recorder<std::size_t> changesOnly;
    // Passing true hands over the current count, 2, at subscription. Without it the first value is
    // the 3 published by Add, and Replace adds nothing to either.
    collection.ObserveCountChanged(true).Subscribe(withCurrent.Observe());
    collection.ObserveCountChanged().Subscribe(changesOnly.Observe());
    collection.Add(3);
    collection.Replace(0, 9);
    EXPECT_EQ(withCurrent.values, (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(changesOnly.values, (std::vector<std::size_t>{3}));
}

TEST(ReactiveCollectionTest, BadIndexIsLoggedAndChangesNothing) {
    ScopedLogCapture capture;
    ReactiveCollection<std::string> collection(std::vector<std::string>{"only"});
    std::vector<std::string> log;
    WatchAll(collection, log);

    // With one item the valid positions for Insert are 0 and 1, because the end counts as a
    // position. RemoveAt and Replace need an existing item, so for them 1 is already out of range.
    EXPECT_FALSE(collection.Insert(2, "far"));
    EXPECT_FALSE(collection.RemoveAt(1));
    EXPECT_FALSE(collection.Replace(5, "far"));
    EXPECT_TRUE(collection.Insert(1, "end")) << "inserting at Count appends";

    // One error for each refused call; the successful Insert logs none.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"add 1:end", "count 2"}));
}

TEST(ReactiveDictionaryTest, PublishesAddsReplacementsAndRemovals) {
    ReactiveDictionary<std::string, int> dictionary;
    std::vector<std::string> log;
    dictionary.ObserveAdd().Subscribe([&](const DictionaryAddEvent<std::string, int>& e) {
        log.push_back("add " + e.key + "=" + std::to_string(e.value));
    });
    dictionary.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<std::string, int>& e) {
        log.push_back("replace " + e.key + "=" + std::to_string(e.oldValue) + ">" +
                      std::to_string(e.newValue));
    });
    dictionary.ObserveRemove().Subscribe([&](const DictionaryRemoveEvent<std::string, int>& e) {
        log.push_back("remove " + e.key + "=" + std::to_string(e.value));
    });
    dictionary.ObserveReset().Subscribe([&] { log.push_back("reset"); });
    dictionary.ObserveCountChanged(true).Subscribe(
        [&](std::size_t n) { log.push_back("count " + std::to_string(n)); });

    EXPECT_TRUE(dictionary.Add("gems", 1));
    // Add never overwrites: a key already present is refused, and its value stays 1.
    EXPECT_FALSE(dictionary.Add("gems", 2));
    dictionary.Set("coins", 5);
    // Set adds a missing key and replaces the value of a known one. The old value published here
    // is 1, which confirms that the refused Add changed nothing.
    dictionary.Set("gems", 3);
    EXPECT_TRUE(dictionary.Remove("coins"));
    EXPECT_FALSE(dictionary.Remove("coins"));
    // Find returns a pointer, null for a missing key, so this has to hold before the next line
    // dereferences it.
    ASSERT_NE(dictionary.Find("gems"), nullptr);
    EXPECT_EQ(*dictionary.Find("gems"), 3);
    EXPECT_EQ(dictionary.Find("coins"), nullptr);
    dictionary.Clear();

    // The leading "count 0" comes from subscribing with true. The refused Add and the second
    // Remove leave no entry.
    EXPECT_EQ(
        log, (std::vector<std::string>{"count 0", "add gems=1", "count 1", "add coins=5", "count 2",
                                       "replace gems=1>3", "remove coins=5", "count 1", "reset", "count 0"}));
}

TEST(ReactiveDictionaryTest, IteratesInKeyOrder) {
    ReactiveDictionary<std::string, int> dictionary;
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    dictionary.Add("a", 1);
    std::vector<std::string> keys;
    // The keys went in as b, c, a, so the order seen here comes from the keys and not from
    // insertion.
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(dictionary.ContainsKey("c"));
    EXPECT_EQ(dictionary.Count(), 3u);
}

}  // namespace
}  // namespace tobrins::platform::reactive
