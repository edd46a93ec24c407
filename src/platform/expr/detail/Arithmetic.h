/*
 * Defines the operations behind formula operators as small structs whose static Apply can be
 * passed around as a template argument. Both operands of a binary operation have the same type, so
 * any conversion has to happen before the call. Arithmetic selects its branch at compile time:
 * checked for int and long, with a zero test for BigInteger division and remainder, and plain for
 * the rest. Failures leave as EvaluationError, while comparisons forward to the operators of the
 * type.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/expr/EvaluationError.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::expr::detail {

// Integer arithmetic of formulas is checked: a result that does not fit its type fails the call
// instead of wrapping around, since a wrapped price or reward would be silently wrong. Real
// arithmetic follows IEEE (a real division by zero gives an infinity).

template <typename T>
constexpr bool IsMachineInteger = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>;

[[noreturn]] inline void ThrowOverflow(const char* symbol, const char* type) {
    throw EvaluationError(std::string("integer overflow in '") + symbol + "' of " + type);
}

[[noreturn]] inline void ThrowDivisionByZero() {
    throw EvaluationError("integer division by zero");
}

// Meaningful only for the two machine integer types, since everything other than int is reported
// as "long". The callers here sit inside IsMachineInteger branches.
template <typename T>
constexpr const char* IntegerName() {
    return std::is_same_v<T, std::int32_t> ? "int" : "long";
}

struct AddOp {
    static constexpr const char* kSymbol = "+";
    template <typename T>
    static T Apply(const T& left, const T& right) {
        if constexpr (IsMachineInteger<T>) {
            T result;
            // The builtin returns true when the exact sum does not fit. Adding first and testing
            // afterwards would be undefined behaviour for signed integers.
            if (__builtin_add_overflow(left, right, &result)) {
                ThrowOverflow(kSymbol, IntegerName<T>());
            }
            return result;
        } else {
            return left + right;
        }
    }
};

struct SubtractOp {
    static constexpr const char* kSymbol = "-";
    template <typename T>
    static T Apply(const T& left, const T& right) {
        if constexpr (IsMachineInteger<T>) {
            T result;
            if (__builtin_sub_overflow(left, right, &result)) {
                ThrowOverflow(kSymbol, IntegerName<T>());
            }
            return result;
        } else {
            return left - right;
        }
    }
};

struct MultiplyOp {
    static constexpr const char* kSymbol = "*";
    template <typename T>
    static T Apply(const T& left, const T& right) {
        if constexpr (IsMachineInteger<T>) {
            T result;
            // The product must fit the operand type itself: 50000 * 50000 is 2500000000, which
            // fails for int but succeeds for long.
            if (__builtin_mul_overflow(left, right, &result)) {
                ThrowOverflow(kSymbol, IntegerName<T>());
            }
            return result;
        } else {
            return left * right;
        }
    }
};

// Integer division cuts toward zero.
struct DivideOp {
    static constexpr const char* kSymbol = "/";
    template <typename T>
    static T Apply(const T& left, const T& right) {
        if constexpr (IsMachineInteger<T>) {
            if (right == 0) {
                ThrowDivisionByZero();
            }
            // The one quotient that does not fit: -2147483648 / -1 would be 2147483648. C++ leaves
            // it undefined, and on x86 the division traps, so it must be caught before dividing.
            if (right == -1 && left == std::numeric_limits<T>::min()) {
                ThrowOverflow(kSymbol, IntegerName<T>());
            }
            return left / right;
        } else if constexpr (std::is_same_v<T, numeric::BigInteger>) {
            // Tested here so that a zero divisor gives the same error as for machine integers.
            if (right.IsZero()) {
                ThrowDivisionByZero();
            }
            return left / right;
        } else {
            return left / right;
        }
    }
};

// The remainder takes the sign of the dividend, for integers and reals alike.
struct RemainderOp {
    static constexpr const char* kSymbol = "%";
    template <typename T>
    static T Apply(const T& left, const T& right) {
        if constexpr (IsMachineInteger<T>) {
            if (right == 0) {
                ThrowDivisionByZero();
            }
            // The quotient of min / -1 overflows, but the remainder is plainly 0.
            return right == -1 ? T(0) : T(left % right);
        } else if constexpr (std::is_same_v<T, numeric::BigInteger>) {
            if (right.IsZero()) {
                ThrowDivisionByZero();
            }
            return left % right;
        } else {
            // fmod keeps the sign of the dividend, as in -7.5 % 2 = -1.5; a zero divisor gives NaN
            // instead of an error.
            return std::fmod(left, right);
        }
    }
};

struct NegateOp {
    static constexpr const char* kSymbol = "-";
    template <typename T>
    static T Apply(const T& value) {
        if constexpr (IsMachineInteger<T>) {
            // Zero reaches one further below than above, so the least value is the only one whose
            // negation does not fit.
            if (value == std::numeric_limits<T>::min()) {
                ThrowOverflow(kSymbol, IntegerName<T>());
            }
        }
        return -value;
    }
};

struct NotOp {
    static bool Apply(bool value) { return !value; }
};

// For reals, the four ordering comparisons are false as soon as one side is NaN, so "!(a < b)" is
// not the same as "a >= b".
struct LessOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left < right;
    }
};
struct LessEqualOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left <= right;
    }
};
struct GreaterOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left > right;
    }
};
struct GreaterEqualOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left >= right;
    }
};
// For reals, NaN equals nothing, not even itself; NotEqualOp is then true.
struct EqualOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left == right;
    }
};
struct NotEqualOp {
    template <typename T>
    static bool Apply(const T& left, const T& right) {
        return left != right;
    }
};

}  // namespace tobrins::platform::expr::detail
