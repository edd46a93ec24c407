/*
 * Scales big amounts by fractional factors without turning the amount itself into floating point.
 * A factor first becomes an integer count of ten-thousandths in Numerator; the amount is
 * multiplied by it and then divided by Denominator, with Bonus rounding positive leftovers up.
 * Lerp builds on MultiplyBy, while InverseLerp and FracBigPow use their own scales.
 */
#include "common/BigIntExtensions.h"

#include <cmath>
#include <stdexcept>

#include "common/IntegersFormatter.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

using platform::numeric::BigInteger;

template <typename Real>
BigInteger Numerator(Real factor) {
    // Tested before scaling, so that an infinite product further down can only mean overflow of a
    // finite factor.
    if (!std::isfinite(factor)) {
        platform::log::Logger::Error("BigIntExtensions> factor {} is not a finite number, 0 used", factor);
        return 0;
    }
    const Real scaled = factor * static_cast<Real>(BigIntExtensions::Denominator);
    if (std::isfinite(scaled)) {
        return BigInteger::FromDouble(static_cast<double>(scaled));
    }
    // Reached for huge factors, such as 1e35 in single precision, whose product with 10000 exceeds
    // the type. The whole part is multiplied as a big integer instead.
    const Real whole = std::trunc(factor);
    const Real fraction = (factor - whole) * static_cast<Real>(BigIntExtensions::Denominator);
    return BigInteger::FromDouble(static_cast<double>(whole)) * BigIntExtensions::Denominator +
           BigInteger::FromDouble(static_cast<double>(std::trunc(fraction)));
}

BigInteger Bonus(const BigInteger& amount, const BigInteger& numerator) {
    BigInteger remainder;
    BigInteger quotient = BigInteger::DivRem(amount * numerator, BigIntExtensions::Denominator, remainder);
    // 3 at factor 1.5 gives 45000 / 10000 = 4 with remainder 5000, so the result is 5. A negative
    // product leaves no positive remainder and is not adjusted.
    if (remainder > 0) {
        ++quotient;
    }
    return quotient;
}

}  // namespace

std::string BigIntExtensions::ToReadable(const BigInteger& amount) {
    return IntegersFormatter::ToString(amount);
}

BigInteger BigIntExtensions::AsFractionNumerator(float factor) {
    return Numerator(factor);
}
BigInteger BigIntExtensions::AsFractionNumerator(double factor) {
    return Numerator(factor);
}
BigInteger BigIntExtensions::AsFractionDenominator(float) {
    return Denominator;
}
BigInteger BigIntExtensions::AsFractionDenominator(double) {
    return Denominator;
}

BigInteger BigIntExtensions::MultiplyBy(const BigInteger& amount, float factor) {
    // Multiplying before dividing keeps the fraction: 7 at 0.5 is 35000 / 10000 = 3.
    return amount * Numerator(factor) / Denominator;
}
BigInteger BigIntExtensions::MultiplyBy(const BigInteger& amount, double factor) {
    return amount * Numerator(factor) / Denominator;
}

BigInteger BigIntExtensions::MultiplyBonus(const BigInteger& amount, float factor) {
    return Bonus(amount, Numerator(factor));
}
BigInteger BigIntExtensions::MultiplyBonus(const BigInteger& amount, double factor) {
    return Bonus(amount, Numerator(factor));
}

BigInteger BigIntExtensions::Lerp(const BigInteger& left, const BigInteger& right, float bias) {
    // The step away from left is what gets cut, so results lean toward left: from 10 to 20 at 0.25
    // the step is 2 and the result 12.
    return left - MultiplyBy(left - right, bias);
}

float BigIntExtensions::InverseLerp(const BigInteger& a, const BigInteger& b, const BigInteger& value) {
    BigInteger span = b - a;
    BigInteger offset = value - a;
    if (span.IsZero()) {
        return 0.0f;
    }
    // Flipping both signs keeps the ratio and lets the clamps below assume a positive span: a 100,
    // b 0, value 25 becomes 75 of 100, or 0.75.
    if (span < 0) {
        span = -span;
        offset = -offset;
    }
    if (offset <= 0) {
        return 0.0f;
    }
    if (offset >= span) {
        return 1.0f;
    }
    // 2^32 steps are finer than a float can tell apart in 0..1.
    constexpr double kSteps = 4294967296.0;
    // Here 0 < offset < span, so the quotient stays below 2^32 and a double holds it exactly.
    const BigInteger steps = offset * BigInteger(std::int64_t{1} << 32) / span;
    return static_cast<float>(steps.ToDouble() / kSteps);
}

BigInteger BigIntExtensions::FracBigPow(float expBase, std::int32_t expValue, std::int64_t round) {
    return FracBigPow(static_cast<double>(expBase), expValue, round);
}

BigInteger BigIntExtensions::FracBigPow(double expBase, std::int32_t expValue, std::int64_t round) {
    if (round <= 0) {
        throw std::invalid_argument("FracBigPow: round must be positive");
    }
    if (expValue < 0) {
        throw std::invalid_argument("FracBigPow: expValue must not be negative");
    }
    const double scaled = static_cast<double>(round) * expBase;
    if (!std::isfinite(scaled)) {
        platform::log::Logger::Error("BigIntExtensions> power base {} is not a finite number, 0 used",
                                     expBase);
        return 0;
    }
    const BigInteger base = BigInteger::FromDouble(scaled);
    // Dividing once at the end keeps the fractions of the powers: base 1.5, exponent 2 and round
    // 100 give 22500 / 10000 = 2.
    return BigInteger::Pow(base, expValue) / BigInteger::Pow(BigInteger(round), expValue);
}

}  // namespace tobrins::common
