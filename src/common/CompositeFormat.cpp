/*
 * Expands composite format strings over a list of LocaleArgument values, and strips the
 * placeholders from such a string when no arguments are at hand. TryFormat runs a Parser once: it
 * copies literal text, unfolds doubled braces and hands each placeholder to Item, which reads
 * index, width and number format in that order. FormatArgument then picks a formatter by the type
 * the argument holds. A formatter returns nothing when the letter does not suit the type, and that
 * failure travels up through Item and Run with a reason. WithoutPlaceholders scans on its own and
 * has no failure result.
 */
#include "common/CompositeFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <fmt/format.h>

#include "platform/text/Utf8.h"

namespace tobrins::common {

namespace {

// Larger precisions and widths are table mistakes; refusing them keeps a typo from
// allocating megabytes.
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

// A precision of -1 means that none was written, which differs from 0: "N" falls back to two
// decimals, while "N0" prints none.
struct NumberFormat {
    char letter = 0;  // 0 when no format was given
    int precision = -1;
};

std::optional<NumberFormat> ParseNumberFormat(std::string_view text) {
    NumberFormat format;
    if (text.empty()) {
        return format;
    }
    // The cast matters for bytes of non-ASCII text: a plain char may be negative, and passing that
    // to isalpha is undefined.
    if (!std::isalpha(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    format.letter = text.front();
    const std::string_view digits = text.substr(1);
    if (digits.empty()) {
        return format;
    }
    int precision = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // The whole tail has to be a number within the limit: "D2x" stops before the end, "D100"
    // exceeds 99, and a number too large for int sets ec.
    if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size() ||
        precision > kMaxPrecision) {
        return std::nullopt;
    }
    format.precision = precision;
    return format;
}

std::string GroupDigits(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right, by the digits still to come: for "1234567" a comma
        // goes in at i = 1 (six left) and i = 4 (three left), giving "1,234,567". The input must
        // be bare digits, without sign or point.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// Integers have no fraction, so their decimals are zeros only; at precision 0 the point goes too.
std::string Decimals(int precision) {
    return precision > 0 ? "." + std::string(static_cast<std::size_t>(precision), '0') : "";
}

// An integer given as its sign and decimal digits.
std::optional<std::string> FormatInteger(bool negative, const std::string& digits,
                                         const NumberFormat& format) {
    const std::string sign = negative ? "-" : "";
    switch (std::toupper(static_cast<unsigned char>(format.letter))) {
        case 0:
        case 'G':
            return sign + digits;
        case 'D': {
            // The precision counts digits without the sign: -7 with "D3" becomes "-007". A longer
            // number is not cut.
            const auto width = static_cast<std::size_t>(std::max(format.precision, 0));
            return sign + std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
        }
        case 'N':
            return sign + GroupDigits(digits) + Decimals(format.precision < 0 ? 2 : format.precision);
        case 'F':
            return sign + digits + Decimals(format.precision < 0 ? 2 : format.precision);
        case 'P': {
            // Two zeros multiply by 100 without any overflow, so 5 becomes "500.00 %". Zero is
            // left alone, as it would otherwise read "000.00 %".
            const std::string hundred = digits == "0" ? digits : digits + "00";
            return sign + GroupDigits(hundred) + Decimals(format.precision < 0 ? 2 : format.precision) + " %";
        }
        default:
            return std::nullopt;
    }
}

// The unsigned type makes a negative value print its two's complement bits: a 32-bit -1 gives
// "FFFFFFFF". Zeros fill up to the precision, so 255 with "X4" gives "00FF".
template <typename T>
std::optional<std::string> FormatHex(T value, const NumberFormat& format) {
    using Unsigned = std::make_unsigned_t<T>;
    std::string hex = std::isupper(static_cast<unsigned char>(format.letter))
                          ? fmt::format("{:X}", static_cast<Unsigned>(value))
                          : fmt::format("{:x}", static_cast<Unsigned>(value));
    const auto width = static_cast<std::size_t>(std::max(format.precision, 0));
    if (hex.size() < width) {
        hex.insert(0, width - hex.size(), '0');
    }
    return hex;
}

template <typename T>
std::optional<std::string> FormatFloating(T value, const NumberFormat& format,
                                          const LocaleArgument& argument) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.letter)));
    // These forms give the same text as a plain "{0}". The test has to come before the switch,
    // whose default refuses a missing letter and R.
    if (letter == 0 || letter == 'R' || (letter == 'G' && format.precision <= 0)) {
        return argument.ToString();
    }
    // Infinity and NaN have no digits to group or round, so they leave before the numeric formats.
    if (!std::isfinite(value)) {
        return argument.ToString();
    }
    const int precision = format.precision < 0 ? 2 : format.precision;
    switch (letter) {
        case 'G':
            return fmt::format("{:.{}G}", value, format.precision);
        case 'F':
            return fmt::format("{:.{}f}", value, precision);
        case 'N':
        case 'P': {
            const T scaled = letter == 'P' ? value * 100 : value;
            // The absolute value is formatted so that GroupDigits sees digits only; the sign is
            // put back at the end.
            std::string fixed = fmt::format("{:.{}f}", std::fabs(scaled), precision);
            const auto point = fixed.find('.');
            const std::string whole = GroupDigits(std::string_view(fixed).substr(0, point));
            const std::string fraction = point == std::string::npos ? "" : fixed.substr(point);
            // The minus depends on the rounded digits: -1234.5 with "N1" gives "-1,234.5", but
            // -0.001 with "N2" rounds to zero and gives "0.00" without a sign.
            return (std::signbit(scaled) && fixed.find_first_not_of("0.") != std::string::npos ? "-" : "") +
                   whole + fraction + (letter == 'P' ? " %" : "");
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> FormatArgument(const LocaleArgument& argument, const NumberFormat& format) {
    return std::visit(
        [&](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_floating_point_v<T>) {
                return FormatFloating(value, format, argument);
            } else if constexpr (std::is_same_v<T, platform::numeric::BigInteger>) {
                // The sign is split off the text because FormatInteger wants bare digits. X has no
                // branch for big integers and is refused there.
                std::string digits = value.ToString();
                const bool negative = !digits.empty() && digits.front() == '-';
                if (negative) {
                    digits.erase(0, 1);
                }
                return FormatInteger(negative, digits, format);
            } else {
                if (std::toupper(static_cast<unsigned char>(format.letter)) == 'X') {
                    return FormatHex(value, format);
                }
                const bool negative = value < 0;
                // Negating in the unsigned type also works for the lowest value: the 32-bit
                // -2147483648 yields 2147483648, where a signed negation would overflow.
                const auto magnitude = negative ? 0 - static_cast<std::make_unsigned_t<T>>(value)
                                                : static_cast<std::make_unsigned_t<T>>(value);
                return FormatInteger(negative, std::to_string(magnitude), format);
            }
        },
        argument.Get());
}

// Widths count decoded characters, not bytes, so a two-byte letter such as "é" takes one place.
std::size_t CountCharacters(std::string_view text) {
    return platform::text::Utf8::Decode(text).size();
}

// Holds views only, so the format and the arguments must outlive it. pos_ is the next unread byte
// and is not reset, which makes an instance good for one Run.
class Parser {
public:
    Parser(std::string_view format, std::span<const LocaleArgument> arguments)
        : format_(format), arguments_(arguments) {}

    std::optional<std::string> Run(std::string& error) {
        std::string out;
        out.reserve(format_.size() + 16);
        while (pos_ < format_.size()) {
            const char c = format_[pos_++];
            if (c == '}') {
                if (Peek() == '}') {
                    ++pos_;
                    out.push_back('}');
                    continue;
                }
                error = fmt::format("a '}}' at {} closes nothing", pos_ - 1);
                return std::nullopt;
            }
            if (c != '{') {
                out.push_back(c);
                continue;
            }
            if (Peek() == '{') {
                ++pos_;
                out.push_back('{');
                continue;
            }
            if (!Item(out, error)) {
                return std::nullopt;
            }
        }
        return out;
    }

private:
    // The zero returned at the end lets callers compare the next character without a bounds check
    // of their own.
    char Peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }
    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos_;
        }
    }
    bool Number(int limit, int& value) {
        const std::size_t start = pos_;
        value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (format_[pos_++] - '0');
            // Checking after each digit keeps the value from overflowing: it is at most the limit
            // before the next multiplication by ten. Having no digit at all also counts as
            // failure.
            if (value > limit) {
                return false;
            }
        }
        return pos_ > start;
    }

    // Entered with pos_ just behind the opening brace and left, on success, just behind the
    // closing one. Nothing is appended to out until every check has passed.
    bool Item(std::string& out, std::string& error) {
        const std::size_t start = pos_ - 1;
        int index = 0;
        if (!Number(1000000, index)) {
            error = fmt::format("the placeholder at {} has no index", start);
            return false;
        }
        SkipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            if (Peek() == '-') {
                leftAlign = true;
                ++pos_;
            }
            if (!Number(kMaxWidth, width)) {
                error = fmt::format("the placeholder at {} has a bad width", start);
                return false;
            }
            SkipSpaces();
        }
        std::string_view numberFormat;
        if (Peek() == ':') {
            const std::size_t formatStart = ++pos_;
            // An opening brace ends the format as well, so "{0:N2{1}" is reported as unclosed at
            // its first brace.
            while (pos_ < format_.size() && format_[pos_] != '}' && format_[pos_] != '{') {
                ++pos_;
            }
            numberFormat = format_.substr(formatStart, pos_ - formatStart);
        }
        if (Peek() != '}') {
            error = fmt::format("the placeholder at {} is not closed", start);
            return false;
        }
        ++pos_;
        if (static_cast<std::size_t>(index) >= arguments_.size()) {
            error =
                fmt::format("the placeholder {{{}}} has no argument ({} given)", index, arguments_.size());
            return false;
        }
        const auto parsedFormat = ParseNumberFormat(numberFormat);
        std::optional<std::string> text =
            parsedFormat ? FormatArgument(arguments_[static_cast<std::size_t>(index)], *parsedFormat)
                         : std::nullopt;
        if (!text) {
            error = fmt::format("the format \"{}\" does not apply to argument {}", numberFormat, index);
            return false;
        }
        const std::size_t length = CountCharacters(*text);
        // "{0,6}" with "42" gets four spaces; a text longer than the width gets none and is not
        // shortened. The comparison comes first because the unsigned subtraction would wrap.
        const std::size_t padding = static_cast<std::size_t>(width) > length ? width - length : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out.append(*text);
        if (leftAlign) {
            out.append(padding, ' ');
        }
        return true;
    }

    std::string_view format_;
    std::span<const LocaleArgument> arguments_;
    std::size_t pos_ = 0;
};

// "0", "1,6", "0,-4:N2": the inside of a placeholder, without its braces.
bool IsPlaceholder(std::string_view inside) {
    std::size_t pos = 0;
    const auto digits = [&] {
        const std::size_t start = pos;
        while (pos < inside.size() && std::isdigit(static_cast<unsigned char>(inside[pos]))) {
            ++pos;
        }
        return pos > start;
    };
    if (!digits()) {
        return false;
    }
    if (pos < inside.size() && inside[pos] == ',') {
        ++pos;
        while (pos < inside.size() && inside[pos] == ' ') {
            ++pos;
        }
        if (pos < inside.size() && inside[pos] == '-') {
            ++pos;
        }
        if (!digits()) {
            return false;
        }
    }
    // Whatever follows a colon is accepted without a check, since the text is only going to be
    // dropped.
    return pos == inside.size() || inside[pos] == ':';
}

}  // namespace

std::string CompositeFormat::WithoutPlaceholders(std::string_view format) {
    std::string out;
    out.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        // Doubled braces are handled before placeholders, so "{{0}}" becomes "{0}" instead of
        // losing its middle.
        if ((c == '{' || c == '}') && pos + 1 < format.size() && format[pos + 1] == c) {
            out.push_back(c);
            pos += 2;
            continue;
        }
        if (c == '{') {
            // Looking for either brace finds the nearest one, so the text in between holds none.
            // What fails the test, such as "{name}", is copied character by character.
            const std::size_t close = format.find_first_of("{}", pos + 1);
            if (close != std::string_view::npos && format[close] == '}' &&
                IsPlaceholder(format.substr(pos + 1, close - pos - 1))) {
                pos = close + 1;
                continue;
            }
        }
        out.push_back(c);
        ++pos;
    }
    return out;
}

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      std::span<const LocaleArgument> arguments,
                                                      std::string* error) {
    std::string reason;
    auto result = Parser(format, arguments).Run(reason);
    if (!result && error != nullptr) {
        *error = std::move(reason);
    }
    return result;
}

}  // namespace tobrins::common
