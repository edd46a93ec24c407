/*
 * Checks random GUIDs, their two text forms and the parser that reads both back. Generated values
 * are matched against patterns because they cannot be known in advance, while formatting and
 * parsing use one GUID built from fixed bytes.
 */
#include "platform/codec/Guid.h"

#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace tobrins::platform::codec {
namespace {

TEST(GuidTest, NewV4HasVersionVariantAndLowerCaseForms) {
    // The third group starts with 4 for the version, and the fourth with 8, 9, a or b because the
    // variant fixes only the top two bits of that digit.
    const std::regex hyphenated{"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"};
    const std::regex compact{"[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"};
    // Repeated because a digit left random by mistake would still match now and then: a random
    // version digit is 4 once in sixteen times.
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewV4();
        const std::string text = guid.ToString();
        ASSERT_TRUE(std::regex_match(text, hyphenated)) << text;
        ASSERT_TRUE(std::regex_match(guid.ToStringN(), compact)) << guid.ToStringN();
        std::string withoutHyphens = text;
        std::erase(withoutHyphens, '-');
        EXPECT_EQ(withoutHyphens, guid.ToStringN());
    }
    EXPECT_TRUE(std::regex_match(Guid::NewV4Text(), hyphenated));
    EXPECT_TRUE(std::regex_match(Guid::NewV4TextN(), compact));
}

TEST(GuidTest, NewV4ValuesDoNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Guid::NewV4TextN());
    }
    // The set drops duplicates, so a single repeated value would leave fewer than 1000.
    EXPECT_EQ(seen.size(), 1000U);
}

TEST(GuidTest, TextFormsFollowByteOrder) {
    Guid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 17 is hex 11, so byte i prints as its own digit twice, up to 15 * 17 = 255 or ff. A byte
        // out of place shows at once in the text.
        bytes[i] = static_cast<std::uint8_t>(i * 17);
    }
    const Guid guid{bytes};
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToStringN(), "00112233445566778899aabbccddeeff");
    // Upper-case digits are accepted when parsing, although output is always lower case.
    EXPECT_EQ(Guid::TryParse("00112233-4455-6677-8899-AABBCCDDEEFF"), guid);
    EXPECT_EQ(Guid::TryParse("00112233445566778899aabbccddeeff"), guid);
}

TEST(GuidTest, TryParseRejectsMalformedText) {
    // The hyphens must be either all present in their places or all absent; the last row has just
    // one. Braces around an otherwise valid GUID are refused too.
    for (const char* text : {
             "",
             "00112233-4455-6677-8899-aabbccddeef",    // short
             "00112233-4455-6677-8899-aabbccddeeff0",  // long
             "001122334-455-6677-8899-aabbccddeeff",   // hyphen misplaced
             "00112233-4455-6677-8899-aabbccddeefg",   // not hex
             "00112233+4455-6677-8899-aabbccddeeff",   // wrong separator
             "{00112233-4455-6677-8899-aabbccddeeff}",
             "0011223344556677-8899aabbccddeeff",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::TryParse(text).has_value());
    }
}

TEST(GuidTest, DefaultIsEmpty) {
    EXPECT_TRUE(Guid{}.IsEmpty());
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    // A generated GUID can never be empty, since its version digit is 4.
    EXPECT_FALSE(Guid::NewV4().IsEmpty());
}

}  // namespace
}  // namespace tobrins::platform::codec
