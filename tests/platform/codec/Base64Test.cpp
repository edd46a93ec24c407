/*
 * Checks Base64 in both directions against fixed pairs, by round trips over all byte values, and
 * with malformed input. Decoding comes in two forms that must agree on what is malformed:
 * TryDecode gives an empty optional and Decode throws CodecError.
 */
#include "platform/codec/Base64.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

std::string AllByteValues() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap to 0 after 255 and the loop would
    // never end.
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes;
}

TEST(Base64Test, KnownVectorsBothWays) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The last two rows reach the characters + and /. Bytes fb ff split into the six-bit values
    // 62, 63 and 60, which are written as +, / and 8, with one = of padding.
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},
        {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes);
    }
}

TEST(Base64Test, EveryByteValueRoundTripsAtEachPaddingLength) {
    const std::string all = AllByteValues();
    // 256 bytes leave one byte over after groups of three, 255 leave none and 254 leave two, so
    // the text ends in two, no and one padding characters.
    for (std::size_t length : {all.size(), all.size() - 1, all.size() - 2}) {
        const std::string bytes = all.substr(0, length);
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(text.size() % 4, 0U);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
}

TEST(Base64Test, RejectsMalformedText) {
    for (const char* text : {
             "Zg=",        // length not a multiple of four
             "Zg",         // padding missing
             "Z===",       // too much padding
             "====",       // padding only
             "Zm=v",       // padding inside a group
             "Zg==Zg==",   // padding before the end
             "Zm9-",       // URL-safe alphabet
             "Zm9_",       // URL-safe alphabet
             "Zm9vYmF\n",  // line break
             "Zm9 YmFy",   // blank
             "Zm9\xc3",    // non-ASCII byte
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::TryDecode(text).has_value());
        EXPECT_THROW((void)Base64::Decode(text), CodecError);
    }
    // Kept out of the loop because a plain C string would end at the NUL; the explicit length
    // makes it the fourth character.
    EXPECT_FALSE(Base64::TryDecode(std::string_view{"Zm9\0", 4}).has_value());
}

TEST(Base64Test, IgnoresUnusedLowBitsOfTheLastCharacter) {
    // One byte fills the first character and two bits of the second, so the low four bits of "h"
    // are dropped. "Zg==" and "Zh==" therefore both decode to "f", and encoding again need not
    // give back the same text.
    EXPECT_EQ(Base64::Decode("Zh=="), "f");
    EXPECT_EQ(Base64::Decode("Zm9="), "fo");
}

}  // namespace
}  // namespace tobrins::platform::codec
