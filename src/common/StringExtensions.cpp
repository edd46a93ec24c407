/*
 * Pulls numbers out of free text and wraps the JSON, digest and logging helpers for strings. The
 * floating-point readers share TryGetFloating, which takes its characters from
 * GetDigitValueFromString and differs between them only in how a comma is read. Failures come back
 * as false, 0 or the unchanged input.
 */
#include "common/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

#include "platform/codec/Digest.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonParser.h"
#include "platform/json/JsonPrinter.h"
#include "platform/log/Logger.h"

namespace tobrins::common {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <typename Number>
bool TryGetFloating(std::string_view value, Number& number, bool commaMayBeDecimal) {
    // Set before any early return, so every failure leaves 0 in the caller's variable.
    number = 0;
    const std::string digits = StringExtensions::GetDigitValueFromString(value);
    if (digits.empty()) {
        return false;
    }
    // The extracted run holds at most one separator, so the first one found is the only one.
    const std::size_t separator = digits.find_first_of(".,");
    std::string text;
    if (separator == std::string::npos) {
        text = digits;
    } else {
        const std::string whole = digits.substr(0, separator);
        const std::string fraction = digits.substr(separator + 1);
        // The search for '.' covers the whole value, not just the run. "1,299.00" yields the run
        // "1,299", and the '.' after it marks the comma as grouping, giving "1299"; "12,99" has no
        // '.', so it becomes "012.99".
        const bool isDecimal =
            digits[separator] == '.' || (commaMayBeDecimal && value.find('.') == std::string_view::npos);
        // A leading zero keeps ".5" in the form every number reader accepts.
        text = isDecimal ? "0" + whole + "." + fraction : whole + fraction;
    }
    Number parsed = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, parsed, std::chars_format::fixed);
    // The whole text must be consumed; a number too large for the type is reported through error.
    if (error != std::errc{} || last != end) {
        return false;
    }
    number = parsed;
    return true;
}

}  // namespace

std::string StringExtensions::GetDigitValueFromString(std::string_view value) {
    const std::size_t start = value.find_first_of("0123456789.");
    if (start == std::string_view::npos) {
        return {};
    }
    std::size_t end = start;
    while (end < value.size() && IsDigit(value[end])) {
        ++end;
    }
    // A separator counts only with a digit behind it, so "12." gives "12". The step of 2 passes
    // the separator and that digit.
    if (end + 1 < value.size() && (value[end] == '.' || value[end] == ',') && IsDigit(value[end + 1])) {
        end += 2;
        while (end < value.size() && IsDigit(value[end])) {
            ++end;
        }
    }
    return std::string(value.substr(start, end - start));
}

std::string StringExtensions::GetAllIntegersInString(std::string_view value) {
    std::string digits;
    std::copy_if(value.begin(), value.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

std::uint32_t StringExtensions::GetConcatValueOfAllIntegers(std::string_view value) {
    const std::string digits = GetAllIntegersInString(value);
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [last, error] = std::from_chars(digits.data(), end, number);
    // "4294967296" is one above the 32-bit maximum and gives 0, the same result as a text without
    // digits or a real "0".
    if (digits.empty() || error != std::errc{} || last != end) {
        return 0;
    }
    return number;
}

bool StringExtensions::TryGetFloatingValue(std::string_view value, float& number) {
    return TryGetFloating(value, number, true);
}

bool StringExtensions::TryGetFloatingValue(std::string_view value, double& number) {
    return TryGetFloating(value, number, true);
}

bool StringExtensions::TryGetInvariantFloatingValue(std::string_view value, double& number) {
    return TryGetFloating(value, number, false);
}

std::string StringExtensions::PrettifyJson(std::string_view json) {
    try {
        return platform::json::JsonPrinter::Print(platform::json::JsonParser::Parse(json),
                                                  platform::json::Formatting::Indented);
    } catch (const std::exception&) {
        return std::string(json);
    }
}

bool StringExtensions::IsValidJson(std::string_view json) {
    try {
        // Only whether Parse throws matters here; the parsed value is dropped.
        platform::json::JsonParser::Parse(json);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string StringExtensions::ToMD5String(std::string_view value) {
    return platform::codec::Digest::Md5Hex(value);
}

std::string StringExtensions::ValidateParameter(std::string parameter, std::string_view parameterName) {
    // all_of is true for an empty range, so an empty parameter is logged as well.
    if (std::all_of(parameter.begin(), parameter.end(), IsBlank)) {
        platform::log::Logger::Error("Parameter '{}' is invalid.", parameterName);
    }
    return parameter;
}

}  // namespace tobrins::common
