/*
 * Table-driven checks of text helpers that pull numbers out of text, test and format JSON, hash
 * text and report blank parameters. Two of the number readers treat a comma differently, and the
 * tables show where their results part.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/StringExtensions.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// A separator is kept only if digits follow it, so "12. apples" gives "12", and a number takes at
// most one, so "v2.13.7" gives "2.13" and not the rest.
TEST(StringExtensionsTest, DigitValueIsTheFirstNumberOfTheText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Price: 12.99 USD", "12.99"},
        {"1,5 kg", "1,5"},
        {".5 off", ".5"},
        {"v2.13.7", "2.13"},
        {"12. apples", "12"},
        {"x3,y", "3"},
        {"a.b 7", ""},  // the first '.' starts a match with
                        // no digits
        {"no digits here", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::GetDigitValueFromString(text), expected) << text;
    }
}

// All digits are joined before they are read: "v2.13.7" becomes 2137. The largest accepted value
// is 4294967295; one more gives 0, so a result of 0 can mean no digits, a true zero or a number
// that is too large.
TEST(StringExtensionsTest, ConcatenatedDigitsReadAsUnsigned32Bits) {
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {"v2.13.7", 2137u},
        {"no digits", 0u},
        {"", 0u},
        {"a0b0c7", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", 0u},
        {"99999999999999999999", 0u},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::GetConcatValueOfAllIntegers(text), expected) << text;
    }
    EXPECT_EQ(StringExtensions::GetAllIntegersInString("v2.13.7-beta4"), "21374");
}

// The comma depends on the rest of the text: "1,5" is 1.5, but in "1,299.00" the point is the
// decimal mark and the comma is dropped, giving 1299.
TEST(StringExtensionsTest, FloatingValueReadsPointsAndDecimalCommas) {
    struct Case {
        std::string text;
        bool parsed;
        double value;
    };
    const std::vector<Case> cases = {
        {"12.99", true, 12.99},
        {"US$ 12.99", true, 12.99},
        {"12,99 €", true, 12.99},  // a decimal comma when
                                   // the text has no
                                   // point
        {"1,5", true, 1.5},
        {"1,299.00", true, 1299.0},  // with a point present the comma groups digits
        {".5", true, 0.5},
        {"7", true, 7.0},
        {"abc", false, 0.0},
        {"a.b", false, 0.0},
        {"", false, 0.0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a failed call writes 0 to the output and does not leave the
        // old value there.
        double asDouble = -1.0;
        float asFloat = -1.0f;
        EXPECT_EQ(StringExtensions::TryGetFloatingValue(c.text, asDouble), c.parsed) << c.text;
        EXPECT_EQ(StringExtensions::TryGetFloatingValue(c.text, asFloat), c.parsed) << c.text;
        EXPECT_DOUBLE_EQ(asDouble, c.value) << c.text;
        EXPECT_FLOAT_EQ(asFloat, static_cast<float>(c.value)) << c.text;
    }

    // Fifty nines are about 1e50, beyond the float range of about 3.4e38 but well within that of
    // double. The same text thus fails for one overload and succeeds for the other.
    const std::string huge(50, '9');
    float asFloat = -1.0f;
    double asDouble = -1.0;
    EXPECT_FALSE(StringExtensions::TryGetFloatingValue(huge, asFloat));
    EXPECT_EQ(asFloat, 0.0f);
    EXPECT_TRUE(StringExtensions::TryGetFloatingValue(huge, asDouble));
    EXPECT_DOUBLE_EQ(asDouble, 1e50);
}

// Here a comma never marks decimals: "1,5" is 15 and "12,99 €" is 1299, where TryGetFloatingValue
// reads 1.5 and 12.99. Swapping the two functions changes amounts without any error.
TEST(StringExtensionsTest, InvariantFloatingValueGroupsDigitsAtTheComma) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"1,5", 15.0}, {"[1,000", 1000.0}, {"12,99 €", 1299.0}, {"1,299.00", 1299.0}, {"12.5", 12.5}};
    for (const auto& [text, value] : cases) {
        double number = -1.0;
        EXPECT_TRUE(StringExtensions::TryGetInvariantFloatingValue(text, number)) << text;
        EXPECT_DOUBLE_EQ(number, value) << text;
    }
    double number = -1.0;
    EXPECT_FALSE(StringExtensions::TryGetInvariantFloatingValue("none", number));
}

// A bare number or string is a complete JSON text, while a trailing comma, a second value or blank
// text is not. Broken input gives false, or the unchanged text, and no exception.
TEST(StringExtensionsTest, JsonChecksNeverThrow) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"a":[1,2,{"b":null}]})", true},
        {"[]", true},
        {"42", true},
        {R"("text")", true},
        {"", false},
        {"   ", false},
        {"{", false},
        {R"({"a":1,})", false},
        {"{} {}", false},
        {"not json", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(StringExtensions::IsValidJson(text), valid) << text;
        if (!valid) {
            EXPECT_EQ(StringExtensions::PrettifyJson(text), text) << "a broken text comes back as it was";
        }
    }
    // The long number must keep all its digits, which it would lose if it were read as a double
    // and written again.
    EXPECT_EQ(StringExtensions::PrettifyJson(R"({"a":[1,2],"big":123456789012345678901234567890})"),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"big\": 123456789012345678901234567890\n}");
}

TEST(StringExtensionsTest, Md5IsLowerCaseHexOfTheUtf8Bytes) {
    // The 16 bytes of the hash are written as 32 lower-case digits; upper case would fail wherever
    // the results are compared as text.
    EXPECT_EQ(StringExtensions::ToMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtensions::ToMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// The check only reports. A blank value is logged and still returned, so the caller goes on with
// it, and " x " comes back with its spaces.
TEST(StringExtensionsTest, ValidateParameterLogsBlankValuesAndPassesEverythingOn) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"maxSdkKey-123", false}, {"", true}, {" \t\n", true}, {" x ", false}};
    for (const auto& [value, logged] : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(StringExtensions::ValidateParameter(value, "AdUnitId"), value);
        EXPECT_EQ(log.Count(LogLevel::Error), logged ? 1u : 0u) << '"' << value << '"';
        if (logged) {
            EXPECT_TRUE(log.Contains("Parameter 'AdUnitId' is invalid.", LogLevel::Error));
        }
    }
}

}  // namespace
}  // namespace tobrins::common
