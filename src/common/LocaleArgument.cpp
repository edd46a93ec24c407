/*
 * Converts the one stored value on demand, each conversion visiting the variant and picking the
 * branch for the held type at compile time. The stored value stays unchanged. ToInt32 and ToFloat
 * return an empty optional where a type or value does not fit, so callers must check;
 * LocaleFormatter uses this to turn down a parameter. ToString has an answer for every type.
 */
#include "common/LocaleArgument.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

namespace tobrins::common {

namespace {

// Keeps the type it is given: 0.1F gives "0.1", while widened to double first it would read
// 0.10000000149011612.
template <typename T>
std::string ShortestText(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Fixed notation: amounts and percentages read better as 1500000 than as 1.5e+06.
    char buffer[400];
    // Without a precision, to_chars writes the fewest digits that read back as the same value.
    // Even the longest double in fixed notation stays below 400 characters, so the buffer
    // suffices.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::int32_t> LocaleArgument::ToInt32() const {
    return std::visit(
        [](const auto& value) -> std::optional<std::int32_t> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                return value;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // 3000000000 gives nothing here instead of a wrapped number.
                if (std::in_range<std::int32_t>(value)) {
                    return static_cast<std::int32_t>(value);
                }
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, platform::numeric::BigInteger>) {
                if (value.FitsInt32()) {
                    return value.ToInt32();
                }
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                const std::string_view text = TrimSpaces(value);
                std::int32_t parsed = 0;
                const char* begin = text.data();
                const char* end = text.data() + text.size();
                // from_chars accepts a minus sign but no plus sign, so the plus is stepped over.
                if (!text.empty() && text.front() == '+') {
                    ++begin;
                }
                const auto result = std::from_chars(begin, end, parsed);
                // "12a" parses as 12 but stops before the end, so the pointer check refuses it;
                // "3000000000" fails through the error code.
                if (text.empty() || result.ec != std::errc{} || result.ptr != end) {
                    return std::nullopt;
                }
                return parsed;
            } else {
                // float and double end here, even a whole 5.0.
                return std::nullopt;
            }
        },
        value_);
}

std::optional<float> LocaleArgument::ToFloat() const {
    return std::visit(
        [](const auto& value) -> std::optional<float> {
            using T = std::decay_t<decltype(value)>;
            // Even a numeric text such as "12" gives nothing, unlike in ToInt32.
            if constexpr (std::is_same_v<T, std::string>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, platform::numeric::BigInteger>) {
                return static_cast<float>(value.ToDouble());
            } else {
                // Large integers lose precision: 16777217 becomes 16777216.
                return static_cast<float>(value);
            }
        },
        value_);
}

std::string LocaleArgument::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, platform::numeric::BigInteger>) {
                return value.ToString();
            } else if constexpr (std::is_floating_point_v<T>) {
                return ShortestText(value);
            } else {
                return std::to_string(value);
            }
        },
        value_);
}

}  // namespace tobrins::common
