/*
 * Checks text formatting with numbered placeholders, optional widths and format letters. TryFormat
 * either returns the filled text or returns nothing and explains why in the error string.
 * WithoutPlaceholders takes no arguments and never refuses: it cuts out what is a well-formed
 * placeholder and leaves other braces standing.
 */
#include "common/CompositeFormat.h"

#include <gtest/gtest.h>

namespace tobrins::common {
namespace {

TEST(CompositeFormatTest, FillsPlaceholders) {
    struct Case {
        std::string format;
        LocaleArguments arguments;
        std::string expected;
    };
    // Rows to watch: D3 counts digits without the sign, so -7 gives "-007". P0 multiplies by 100
    // first, and 12.5 goes to the even 12. X shows a negative int as 32-bit two's complement. A
    // positive width aligns right, a negative one left.
    const std::vector<Case> cases = {
        {"{0} of {1}", {3, "ten"}, "3 of ten"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {0}", {7}, "{0} 7"},
        {"{0:D2}:{1:D2}", {5, 123}, "05:123"},
        {"{0:d3}", {-7}, "-007"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N1}", {1.5F}, "1.5"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:F1}", {2.25}, "2.2"},  // 2.25 is exact: halves go to even
        {"{0:F2}", {3}, "3.00"},
        {"{0:P0}", {0.125}, "12 %"},
        {"{0:X}/{0:x4}", {255}, "FF/00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0}", {0.1F}, "0.1"},
        {"{0}", {1500000.0}, "1500000"},
        {"{0}", {std::int64_t{1} << 40}, "1099511627776"},
        {"{0}",
         {platform::numeric::BigInteger::Parse("123456789012345678901234567890")},
         "123456789012345678901234567890"},
        {"{0:N0}", {platform::numeric::BigInteger::Parse("-1234567")}, "-1,234,567"},
        {"[{0,4}|{0,-4}]", {"ab"}, "[  ab|ab  ]"},
        {"[{0,3}]", {"\u044F\u044F"}, "[ \u044F\u044F]"},  // width counts characters, not bytes
        {"{0:D5}", {"text"}, "text"},                      // a text ignores the format
    };
    for (const Case& c : cases) {
        std::string error;
        const auto result = CompositeFormat::TryFormat(c.format, c.arguments, &error);
        // Fatal for the test, because the next line reads the result.
        ASSERT_TRUE(result.has_value()) << c.format << ": " << error;
        EXPECT_EQ(*result, c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, RefusesBrokenFormats) {
    const std::vector<std::string> formats = {
        "{0",    "}",        "a } b",  "{}",       "{x}",    "{2}",    "{0:Q}",    "{0:0.00}",
        "{0,x}", "{0:D200}", "{0:X}z", "{0,5000}", "{1:D2}", "{0:D}{", "{0:F2{}}", "{ 0}",
    };
    for (const std::string& format : formats) {
        std::string error;
        // Hexadecimal would accept the integer 1, so this row passes 1.5 to be refused. With a
        // single argument, "{2}" and "{1:D2}" fail because their index is past the end.
        const LocaleArguments arguments = format == "{0:X}z" ? LocaleArguments{1.5} : LocaleArguments{1};
        EXPECT_FALSE(CompositeFormat::TryFormat(format, arguments, &error).has_value()) << format;
        EXPECT_FALSE(error.empty()) << format;
    }
}

// What a text shows before (or without) its arguments: no placeholder survives, escaped braces
// read as braces, and braces that are no placeholder stay.
TEST(CompositeFormatTest, WithoutPlaceholdersLeavesOutEveryPlaceholder) {
    struct Case {
        std::string format;
        std::string shown;
    };
    // A space is allowed after the comma, so "{2, 3}" is removed, but not before the index, so "{
    // 0}" stays. In the third row the two spaces between placeholders are kept.
    const std::vector<Case> cases = {
        {"Opens at level {0}", "Opens at level "},
        {"{0}/{1}", "/"},
        {"[{0,4}|{1,-4}|{2, 3}] {0:D2} {3:N0}", "[||]  "},
        {"{{0}} {0}", "{0} "},
        {"{12}x", "x"},
        {"Broken {0", "Broken {0"},
        {"{x} {} { 0} a } b", "{x} {} { 0} a } b"},
        {"{{ {0} }}", "{  }"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::WithoutPlaceholders(c.format), c.shown) << c.format;
    }
}

}  // namespace
}  // namespace tobrins::common
