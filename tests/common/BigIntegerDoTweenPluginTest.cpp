/*
 * Pins down a tween over whole big integers: a value is the start plus the eased part of the
 * change, with the fraction dropped. The value methods are called directly, while SetFrom gets a
 * tween record and a setter whose writes are collected. SetFrom changes the record in place, so
 * both its ends and the writes are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/BigIntegerDoTweenPlugin.h"

namespace tobrins::common {
namespace {

using platform::numeric::BigInteger;

TEST(BigIntegerDoTweenPluginTest, ValueAtEasedProgressIncludingOvershoot) {
    const auto& plugin = BigIntegerDoTweenPlugin::Instance();
    EXPECT_EQ(&plugin, &BigIntegerDoTweenPlugin::Instance());
    struct Row {
        BigInteger start;
        BigInteger change;
        float eased;
        BigInteger value;
    };
    // Eased progress may leave the range 0 to 1: 1.2 of 50 adds 60. Half of 7 is 3.5 and gives 3,
    // half of 3 is 1.5 and gives 101, so rounding to nearest would break both rows.
    const Row rows[] = {
        {100, 50, 0.0f, 100}, {100, 50, 0.5f, 125}, {100, 50, 1.0f, 150}, {100, 50, 1.2f, 160},
        {100, 50, -0.1f, 95}, {100, -50, 0.5f, 75}, {0, 7, 0.5f, 3},      {100, 3, 0.5f, 101},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(plugin.Evaluate(row.start, row.change, row.eased), row.value)
            << row.start << " + " << row.change << " at " << row.eased;
    }
    BigInteger written;
    plugin.EvaluateAndApply([&](const BigInteger& value) { written = value; }, 1000, 1000, 0.25f);
    EXPECT_EQ(written, 1250);

    EXPECT_EQ(plugin.Change(100, 150), 50);
    EXPECT_EQ(plugin.Change(150, 100), -50);
    EXPECT_EQ(plugin.RelativeEnd(100, 50), 150);
    EXPECT_EQ(plugin.ConvertToStartValue(42), 42);
}

TEST(BigIntegerDoTweenPluginTest, FromSetUpRunsBackToTheCurrentValue) {
    const auto& plugin = BigIntegerDoTweenPlugin::Instance();
    for (const bool relative : {false, true}) {
        BigIntegerTweenValues tween{0, 500, relative};
        std::vector<BigInteger> writes;
        plugin.SetFrom(
            tween, [] { return BigInteger(80); }, [&](const BigInteger& value) { writes.push_back(value); });
        // The getter's 80 becomes the end either way. A relative 500 is an offset from it, 80 +
        // 500 = 580; an absolute 500 is the start itself.
        const BigInteger start = relative ? 580 : 500;
        EXPECT_EQ(tween.endValue, 80) << relative;
        EXPECT_EQ(tween.startValue, start) << relative;
        EXPECT_EQ(writes, std::vector<BigInteger>{start}) << relative;
    }
}

TEST(BigIntegerDoTweenPluginTest, FromSetUpWithAGivenStartWritesOnlyWhenAsked) {
    const auto& plugin = BigIntegerDoTweenPlugin::Instance();
    for (const bool setImmediately : {false, true}) {
        BigIntegerTweenValues tween{0, 500, false};
        std::vector<BigInteger> writes;
        plugin.SetFrom(
            tween, 30, [&](const BigInteger& value) { writes.push_back(value); }, setImmediately);
        EXPECT_EQ(tween.startValue, 30);
        EXPECT_EQ(tween.endValue, 500);
        // The flag decides only about the write; both ends are set in either case.
        EXPECT_EQ(writes.size(), setImmediately ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tobrins::common
