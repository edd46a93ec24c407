/*
 * Checks arithmetic that mixes BigInteger amounts with float or double factors. A factor becomes a
 * whole numerator over 10000, and the multiplications either cut or round up what is left after
 * the division. The other tests cover interpolation between big values and powers of a fractional
 * base held to a given round. Tables put ordinary rows beside signs, zero and values beyond
 * floating-point range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/BigIntExtensions.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

TEST(BigIntExtensionsTest, FixedPointFactorsCutOrRoundUp) {
    struct Row {
        BigInteger amount;
        float factor;
        BigInteger cut;
        BigInteger bonus;
    };
    // For 1000 and 0.12345 the numerator is 1234 and the quotient 123.4, so the cut gives 123 and
    // the bonus 124. For -7 and 0.5 the quotient is -3.5 and both give -3: cutting goes toward
    // zero, the bonus upward. The 0.29f row needs a numerator of exactly 2900, as 2899 would be
    // cut to 28.
    const Row rows[] = {
        {1000, 0.12345f, 123, 124},
        {7, 0.5f, 3, 4},
        {-7, 0.5f, -3, -3},
        {100, 2.0f, 200, 200},
        {100, 0.0f, 0, 0},
        {100, 0.29f, 29, 29},
        {BigInteger::Pow(10, 30), 1.5f, BigInteger(15) * BigInteger::Pow(10, 29),
         BigInteger(15) * BigInteger::Pow(10, 29)},
        {3, 0.0001f, 0, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BigIntExtensions::MultiplyBy(row.amount, row.factor), row.cut)
            << row.amount << " x " << row.factor;
        EXPECT_EQ(BigIntExtensions::MultiplyBonus(row.amount, row.factor), row.bonus)
            << row.amount << " x " << row.factor;
    }
    EXPECT_EQ(BigIntExtensions::MultiplyBy(1000, 0.12345), 123);
    EXPECT_EQ(BigIntExtensions::MultiplyBonus(1000, 0.12345), 124);
}

TEST(BigIntExtensionsTest, NumeratorKeepsFourDecimalsAndSurvivesHugeFactors) {
    // The fifth decimal is dropped, not rounded. The sign stays in the numerator, while the
    // denominator is 10000 for each factor.
    EXPECT_EQ(BigIntExtensions::AsFractionNumerator(0.12345f), 1234);
    EXPECT_EQ(BigIntExtensions::AsFractionNumerator(-2.5), -25000);
    EXPECT_EQ(BigIntExtensions::AsFractionDenominator(0.3f), 10000);
    EXPECT_EQ(BigIntExtensions::AsFractionDenominator(123.0), 10000);

    // factor * 10000 is infinite in the factor's precision: whole and fraction are scaled apart.
    const float hugeFloat = 1e35f;
    // 1e35f times 10000 passes the largest float, about 3.4e38. The expected value is built from
    // the float itself, because 1e35f is not exactly 10 to the 35th.
    EXPECT_EQ(BigIntExtensions::AsFractionNumerator(hugeFloat),
              BigInteger::FromDouble(static_cast<double>(hugeFloat)) * 10000);
    const double hugeDouble = 1e306;
    EXPECT_EQ(BigIntExtensions::AsFractionNumerator(hugeDouble), BigInteger::FromDouble(hugeDouble) * 10000);
}

TEST(BigIntExtensionsTest, FactorsThatAreNoNumberGiveZeroWithAnError) {
    ScopedLogCapture capture;
    EXPECT_EQ(BigIntExtensions::AsFractionNumerator(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(BigIntExtensions::MultiplyBy(500, std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(BigIntExtensions::MultiplyBonus(500, -std::numeric_limits<float>::infinity()), 0);
    // Three calls must give three errors, so a multiplication may not report the same factor
    // twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST(BigIntExtensionsTest, LerpAndInverseLerp) {
    EXPECT_EQ(BigIntExtensions::Lerp(0, 100, 0.25f), 25);
    EXPECT_EQ(BigIntExtensions::Lerp(100, 0, 0.25f), 75);
    EXPECT_EQ(BigIntExtensions::Lerp(0, 100, 1.0f), 100);
    EXPECT_EQ(BigIntExtensions::Lerp(10, 20, 0.0f), 10);

    struct Row {
        BigInteger a;
        BigInteger b;
        BigInteger value;
        float expected;
    };
    // Far beyond the range of double, so the ratio cannot be had by converting each value to
    // double first.
    const BigInteger huge = BigInteger::Pow(10, 400);
    // Equal ends give 0 where a plain ratio would divide by zero. Values outside the range are
    // clamped, 150 to 1 and -5 to 0. Descending ranges work too: from 100 down to 0, the value 25
    // is three quarters of the way.
    const Row rows[] = {
        {10, 10, 3, 0.0f},   {10, 10, 10, 0.0f},         {0, 100, 150, 1.0f},
        {0, 100, -5, 0.0f},  {0, 100, 25, 0.25f},        {100, 0, 25, 0.75f},
        {0, 100, 100, 1.0f}, {0, huge, huge / 4, 0.25f}, {huge, -huge, 0, 0.5f},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(BigIntExtensions::InverseLerp(row.a, row.b, row.value), row.expected)
            << row.a << " " << row.b << " " << row.value;
    }
}

TEST(BigIntExtensionsTest, FracBigPowHoldsTheBaseToTheRound) {
    // The third argument is the scale at which the base is held: 1.5 at 100 is 150/100, and its
    // square, 2.25, is cut to 2.
    EXPECT_EQ(BigIntExtensions::FracBigPow(1.5, 2, 100), 2);
    EXPECT_EQ(BigIntExtensions::FracBigPow(1.1f, 10, 1000), 2);
    EXPECT_EQ(BigIntExtensions::FracBigPow(2.0, 10, 1), 1024);
    EXPECT_EQ(BigIntExtensions::FracBigPow(1.25, 100, 100), BigInteger::Parse("4909093465"));
    EXPECT_EQ(BigIntExtensions::FracBigPow(0.5, 0, 10), 1);
    // At a round of 1 the base loses its fraction and becomes 1, so the cube is 1 and not 3.
    EXPECT_EQ(BigIntExtensions::FracBigPow(1.5, 3, 1), 1);

    // A round of zero would leave nothing to divide by, and a negative exponent has no
    // whole-number power; both must throw.
    EXPECT_THROW(BigIntExtensions::FracBigPow(1.5, 2, 0), std::invalid_argument);
    EXPECT_THROW(BigIntExtensions::FracBigPow(1.5, -1, 100), std::invalid_argument);
}

}  // namespace
}  // namespace tobrins::common
