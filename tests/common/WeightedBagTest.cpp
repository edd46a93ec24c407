/*
 * Checks a bag that draws items with a chance proportional to their weight. A draw takes a number
 * from the bag's source, scales it by the total weight and walks the entries in order to the one
 * whose span holds it. Most tests call the walk directly or script the source, which makes the
 * results exact; the frequency test uses a seeded generator and allows a margin.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/WeightedBag.h"

namespace tobrins::common {
namespace {

// Hands out the given numbers in turn and counts how many were asked for.
struct ScriptedNumbers {
    std::deque<double> values;
    int draws = 0;

    // The returned function keeps a pointer to this object, so the object must stay in place and
    // outlive the draws. Each call pops one value, so a test has to script at least as many values
    // as it draws.
    WeightedBag<std::string>::UniformSource Source() {
        return [this] {
            ++draws;
            const double value = values.front();
            values.pop_front();
            return value;
        };
    }
};

// The spans are [0, 1) for a, nothing for b and [1, 4) for c, with a total of 4. Tests that only
// look up values need no source.
WeightedBag<std::string> MakeAbc(WeightedBag<std::string>::UniformSource source = {}) {
    WeightedBag<std::string> bag(std::move(source));
    bag.Add("a", 1.0f);
    bag.Add("b", 0.0f);
    bag.Add("c", 3.0f);
    return bag;
}

TEST(WeightedBagTest, WalkGivesEachEntryItsPartOfTheRangeAndBoundariesToTheNext) {
    const auto bag = MakeAbc();
    struct Row {
        double value;
        bool found;
        const char* item;
    };
    const Row rows[] = {
        {0.0, true, "a"},   {0.999, true, "a"}, {1.0, true, "c"},  {2.5, true, "c"},
        {3.999, true, "c"}, {4.0, false, ""},   {-0.5, true, "a"},
    };
    for (const Row& row : rows) {
        // The preset text shows that a miss also writes the output: 4.0 equals the total, so
        // nothing is found and item becomes empty.
        std::string item = "untouched";
        EXPECT_EQ(bag.LookupFromTable(row.value, item), row.found) << row.value;
        EXPECT_EQ(item, row.item) << row.value;
    }
}

TEST(WeightedBagTest, DrawScalesTheNumberByTheTotal) {
    // Times the total of 4 these give 0, 0.9996, 1.0 and 3.9996; 0.25 lands exactly on the border
    // and so goes to c.
    ScriptedNumbers numbers{{0.0, 0.2499, 0.25, 0.9999}};
    auto bag = MakeAbc(numbers.Source());
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) {
        std::string item;
        ASSERT_TRUE(bag.GetFromBag(item));
        drawn.push_back(item);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "a", "c", "c"}));
}

TEST(WeightedBagTest, FrequenciesFollowTheWeightsAndZeroIsNeverDrawn) {
    platform::device::RandomSource random(20240611);
    auto bag = MakeAbc(WeightedBag<std::string>::From(random));
    std::map<std::string, int> counts;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        std::string item;
        ASSERT_TRUE(bag.GetFromBag(item));
        ++counts[item];
    }
    // count() looks without inserting, so 0 means that b came up in none of the draws.
    EXPECT_EQ(counts.count("b"), 0u);
    // A fixed seed makes this exact run repeatable; the window is about six standard deviations.
    EXPECT_NEAR(counts["a"], kDraws / 4, 500);
    EXPECT_NEAR(counts["c"], kDraws * 3 / 4, 500);
}

TEST(WeightedBagTest, NothingToDrawGivesFalseAndDefaultWithoutDrawing) {
    ScriptedNumbers numbers;
    WeightedBag<std::string> empty(numbers.Source());
    WeightedBag<std::string> zeros(numbers.Source());
    zeros.Add("x", 0.0f);
    zeros.Add("y", 0.0f);
    for (auto* bag : {&empty, &zeros}) {
        std::string item = "untouched";
        EXPECT_FALSE(bag->GetFromBag(item));
        EXPECT_EQ(item, "");
    }
    // A total of 0 must be noticed before the source is called; the script is empty, so a call
    // would have nothing to pop.
    EXPECT_EQ(numbers.draws, 0);
}

TEST(WeightedBagTest, SingleFloatRunningSumBelowTheTotalStillDraws) {
    // In single precision 0.1 + 0.3 + 0.01 adds up to just below the total that the draw scales
    // by, so a number near 1 lands past the walk.
    ScriptedNumbers numbers{{1.0 - 1e-9}};
    WeightedBag<std::string> bag(numbers.Source());
    bag.Add("a", 0.1f);
    bag.Add("b", 0.3f);
    bag.Add("c", 0.01f);
    bag.Add("d", 0.0f);

    std::string probe;
    // Guards the premise: if the plain walk found an item here, the draw below would pass without
    // needing its fallback.
    ASSERT_FALSE(bag.LookupFromTable((1.0 - 1e-9) * bag.TotalWeight(), probe)) << "the sliver is gone";

    std::string item;
    EXPECT_TRUE(bag.GetFromBag(item));
    // The draw falls back to c and not to d, which is last in the bag but has weight 0 and must
    // not be given out.
    EXPECT_EQ(item, "c");
}

TEST(WeightedBagTest, BuiltFromADictionaryKeepsItsOrderAndLaterEntriesComeAfter) {
    const std::vector<std::pair<std::string, float>> wrapped{{"z", 1.0f}, {"m", 1.0f}, {"a", 1.0f}};
    WeightedBag<std::string> bag(wrapped);
    bag.Add("late", 1.0f);
    std::vector<std::string> order;
    for (double value : {0.5, 1.5, 2.5, 3.5}) {
        std::string item;
        ASSERT_TRUE(bag.LookupFromTable(value, item));
        order.push_back(item);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"z", "m", "a", "late"}));

    // A std::map iterates by key, so b comes before q although q is written first.
    const std::map<std::string, float> sorted{{"q", 2.0f}, {"b", 2.0f}};
    WeightedBag<std::string> fromMap(sorted);
    std::string first;
    ASSERT_TRUE(fromMap.LookupFromTable(0.0, first));
    EXPECT_EQ(first, "b");
}

TEST(WeightedBagTest, DictionaryOperations) {
    WeightedBag<int> bag;
    bag.Add(7, 2.0f);
    // Add refuses a key that is already there, while Set overwrites or inserts: 5 for item 7 and 1
    // for item 8 make the total of 6 below.
    EXPECT_THROW(bag.Add(7, 1.0f), std::invalid_argument);
    bag.Set(7, 5.0f);
    bag.Set(8, 1.0f);
    EXPECT_EQ(bag.Count(), 2u);
    ASSERT_NE(bag.TryGetWeight(7), nullptr);
    EXPECT_EQ(*bag.TryGetWeight(7), 5.0f);
    EXPECT_EQ(bag.TryGetWeight(9), nullptr);
    EXPECT_EQ(bag.TotalWeight(), 6.0f);
    int item = 0;
    EXPECT_TRUE(bag.GetFromBag(item));
    EXPECT_TRUE(item == 7 || item == 8);

    bag.Clear();
    EXPECT_TRUE(bag.Empty());
    EXPECT_FALSE(bag.GetFromBag(item));
    // The earlier draw left 7 or 8 in item, so 0 shows that a failed draw resets it to the
    // default.
    EXPECT_EQ(item, 0);
}

}  // namespace
}  // namespace tobrins::common
