#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/numeric/BigInteger.h"

namespace tobrins::common {

// One value handed to a localised text: its placeholders ({0}) and macros read it. Integers
// keep their width, so a macro that wants a 32-bit integer can tell a count from a 64-bit
// number of seconds.
class LocaleArgument {
public:
    using Value =
        std::variant<std::int32_t, std::int64_t, float, double, std::string, platform::numeric::BigInteger>;

    // Integers of up to 32 bits are 32-bit values; wider ones are 64-bit unless they do not fit.
    template <std::integral T>
    requires(!std::same_as<T, bool>) LocaleArgument(T value)
        : value_(FromIntegral(value)) {}                             // NOLINT(google-explicit-constructor)
    LocaleArgument(float value) : value_(value) {}                   // NOLINT(google-explicit-constructor)
    LocaleArgument(double value) : value_(value) {}                  // NOLINT(google-explicit-constructor)
    LocaleArgument(std::string value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    LocaleArgument(std::string_view value)
        : value_(std::string(value)) {}                                // NOLINT(google-explicit-constructor)
    LocaleArgument(const char* value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)
    LocaleArgument(platform::numeric::BigInteger value)                // NOLINT(google-explicit-constructor)
        : value_(std::move(value)) {}
    LocaleArgument(bool) = delete;

    const Value& Get() const { return value_; }

    // The value as a 32-bit integer: an integer within range, or a text that is exactly one
    // (surrounding spaces allowed). Nothing for fractions and everything else.
    std::optional<std::int32_t> ToInt32() const;
    // Any number as a single-precision value; nothing for texts.
    std::optional<float> ToFloat() const;
    bool IsNumber() const { return !std::holds_alternative<std::string>(value_); }
    // The text of "{0}": decimal digits, the shortest text that reads back as the same
    // floating-point value, a text as it is.
    std::string ToString() const;

    friend bool operator==(const LocaleArgument&, const LocaleArgument&) = default;

private:
    template <std::integral T>
    static Value FromIntegral(T value) {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
            return static_cast<std::int32_t>(value);
        } else {
            if (std::in_range<std::int64_t>(value)) {
                return static_cast<std::int64_t>(value);
            }
            return platform::numeric::BigInteger::Parse(std::to_string(value));
        }
    }

    Value value_;
};

using LocaleArguments = std::vector<LocaleArgument>;

}  // namespace tobrins::common
