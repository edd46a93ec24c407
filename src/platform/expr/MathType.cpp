/*
 * Builds the table of static functions that formulas reach as Math and hands out one shared
 * instance of it. The helpers cover the cases where plain C++ would overflow, lose a NaN or round
 * halves away from zero; the other entries compare inline or call the standard library or
 * BigInteger. Overloads share a name and are told apart by the parameter types of their lambdas.
 * Arguments that a helper rejects surface as an EvaluationError.
 */
#include "platform/expr/MathType.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/expr/EvaluationError.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::expr {

namespace {

using numeric::BigInteger;

// The least value has no positive counterpart: for int, -2147483648 would need 2147483648, one
// above the maximum. Negating it is undefined in C++, so it is refused first.
template <typename T>
T CheckedAbs(T value) {
    if (value == std::numeric_limits<T>::min()) {
        throw EvaluationError("integer overflow in Math.Abs");
    }
    return value < 0 ? -value : value;
}

// NaN wins, as with the other real operations.
template <typename T>
T RealMin(T left, T right) {
    // Comparisons with NaN are false, so without this test the result would hang on argument
    // order: RealMin(NaN, 1) would give 1, but RealMin(1, NaN) would give NaN.
    if (std::isnan(left) || std::isnan(right)) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    return left < right ? left : right;
}

template <typename T>
T RealMax(T left, T right) {
    if (std::isnan(left) || std::isnan(right)) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    return left > right ? left : right;
}

// Both bounds belong to the range. Crossed bounds fail, since no value could satisfy both. A NaN
// value fails both comparisons and comes back as NaN.
template <typename T>
T Clamp(T value, T min, T max) {
    if (min > max) {
        throw EvaluationError("Math.Clamp: the minimum is above the maximum");
    }
    return value < min ? min : value > max ? max : value;
}

template <typename T>
std::int32_t Sign(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // NaN is neither above nor below zero, so it would otherwise pass for 0.
        if (std::isnan(value)) {
            throw EvaluationError("Math.Sign of NaN");
        }
    }
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

double RoundHalfEven(double value) {
    const double rounded = std::round(value);
    // Halfway cases are halved, rounded and doubled, which lands on the even neighbour: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4. std::round alone would turn 2.5 into
    // 3.
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return rounded;
}

double RoundDigits(double value, std::int32_t digits) {
    if (digits < 0 || digits > 15) {
        throw EvaluationError("Math.Round: decimals must be between 0 and 15, not " + std::to_string(digits));
    }
    // Beyond this every double is whole already, and scaling could overflow.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) {
        return value;
    }
    // The kept decimals move in front of the point, are rounded and move back: 0.125 to 2 digits
    // becomes 12.5, then 12, then 0.12.
    const double power = std::pow(10.0, digits);
    return RoundHalfEven(value * power) / power;
}

ReferencedType Build() {
    ReferencedType math("Math");
    // Each entry is registered as pure, so a call with constant arguments may be computed at
    // compile time. A function added here must therefore depend on its arguments alone.
    math.PureFunction("Abs", [](std::int32_t value) { return CheckedAbs(value); })
        .PureFunction("Abs", [](std::int64_t value) { return CheckedAbs(value); })
        .PureFunction("Abs", [](float value) { return std::fabs(value); })
        .PureFunction("Abs", [](double value) { return std::fabs(value); })
        .PureFunction("Abs", [](const BigInteger& value) { return BigInteger::Abs(value); })
        .PureFunction("Min", [](std::int32_t a, std::int32_t b) { return a < b ? a : b; })
        .PureFunction("Min", [](std::int64_t a, std::int64_t b) { return a < b ? a : b; })
        .PureFunction("Min", [](float a, float b) { return RealMin(a, b); })
        .PureFunction("Min", [](double a, double b) { return RealMin(a, b); })
        .PureFunction("Min", [](const BigInteger& a, const BigInteger& b) { return BigInteger::Min(a, b); })
        .PureFunction("Max", [](std::int32_t a, std::int32_t b) { return a > b ? a : b; })
        .PureFunction("Max", [](std::int64_t a, std::int64_t b) { return a > b ? a : b; })
        .PureFunction("Max", [](float a, float b) { return RealMax(a, b); })
        .PureFunction("Max", [](double a, double b) { return RealMax(a, b); })
        .PureFunction("Max", [](const BigInteger& a, const BigInteger& b) { return BigInteger::Max(a, b); })
        .PureFunction("Clamp", [](std::int32_t v, std::int32_t a, std::int32_t b) { return Clamp(v, a, b); })
        .PureFunction("Clamp", [](std::int64_t v, std::int64_t a, std::int64_t b) { return Clamp(v, a, b); })
        .PureFunction("Clamp", [](float v, float a, float b) { return Clamp(v, a, b); })
        .PureFunction("Clamp", [](double v, double a, double b) { return Clamp(v, a, b); })
        .PureFunction("Sign", [](std::int32_t value) { return Sign(value); })
        .PureFunction("Sign", [](std::int64_t value) { return Sign(value); })
        .PureFunction("Sign", [](float value) { return Sign(value); })
        .PureFunction("Sign", [](double value) { return Sign(value); })
        .PureFunction("Pow", [](double base, double exponent) { return std::pow(base, exponent); })
        .PureFunction("Sqrt", [](double value) { return std::sqrt(value); })
        .PureFunction("Exp", [](double value) { return std::exp(value); })
        .PureFunction("Log", [](double value) { return std::log(value); })
        .PureFunction("Log", [](double value, double base) { return std::log(value) / std::log(base); })
        .PureFunction("Log10", [](double value) { return std::log10(value); })
        .PureFunction("Floor", [](double value) { return std::floor(value); })
        .PureFunction("Ceiling", [](double value) { return std::ceil(value); })
        .PureFunction("Truncate", [](double value) { return std::trunc(value); })
        .PureFunction("Round", [](double value) { return RoundHalfEven(value); })
        .PureFunction("Round", [](double value, std::int32_t digits) { return RoundDigits(value, digits); });
    return math;
}

}  // namespace

const ReferencedType& MathType() {
    // Built on the first call, which C++ makes thread-safe for a local static. The object is never
    // deleted, so the reference stays valid even while other statics are destroyed at exit.
    static const ReferencedType* math = new ReferencedType(Build());
    return *math;
}

}  // namespace tobrins::platform::expr
