/*
 * Covers the small helpers for lists, maps and ranges: random picks, clamped access, extreme
 * elements, counters, logged lookups, joined text and shuffling. Tests of random helpers either
 * install a seeded shared source or pass one in, so their results repeat from run to run. Tests of
 * logging helpers hold a log capture while the call runs and then look for the message and its
 * level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/ArrayExtensions.h"
#include "common/DictionaryExtensions.h"
#include "common/EnumerableExtensions.h"
#include "common/ErrorLogUtils.h"
#include "common/IEnumerableExtensions.h"
#include "common/LinqExtensions.h"
#include "common/ListExtensions.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::device::RandomSource;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Makes the shared random source a seeded one for the test's lifetime.
class SharedRandomScope {
public:
    // Only the address of the member is registered, so this object has to stay where it is while
    // it is in use.
    explicit SharedRandomScope(std::uint32_t seed) : source_(seed) { RandomSource::SetCurrent(&source_); }
    // Runs before the member is destroyed, so the shared pointer never refers to a dead source. It
    // sets null and does not bring back an earlier source, so scopes should not be nested.
    ~SharedRandomScope() { RandomSource::SetCurrent(nullptr); }

private:
    RandomSource source_;
};

TEST(ArrayExtensionsTest, GetRandomReachesEveryElementAndEmptyGivesDefault) {
    SharedRandomScope scope(7);
    const std::vector<int> values{10, 20, 30};
    const std::list<int> linked{10, 20, 30};
    std::map<int, int> seen;
    // Three picks a round make 900 in all. With exactly three distinct values seen and the counts
    // of 10, 20 and 30 adding up to 900, every element was reached and nothing else was returned.
    for (int i = 0; i < 300; ++i) {
        ++seen[ArrayExtensions::GetRandom(values)];
        ++seen[ArrayExtensions::GetRandom(linked)];
        ++seen[ListExtensions::GetRandom(&values)];
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[10] + seen[20] + seen[30], 900);

    const std::vector<std::string> none;
    EXPECT_EQ(ArrayExtensions::GetRandom(none), "");
    EXPECT_EQ(ListExtensions::GetRandom(none), "");
    // The cast selects the overload that takes a pointer; a null list is treated like an empty one
    // and gives the default value.
    EXPECT_EQ(ListExtensions::GetRandom(static_cast<const std::vector<std::string>*>(nullptr)), "");
}

TEST(ArrayExtensionsTest, GetValueClampedMovesTheIndexIntoRange) {
    const std::vector<char> five{'a', 'b', 'c', 'd', 'e'};
    // The last valid index is 4, so 5 and 9 both land on 'e', and -2 lands on 'a'.
    const std::pair<std::int64_t, char> rows[] = {{9, 'e'}, {5, 'e'}, {4, 'e'},
                                                  {2, 'c'}, {0, 'a'}, {-2, 'a'}};
    for (const auto& [index, expected] : rows) {
        EXPECT_EQ(ArrayExtensions::GetValueClamped(five, index), expected) << index;
    }
    // An empty list has no index to clamp to, so this throws, unlike GetRandom, which gives a
    // default.
    EXPECT_THROW(ArrayExtensions::GetValueClamped(std::vector<char>{}, 0), std::out_of_range);
}

TEST(ListExtensionsTest, TryGetFirstFindsTheFirstMatchOrGivesDefault) {
    const std::vector<int> values{1, 4, 6, 8};
    int found = -1;
    EXPECT_TRUE(ListExtensions::TryGetFirst(
        values, [](int v) { return v % 2 == 0; }, found));
    EXPECT_EQ(found, 4);
    EXPECT_FALSE(ListExtensions::TryGetFirst(
        values, [](int v) { return v > 8; }, found));
    // A failed search overwrites the output: the 4 left by the call before becomes 0.
    EXPECT_EQ(found, 0);
}

// The tag tells apart elements whose keys are equal, which shows the one a tie was decided for.
struct Keyed {
    int key;
    char tag;
    bool operator==(const Keyed&) const = default;
};

TEST(LinqExtensionsTest, MaxAndMinKeepTheEarliestOfTiesAndSelectOncePerElement) {
    const std::vector<Keyed> maxes{{3, 'a'}, {7, 'b'}, {7, 'c'}};
    const std::vector<Keyed> mins{{2, 'a'}, {1, 'b'}, {1, 'c'}};
    int calls = 0;
    auto key = [&calls](const Keyed& k) {
        ++calls;
        return k.key;
    };
    EXPECT_EQ(LinqExtensions::MaxBy(maxes, key).tag, 'b');
    // Has to come before the next calls, which raise the same counter. Three elements mean three
    // selector calls, so a key is kept and not computed again for each comparison.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(LinqExtensions::MinBy(mins, key).tag, 'b');
    EXPECT_EQ(LinqExtensions::MaxBy(std::vector<Keyed>{{5, 'x'}}, key).tag, 'x');

    // A reversed comparer turns one into the other; an empty one means the keys' own order.
    EXPECT_EQ(LinqExtensions::MaxBy(mins, key, std::greater<>{}).tag, 'b');
    const std::function<bool(int, int)> missing;
    EXPECT_EQ(LinqExtensions::MaxBy(maxes, key, missing).tag, 'b');
}

TEST(LinqExtensionsTest, EmptySourceOrMissingSelectorFail) {
    const std::vector<Keyed> empty;
    try {
        LinqExtensions::MaxBy(empty, [](const Keyed& k) { return k.key; });
        // Reached only if nothing was thrown; without it a call that returns normally would pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no elements");
    }
    EXPECT_THROW(LinqExtensions::MinBy(empty, [](const Keyed& k) { return k.key; }), std::logic_error);
    const std::function<int(const Keyed&)> noSelector;
    // The source has an element here, so the exception can only come from the empty selector.
    EXPECT_THROW(LinqExtensions::MinBy(std::vector<Keyed>{{1, 'a'}}, noSelector), std::invalid_argument);
}

TEST(DictionaryExtensionsTest, CountersAndCreatedValues) {
    std::map<std::string, int> counts;
    DictionaryExtensions::IncrementSafe(counts, "x");
    EXPECT_EQ(counts["x"], 1);
    DictionaryExtensions::IncrementSafe(counts, "x");
    EXPECT_EQ(counts["x"], 2);

    std::unordered_map<int, long long> sums;
    DictionaryExtensions::AddSafe(sums, 3, 40LL);
    DictionaryExtensions::AddSafe(sums, 3, 2LL);
    EXPECT_EQ(sums[3], 42);

    std::map<int, std::vector<int>> lists;
    // The returned reference is to the stored value, so both pushes end up in the same list under
    // key 1.
    DictionaryExtensions::GetOrCreate(lists, 1).push_back(5);
    DictionaryExtensions::GetOrCreate(lists, 1).push_back(6);
    EXPECT_EQ(lists[1], (std::vector<int>{5, 6}));
    EXPECT_EQ(DictionaryExtensions::GetOrCreate(counts, "new"), 0);
    // Asking for a missing key inserts it with a default value; it does not merely return one.
    EXPECT_TRUE(counts.contains("new"));
}

TEST(DictionaryExtensionsTest, GetValueOrDefaultWithLogNamesTheMissingKeyAndTheOnesThere) {
    ScopedLogCapture capture;
    const std::map<std::string, int> values{{"a", 1}, {"b", 2}};
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefaultWithLog(&values, std::string("b")), 2);
    EXPECT_EQ(capture.Messages().size(), 0u);

    // A missing key gives 0 and one error entry that lists the keys in the map's own order. The
    // successful lookup before it had to leave the log empty.
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefaultWithLog(&values, std::string("z")), 0);
    EXPECT_TRUE(
        capture.Contains("Key \"z\" not found in the dictionary. Available keys: [a, b]", LogLevel::Error));

    EXPECT_EQ(
        DictionaryExtensions::GetValueOrDefaultWithLog(static_cast<const std::map<int, int>*>(nullptr), 4),
        0);
    EXPECT_TRUE(capture.Contains("Dictionary cannot be null. Key \"4\".", LogLevel::Error));
}

TEST(EnumerableTextTest, JoinsWithAndWithoutBrackets) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(IEnumerableExtensions::JoinWithComma(numbers), "[1, 2, 3]");
    EXPECT_EQ(IEnumerableExtensions::JoinWithComma(std::vector<int>{}), "[]");
    EXPECT_EQ(IEnumerableExtensions::JoinWithComma(numbers, [](int v) { return v * 10; }), "[10, 20, 30]");
    EXPECT_EQ(EnumerableExtensions::ToReadable(std::vector<std::string>{"x", "y"}), "x, y");
    EXPECT_EQ(EnumerableExtensions::ToReadable(std::vector<std::string>{}), "");
}

TEST(ShuffleTest, YieldsAPermutationDrawnLazilyAndAFreshOneEachWalk) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    RandomSource random(99);
    const auto shuffled = IEnumerableExtensions::Shuffle(source, random);
    static_assert(std::ranges::input_range<decltype(shuffled)>);

    // Each begin starts a new walk that draws from the same generator, whose state has moved on.
    // Both walks hold the same elements, but the second has another order under this seed.
    std::vector<int> first(shuffled.begin(), shuffled.end());
    std::vector<int> second(shuffled.begin(), shuffled.end());
    for (auto* order : {&first, &second}) {
        std::vector<int> sorted = *order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, source);
    }
    EXPECT_NE(first, second);

    // The walk is the Fisher-Yates of the same generator, one draw per element.
    RandomSource replay(99);
    std::vector<int> expected = source;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The upper bound is exclusive: for the first position j is 0 to 7, for the last it can
        // only be 7. Changing the range or the number of draws would give another order for the
        // same seed.
        const auto j =
            static_cast<std::size_t>(replay.NextInt(static_cast<int>(i), static_cast<int>(expected.size())));
        std::swap(expected[i], expected[j]);
    }
    EXPECT_EQ(first, expected);

    // Taking only the first element draws only once.
    RandomSource counted(5);
    RandomSource reference(5);
    auto it = IEnumerableExtensions::Shuffle(source, counted).begin();
    EXPECT_EQ(*it, source[static_cast<std::size_t>(reference.NextInt(0, 8))]);
    // Both generators started from seed 5 and the reference has drawn once. Equal next numbers
    // prove that the walk also drew once and did not shuffle everything up front.
    EXPECT_EQ(counted.NextUInt32(), reference.NextUInt32());

    const std::vector<int> empty;
    const auto none = IEnumerableExtensions::Shuffle(empty);
    // With no elements the walk starts at its end, so there is nothing to dereference.
    EXPECT_TRUE(none.begin() == none.end());
}

TEST(SmallHelpersTest, SingleItemAndWithLogError) {
    const auto single = IEnumerableExtensions::SingleItemAsEnumerable(std::string("only"));
    EXPECT_EQ(std::vector<std::string>(single.begin(), single.end()), (std::vector<std::string>{"only"}));

    ScopedLogCapture capture;
    EXPECT_EQ(ErrorLogUtils::WithLogError(17, "fallback used"), 17);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("fallback used", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::common
