/*
 * Pins StringHash32 to known 32-bit FNV-1a values, at compile time and at run time, and checks
 * that it reacts to content, order and length.
 */
#include "platform/codec/StringHash32.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::codec {
namespace {

// Usable where a constant is needed, e.g. as a switch label.
static_assert(StringHash32("a") == static_cast<std::int32_t>(0xe40c292cU));

TEST(StringHash32Test, MatchesFnv1aOverTheBytes) {
    struct Case {
        std::string text;
        std::uint32_t hash;
    };
    // The empty string gives the starting value unchanged. For "a", 0x811c9dc5 is XORed with 0x61
    // and multiplied by 0x01000193, giving 0xe40c292c modulo 2^32.
    const std::vector<Case> cases = {
        {"", 0x811c9dc5U},
        {"a", 0xe40c292cU},
        {"foobar", 0xbf9cf968U},
        // Bytes above 0x7F count as unsigned values.
        {"\xff", 0x7a0b824eU},
        {"\xc3\xa9", 0x1e9de8c1U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHash32(c.text), static_cast<std::int32_t>(c.hash));
    }
}

TEST(StringHash32Test, DependsOnEveryByteAndItsPosition) {
    const std::string formula = "level * 2 + zone";
    EXPECT_EQ(StringHash32(formula), StringHash32(std::string{formula}));
    EXPECT_NE(StringHash32("ab"), StringHash32("ba"));
    // The explicit length keeps the zero byte, which must change the hash.
    EXPECT_NE(StringHash32("a"), StringHash32(std::string("a\0", 2)));
    EXPECT_NE(StringHash32(formula), StringHash32("level * 2 + zonE"));
}

}  // namespace
}  // namespace tobrins::platform::codec
