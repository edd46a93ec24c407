#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/device/RandomSource.h"

namespace tobrins::platform::device {
namespace {

constexpr int kDraws = 20000;

TEST(RandomSourceTest, SameSeedGivesTheSameSequence) {
    RandomSource a(1234);
    RandomSource b(1234);
    RandomSource other(1235);
    std::vector<std::int32_t> first;
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const auto value = a.NextInt(0, 1000);
        first.push_back(value);
        EXPECT_EQ(value, b.NextInt(0, 1000));
        differences += value != other.NextInt(0, 1000) ? 1 : 0;
        EXPECT_EQ(a.NextFloat(-1.0f, 1.0f), b.NextFloat(-1.0f, 1.0f));
        EXPECT_EQ(a.NextBool(0.5), b.NextBool(0.5));
    }
    EXPECT_GT(differences, 150);

    a.SetSeed(1234);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.NextInt(0, 1000), first[static_cast<std::size_t>(i)]);
        a.NextFloat(-1.0f, 1.0f);
        a.NextBool(0.5);
    }
}

// Pins the arithmetic to the generator's standard-fixed output for the seed 5489
// (3499211612, 581869302, 3890346734, 3586334585, 545404204, 4161255391), so a change of the
// mapping, which would change every seeded sequence on every machine, is caught.
TEST(RandomSourceTest, MappingOfRawOutputIsFixed) {
    RandomSource source(5489);
    std::vector<std::int32_t> digits;
    for (int i = 0; i < 6; ++i) {
        digits.push_back(source.NextInt(0, 10));
    }
    EXPECT_EQ(digits, (std::vector<std::int32_t>{2, 2, 4, 5, 4, 1}));

    // With a span of 3e9 the outputs at or above 3e9 are redrawn.
    source.SetSeed(5489);
    EXPECT_EQ(source.NextInt(-1500000000, 1500000000), -1500000000 + 581869302);
    EXPECT_EQ(source.NextInt(-1500000000, 1500000000), -1500000000 + 545404204);

    source.SetSeed(5489);
    EXPECT_EQ(source.NextFloat01(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
    EXPECT_EQ(source.NextUInt32(), 581869302u);
}

TEST(RandomSourceTest, IntegersStayInTheirHalfOpenRange) {
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    const std::vector<Case> cases = {
        {0, 10},
        {-5, 5},
        {5, 6},
        {-3, -1},
        {0, 2},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int32_t>::max() - 3, std::numeric_limits<std::int32_t>::max()},
        {0, 2147483646},
    };
    RandomSource source(99);
    for (const auto& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < kDraws; ++i) {
            const auto value = source.NextInt(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            seen.insert(value);
        }
        const auto span = static_cast<std::int64_t>(c.max) - c.min;
        if (span <= 20) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomSourceTest, EmptyOrReversedIntegerRangeGivesMin) {
    RandomSource source(7);
    for (const auto& [min, max] : {std::pair{7, 7}, std::pair{9, 3}, std::pair{-1, -2}}) {
        EXPECT_EQ(source.NextInt(min, max), min);
    }
}

TEST(RandomSourceTest, FloatsStayInTheirClosedRange) {
    struct Case {
        float min;
        float max;
    };
    const std::vector<Case> cases = {{0.0f, 1.0f},  {-2.5f, 2.5f}, {3.0f, 3.0f},
                                     {5.0f, -5.0f}, {0.0f, 0.45f}, {-1e30f, 1e30f}};
    RandomSource source(3);
    for (const auto& c : cases) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        float smallest = high;
        float largest = low;
        for (int i = 0; i < kDraws; ++i) {
            const float value = source.NextFloat(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Spread over the range, not stuck at one end.
        EXPECT_LE(smallest, low + (high - low) * 0.01f);
        EXPECT_GE(largest, high - (high - low) * 0.01f);
    }
}

TEST(RandomSourceTest, UnitFloatNeverReachesOne) {
    RandomSource source(11);
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = source.NextFloat01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        sum += value;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

TEST(RandomSourceTest, BoolFollowsItsProbability) {
    struct Case {
        double probability;
        double expectedShare;
        double tolerance;
    };
    const std::vector<Case> cases = {{0.0, 0.0, 0.0},
                                     {-1.0, 0.0, 0.0},
                                     {1.0, 1.0, 0.0},
                                     {2.0, 1.0, 0.0},
                                     {0.25, 0.25, 0.02},
                                     {0.5, 0.5, 0.02},
                                     {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0}};
    RandomSource source(21);
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) {
            hits += source.NextBool(c.probability) ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.expectedShare, c.tolerance) << c.probability;
    }
}

TEST(RandomSourceTest, CurrentCanBeSwappedForASeededSource) {
    RandomSource seeded(42);
    RandomSource::SetCurrent(&seeded);
    const auto drawn = RandomSource::Current().NextUInt32();
    RandomSource::SetCurrent(nullptr);
    EXPECT_EQ(drawn, RandomSource(42).NextUInt32());
    EXPECT_NE(&RandomSource::Current(), &seeded);
}

}  // namespace
}  // namespace tobrins::platform::device
