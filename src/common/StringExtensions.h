#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::common {

// Number extraction from display texts (store prices, version texts), JSON checks and
// pretty-printing, MD5 digests and parameter checks. Digits are the ASCII digits 0 to 9.
struct StringExtensions {
    // The first run of digits, optionally followed by '.' or ',' and more digits, that starts at a
    // digit or a '.': "12.99" in "Price: 12.99 USD", "1,5" in "1,5 kg". Empty when there is none,
    // also when the first '.' is followed by no digit ("a.b").
    static std::string GetDigitValueFromString(std::string_view value);

    // The value with every character that is not a digit removed: "v2.13.7" gives "2137".
    static std::string GetAllIntegersInString(std::string_view value);

    // Those digits read as an unsigned 32-bit number; 0 when there are none or they do not fit.
    static std::uint32_t GetConcatValueOfAllIntegers(std::string_view value);

    // The number of GetDigitValueFromString, read with '.' as the decimal point. A ',' is a
    // decimal comma when the value holds no '.' at all ("12,99" is 12.99), else a group separator
    // ("1,299.00" is 1299). False, with number 0, when there is no number or it is out of range.
    static bool TryGetFloatingValue(std::string_view value, float& number);
    static bool TryGetFloatingValue(std::string_view value, double& number);
    // The same number read the way authored texts are, whatever the player's locale: the comma
    // always groups digits ("1,000" is 1000, "1,5" is 15). Config texts use this; the decimal
    // comma above belongs to store prices, which arrive in the player's locale.
    static bool TryGetInvariantFloatingValue(std::string_view value, double& number);

    // The JSON text written again indented; the input unchanged when it is not valid JSON.
    static std::string PrettifyJson(std::string_view json);
    // True when the text is exactly one JSON value; never throws.
    static bool IsValidJson(std::string_view json);

    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string ToMD5String(std::string_view value);

    // Returns the parameter unchanged; an empty or blank one is first logged as an error
    // "Parameter '<name>' is invalid.".
    static std::string ValidateParameter(std::string parameter, std::string_view parameterName);
};

}  // namespace tobrins::common
