/*
 * Checks the UTF-8 conversions in both directions, and to UTF-16, with emphasis on input that has
 * no valid reading. Broken bytes and unencodable code points become the replacement character
 * instead of stopping the conversion.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace tobrins::platform::text {
namespace {

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
    // One character for each encoded length, from one byte to four.
    const std::string text = "a\xD0\xAF\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, Я, €, 😀
    const std::vector<char32_t> expected = {U'a', U'\u042F', U'\u20AC', U'\U0001F600'};
    EXPECT_EQ(Utf8::Decode(text), expected);
    EXPECT_EQ(Utf8::Encode(expected), text);
}

TEST(Utf8Test, BrokenBytesReadAsReplacementOneByteEach) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> expected;
    };
    const std::vector<Case> cases = {
        {"\x80x", {Utf8::kReplacement, U'x'}},                          // stray continuation
        {"\xD0", {Utf8::kReplacement}},                                 // truncated at the end
        {"\xE2\x82x", {Utf8::kReplacement, Utf8::kReplacement, U'x'}},  // truncated inside
        {"\xC0\xAF", {Utf8::kReplacement, Utf8::kReplacement}},         // overlong '/'
        {"\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},  // surrogate
        {"\xF4\x90\x80\x80", std::vector<char32_t>(4, Utf8::kReplacement)},              // > U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8Test, Utf16UsesSurrogatePairsAboveTheBasicPlane) {
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(Utf8::ToUtf16("a\xF0\x9F\x98\x80"), (std::vector<std::uint16_t>{0x61, 0xD83D, 0xDE00}));
}

TEST(Utf8Test, UnencodableCodePointsAreWrittenAsReplacement) {
    // A surrogate and the first value past U+10FFFF each become EF BF BD, which is U+FFFD.
    EXPECT_EQ(Utf8::Encode({char32_t{0xD800}, char32_t{0x110000}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tobrins::platform::text
