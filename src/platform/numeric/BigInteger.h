#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace tobrins::platform::numeric {

template <typename T>
concept BigIntegerBuiltinIntegral = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool>;

// An arbitrary-precision signed integer: the amount type of every currency.
//
// Division and remainder truncate toward zero (-7 / 2 == -3, -7 % 2 == -1); the remainder
// takes the sign of the dividend. Dividing by zero throws std::domain_error.
//
// Any built-in integer converts implicitly, so `amount + 5`, `amount * price` and
// `amount < 0` all work without casts; doubles never convert implicitly (use FromDouble).
//
// The value lives in opaque inline storage so that users never see the arithmetic library.
// A moved-from value is zero.
class BigInteger {
public:
    BigInteger() noexcept;
    template <BigIntegerBuiltinIntegral T>
    BigInteger(T value) noexcept {  // NOLINT(google-explicit-constructor): amounts mix freely with ints
        if constexpr (std::is_signed_v<T>) {
            InitSigned(static_cast<long long>(value));
        } else {
            InitUnsigned(static_cast<unsigned long long>(value));
        }
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal text: surrounding ASCII whitespace is tolerated, then an optional '+' or '-'
    // and at least one decimal digit; nothing else (no separators, no inner spaces, no
    // exponent, no hex). TryParse gives nullopt for anything else, Parse throws
    // std::invalid_argument naming the text.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);

    // Plain decimal text without separators, "-" in front of negatives, "0" for zero.
    std::string ToString() const;
    // The same text onto the end of `out`, without a string of its own.
    void AppendTo(std::string& out) const;

    // The fraction is cut (toward zero). NaN and infinities throw std::invalid_argument.
    static BigInteger FromDouble(double value);

    // Throw std::overflow_error when the value does not fit.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    bool FitsInt32() const noexcept;
    bool FitsInt64() const noexcept;
    // The nearest double; values beyond the double range give +-infinity.
    double ToDouble() const noexcept;
    explicit operator double() const noexcept { return ToDouble(); }

    int Sign() const noexcept;  // -1, 0 or 1
    bool IsZero() const noexcept;
    bool IsOne() const noexcept;
    bool IsEven() const noexcept;
    // Number of decimal digits of the absolute value; 1 for zero.
    std::size_t DigitCount() const;

    static BigInteger Abs(const BigInteger& value);
    // The most bits a power may have. Far beyond any amount a player can hold, and small enough
    // that computing it stays a matter of milliseconds: FracBigPow(3.0, 1000000000, 1) in a
    // config formula would otherwise stall the game for many seconds.
    static constexpr std::size_t MaxPowBits = std::size_t{1} << 20;
    // A negative exponent throws std::out_of_range, a result of more than MaxPowBits bits
    // std::length_error (before any work is done); Pow(x, 0) is 1 (also for x == 0).
    static BigInteger Pow(const BigInteger& base, int exponent);
    static BigInteger Min(const BigInteger& left, const BigInteger& right);
    static BigInteger Max(const BigInteger& left, const BigInteger& right);
    // -1, 0 or 1.
    static int Compare(const BigInteger& left, const BigInteger& right) noexcept;
    // Truncating quotient, with the remainder (sign of the dividend) written to `remainder`.
    static BigInteger DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder);

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator++();
    BigInteger& operator--();
    BigInteger operator++(int);
    BigInteger operator--(int);
    BigInteger operator-() const;
    BigInteger operator+() const { return *this; }

    friend BigInteger operator+(BigInteger left, const BigInteger& right) {
        left += right;
        return left;
    }
    friend BigInteger operator-(BigInteger left, const BigInteger& right) {
        left -= right;
        return left;
    }
    friend BigInteger operator*(BigInteger left, const BigInteger& right) {
        left *= right;
        return left;
    }
    friend BigInteger operator/(BigInteger left, const BigInteger& right) {
        left /= right;
        return left;
    }
    friend BigInteger operator%(BigInteger left, const BigInteger& right) {
        left %= right;
        return left;
    }

    friend bool operator==(const BigInteger& left, const BigInteger& right) noexcept {
        return Compare(left, right) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) noexcept {
        return Compare(left, right) <=> 0;
    }
    // Comparing with a built-in integer needs no temporary big value.
    template <BigIntegerBuiltinIntegral T>
    friend bool operator==(const BigInteger& left, T right) noexcept {
        return left.CompareBuiltin(right) == 0;
    }
    template <BigIntegerBuiltinIntegral T>
    friend std::strong_ordering operator<=>(const BigInteger& left, T right) noexcept {
        return left.CompareBuiltin(right) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

    // Equal values give equal hashes.
    std::size_t Hash() const noexcept;

private:
    void InitSigned(long long value) noexcept;
    void InitUnsigned(unsigned long long value) noexcept;
    int CompareSigned(long long value) const noexcept;
    int CompareUnsigned(unsigned long long value) const noexcept;
    template <typename T>
    int CompareBuiltin(T value) const noexcept {
        if constexpr (std::is_signed_v<T>) {
            return CompareSigned(static_cast<long long>(value));
        } else {
            return CompareUnsigned(static_cast<unsigned long long>(value));
        }
    }

    friend struct BigIntegerAccess;

    // Room for the arithmetic library's value header (two ints and a pointer); checked
    // against the real layout where the library is included.
    alignas(void*) std::byte storage_[16];
};

}  // namespace tobrins::platform::numeric

template <>
struct std::hash<tobrins::platform::numeric::BigInteger> {
    std::size_t operator()(const tobrins::platform::numeric::BigInteger& value) const noexcept {
        return value.Hash();
    }
};

// Accepts the width, fill and alignment of fmt's string formatting: "{:>12}".
template <>
struct fmt::formatter<tobrins::platform::numeric::BigInteger> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const tobrins::platform::numeric::BigInteger& value, FormatContext& context) const {
        const std::string text = value.ToString();
        return fmt::formatter<std::string_view>::format(std::string_view{text}, context);
    }
};
