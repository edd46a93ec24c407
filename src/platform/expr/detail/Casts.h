/*
 * Converts a value from one carrier type to another while a formula runs. ConvertValue picks its
 * branch at compile time from the two types, so one instantiation holds just the code for its own
 * pair. Where a branch has a range to keep, it tests the value before the cast and leaves through
 * ThrowOutOfRange, which raises an EvaluationError naming the value and the target type.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "platform/expr/EvaluationError.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::expr::detail {

// Value conversions between the number types. Widenings never fail; a conversion to an
// integer type fails on a value out of its range (or NaN, or an infinity) instead of wrapping,
// and cuts the fraction toward zero.

template <typename To>
[[noreturn]] inline void ThrowOutOfRange(const std::string& value) {
    // A target that is neither int32 nor int64 is called BigInteger here; ConvertValue gets there
    // with a NaN or an infinity.
    const char* name = std::is_same_v<To, std::int32_t>   ? "int"
                       : std::is_same_v<To, std::int64_t> ? "long"
                                                          : "BigInteger";
    throw EvaluationError(value + " is out of the range of " + name);
}

template <typename To, typename From>
To ConvertValue(const From& value) {
    using numeric::BigInteger;
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_same_v<To, BigInteger>) {
        if constexpr (std::is_floating_point_v<From>) {
            // BigInteger has no upper limit to test against, so being finite is the whole
            // condition.
            if (!std::isfinite(value)) {
                ThrowOutOfRange<To>(fmt::format("{}", value));
            }
            return BigInteger::FromDouble(static_cast<double>(value));
        } else {
            return BigInteger(value);
        }
    } else if constexpr (std::is_same_v<From, BigInteger>) {
        if constexpr (std::is_floating_point_v<To>) {
            // The value goes through double even when To is float.
            return static_cast<To>(value.ToDouble());
        } else if constexpr (std::is_same_v<To, std::int32_t>) {
            // The test comes before ToInt32, so the error can still quote the full number.
            if (!value.FitsInt32()) {
                ThrowOutOfRange<To>(value.ToString());
            }
            return value.ToInt32();
        } else {
            if (!value.FitsInt64()) {
                ThrowOutOfRange<To>(value.ToString());
            }
            return value.ToInt64();
        }
    } else if constexpr (std::is_floating_point_v<To>) {
        return static_cast<To>(value);
    } else if constexpr (std::is_floating_point_v<From>) {
        // Both bounds are exact in double: -2^(n-1) and 2^(n-1).
        const double truncated = std::trunc(static_cast<double>(value));
        constexpr double kLow = static_cast<double>(std::numeric_limits<To>::min());
        constexpr double kHigh = -kLow;
        // Written as a negated "in range" so that NaN, for which both comparisons are false, is
        // refused too. The upper bound is exclusive: for int32, 2147483647.9 is cut to 2147483647
        // and passes, while 2147483648.0 throws.
        if (!(truncated >= kLow && truncated < kHigh)) {
            ThrowOutOfRange<To>(fmt::format("{}", value));
        }
        return static_cast<To>(truncated);
    } else {
        // Going from int64 to int32 needs the test, and 2147483648 throws; int32 to int64 skips
        // it, since the wider type holds every value.
        if constexpr (sizeof(From) > sizeof(To)) {
            if (value < std::numeric_limits<To>::min() || value > std::numeric_limits<To>::max()) {
                ThrowOutOfRange<To>(fmt::format("{}", value));
            }
        }
        return static_cast<To>(value);
    }
}

}  // namespace tobrins::platform::expr::detail
