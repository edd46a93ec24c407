/*
 * Pins the short texts that big integers, 32-bit integers and floats get for display, and the
 * conversion of a fraction to a whole percentage. The integer entry points are held to one set of
 * texts, so a change in one of them shows up as a difference from the others. Integers are cut
 * after two decimals, whereas small floats are rounded, and percentages round halves to even.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/BigIntExtensions.h"
#include "common/FloatExtensions.h"
#include "common/IntExtensions.h"
#include "common/IntegersFormatter.h"

namespace tobrins::common {
namespace {

using platform::numeric::BigInteger;

// Amounts here run far past 64 bits, so they are built as powers rather than literals.
BigInteger TenTo(int exponent) {
    return BigInteger::Pow(10, exponent);
}

TEST(IntegersFormatterTest, ShortTextsOfAmounts) {
    struct Row {
        BigInteger amount;
        const char* text;
    };
    // Suffixes start at 100000, and digits past the second decimal are cut, not rounded: 1009999
    // is 1.009999M and reads 1M once trailing zeros go. Negative amounts stay in full. From 10^15
    // on, letter pairs advance every three powers: 10^90 is 25 steps past AA, hence AZ, and 10^93
    // rolls over to BA. The last row is 900 × 10^297 plus 0.87 × 10^297.
    const Row rows[] = {
        {0, "0"},
        {99999, "99999"},
        {100000, "100K"},
        {123456, "123.45K"},
        {987654321, "987.65M"},
        {1000000, "1M"},
        {1005000, "1M"},
        {1050000, "1.05M"},
        {1090000, "1.09M"},
        {1500000, "1.5M"},
        {1900000, "1.9M"},
        {1009999, "1M"},
        {1999999, "1.99M"},
        {-250000, "-250000"},
        {TenTo(12), "1T"},
        {TenTo(15), "1AA"},
        {TenTo(18), "1AB"},
        {TenTo(90), "1AZ"},
        {TenTo(93), "1BA"},
        {TenTo(249), "1DA"},
        {TenTo(297), "1DQ"},
        {TenTo(299), "100DQ"},
        {TenTo(299) * 9 + TenTo(295) * 87, "900.87DQ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BigIntExtensions::ToReadable(row.amount), row.text) << row.amount;
        EXPECT_EQ(IntegersFormatter::ToString(row.amount), row.text) << row.amount;
    }
}

TEST(IntegersFormatterTest, AmountsPastTheLastSuffixKeepItAndShowMoreDigits) {
    struct Row {
        BigInteger amount;
        const char* text;
    };
    // DQ stands for 10^297 and is the last suffix, so larger amounts grow in front of it: 1234567
    // × 10^294 is 1234.567 DQ, cut to 1234.56.
    const Row rows[] = {
        {TenTo(300), "1000DQ"},
        {TenTo(301), "10000DQ"},
        {BigInteger(1234567) * TenTo(294), "1234.56DQ"},
        {BigInteger(123456789) * TenTo(300), "123456789000DQ"},
        {TenTo(300) - 1, "999.99DQ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BigIntExtensions::ToReadable(row.amount), row.text) << row.amount;
    }
}

TEST(IntegersFormatterTest, ThirtyTwoBitEntryGivesTheSameTexts) {
    const std::int32_t values[] = {0,       -5,        99999,   100000,  123456,     1005000,
                                   1050000, 987654321, 1009999, -250000, 2147483647, INT32_MIN};
    for (const std::int32_t value : values) {
        EXPECT_EQ(IntExtensions::ToReadable(value), BigIntExtensions::ToReadable(value)) << value;
    }
    EXPECT_EQ(IntExtensions::ToReadable(2147483647), "2.14B");
    // The smallest 32-bit value has no positive counterpart in its type, so it checks that the
    // sign is handled without overflow.
    EXPECT_EQ(IntExtensions::ToReadable(INT32_MIN), "-2147483648");
}

TEST(FloatExtensionsTest, ReadableTextOfSingleNumbers) {
    struct Row {
        float value;
        const char* text;
    };
    // Below 1000 the text is rounded to two decimals with halves away from zero, so 0.125 gives
    // 0.13 and 999.999 reaches 1000. From 1000 on the fraction is dropped, as 1234.9 shows, and
    // the integer rules apply. A value that rounds to zero loses its minus sign.
    const Row rows[] = {
        {0.0f, "0"},        {3.0f, "3"},       {0.5f, "0.5"},       {0.1f, "0.1"},
        {0.125f, "0.13"},   {1.005f, "1.01"},  {12.345f, "12.35"},  {999.994f, "999.99"},
        {999.999f, "1000"}, {-1.5f, "-1.5"},   {-0.001f, "0"},      {0.05f, "0.05"},
        {1000.0f, "1000"},  {1234.9f, "1234"}, {150000.7f, "150K"}, {1.5e12f, "1.5T"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FloatExtensions::ToReadable(row.value), row.text) << row.value;
    }
    EXPECT_EQ(FloatExtensions::ToReadable(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FloatExtensions::ToReadable(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(FloatExtensionsTest, PercentRoundsHalvesToEven) {
    struct Row {
        float value;
        std::int32_t percent;
    };
    // Eighths are exact in binary, so these are true ties: 12.5 goes down to 12 and 37.5 up to 38.
    const Row rows[] = {
        {0.125f, 12}, {0.375f, 38}, {0.625f, 62},   {0.5f, 50},     {0.333f, 33},
        {0.126f, 13}, {1.0f, 100},  {-0.125f, -12}, {-0.376f, -38}, {0.0f, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FloatExtensions::ToPercent(row.value), row.percent) << row.value;
    }
    // Results outside the 32-bit range stop at its ends, and NaN counts as 0.
    EXPECT_EQ(FloatExtensions::ToPercent(1e10f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(FloatExtensions::ToPercent(-1e10f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(FloatExtensions::ToPercent(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace tobrins::common
