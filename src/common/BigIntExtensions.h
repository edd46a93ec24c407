#pragma once

#include <cstdint>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::common {

// Amount texts and the scaling of amounts by fractional factors. A factor is applied in fixed
// point with four decimals: amount * trunc(factor * 10000) / 10000. A single-precision factor is
// scaled in single precision, a double one in double precision.
struct BigIntExtensions {
    using BigInteger = platform::numeric::BigInteger;

    static constexpr std::int32_t Denominator = 10000;

    // See IntegersFormatter.
    static std::string ToReadable(const BigInteger& amount);

    // trunc(factor * 10000); a product too large for the floating type is built from the whole
    // and the fractional part apart. A factor that is not a number or infinite has no amount:
    // it is logged as an error and gives 0.
    static BigInteger AsFractionNumerator(float factor);
    static BigInteger AsFractionNumerator(double factor);
    static BigInteger AsFractionDenominator(float factor);
    static BigInteger AsFractionDenominator(double factor);

    // amount * factor, cut toward zero.
    static BigInteger MultiplyBy(const BigInteger& amount, float factor);
    static BigInteger MultiplyBy(const BigInteger& amount, double factor);
    // amount * factor, one more when anything positive was cut (a bonus is never lost to
    // rounding); negative products stay cut toward zero.
    static BigInteger MultiplyBonus(const BigInteger& amount, float factor);
    static BigInteger MultiplyBonus(const BigInteger& amount, double factor);

    // left at bias 0, right at bias 1.
    static BigInteger Lerp(const BigInteger& left, const BigInteger& right, float bias);
    // Where value lies from a to b, clamped to 0..1; 0 when a equals b. Exact for amounts of any
    // size (they are never converted to floating point as a whole).
    static float InverseLerp(const BigInteger& a, const BigInteger& b, const BigInteger& value);

    // trunc(round * expBase)^expValue / round^expValue, cut toward zero: a fractional power with
    // the base held to 1/round. round must be positive and expValue not negative, else
    // std::invalid_argument.
    static BigInteger FracBigPow(float expBase, std::int32_t expValue, std::int64_t round);
    static BigInteger FracBigPow(double expBase, std::int32_t expValue, std::int64_t round);
};

}  // namespace tobrins::common
