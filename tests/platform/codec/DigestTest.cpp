/*
 * Checks MD5 and SHA-256 digests against known values. The digest functions return raw bytes in a
 * string, which ToHex or Base64 then turns into text; Md5Hex does both steps for MD5 and must
 * match them done separately.
 */
#include "platform/codec/Digest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Base64.h"

namespace tobrins::platform::codec {
namespace {

TEST(DigestTest, Md5KnownVectors) {
    struct Case {
        std::string text;
        const char* hex;
    };
    // The row of 80 digits is longer than MD5's 64-byte block, so it also covers carrying state
    // from one block to the next.
    const std::vector<Case> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // UTF-8 of e-acute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Digest::Md5Hex(c.text), c.hex);
        EXPECT_EQ(Digest::ToHex(Digest::Md5(c.text)), c.hex);
        EXPECT_EQ(Digest::Md5(c.text).size(), 16U);
    }
    // Bytes after an embedded NUL are digested too.
    EXPECT_NE(Digest::Md5Hex(std::string("a\0b", 3)), Digest::Md5Hex("a"));
}

TEST(DigestTest, Sha256KnownVectors) {
    EXPECT_EQ(Digest::ToHex(Digest::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Base64 is given the raw 32 bytes, not their hex form, which makes 44 characters ending in a
    // single =.
    EXPECT_EQ(Base64::Encode(Digest::Sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

TEST(DigestTest, ToHexIsLowerCaseAndKeepsLeadingZeros) {
    // Bytes ab and ff are negative where char is signed, so they must be converted as unsigned to
    // give two digits each. The explicit length keeps the leading NUL in the string.
    EXPECT_EQ(Digest::ToHex(std::string("\x00\x0f\xab\xff", 4)), "000fabff");
    EXPECT_EQ(Digest::ToHex(""), "");
}

}  // namespace
}  // namespace tobrins::platform::codec
