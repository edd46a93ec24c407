/*
 * Checks that GZipCompressor restores what it packed, both as raw bytes and as Base64 text, that
 * broken input raises CodecError, and that GetSize formats byte counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/GZipCompressor.h"
#include "platform/codec/Base64.h"
#include "platform/codec/CodecError.h"

namespace tobrins::common {
namespace {

using platform::codec::CodecError;

TEST(GZipCompressorTest, TextsSurviveTheBase64RoundTrip) {
    std::string large;
    for (int i = 0; i < 20000; ++i) {
        // Only 40 different levels repeat over 20000 entries, which makes the text redundant
        // enough for the one-tenth bound below.
        large += R"({"level":)" + std::to_string(i % 40) + "},";
    }
    const std::vector<std::string> texts = {"", "a", "Main/level.json", "Ünïcödé ✓ 日本語", large};
    for (const std::string& text : texts) {
        const std::string packed = GZipCompressor::CompressToBase64(text);
        EXPECT_EQ(GZipCompressor::DecompressFromBase64(packed), text);
        const std::string gzip = platform::codec::Base64::Decode(packed);
        ASSERT_GE(gzip.size(), 2u);
        EXPECT_EQ(gzip.substr(0, 2), "\x1f\x8b") << "not a gzip stream";
    }
    EXPECT_LT(GZipCompressor::CompressToBase64(large).size(), large.size() / 10);

    // The explicit length of 10 keeps the zero bytes. Without it the string would end at its first
    // byte and be empty.
    const std::string bytes("\0\x01\xff\0binary", 10);
    EXPECT_EQ(GZipCompressor::Decompress(GZipCompressor::Compress(bytes)), bytes);
}

TEST(GZipCompressorTest, BrokenInputIsAnErrorForTheCaller) {
    EXPECT_THROW(GZipCompressor::DecompressFromBase64("not base64!"), CodecError);
    // This is valid Base64, so decoding succeeds and the error has to come from the gzip stage.
    EXPECT_THROW(GZipCompressor::DecompressFromBase64(platform::codec::Base64::Encode("plain text")),
                 CodecError);
    std::string truncated = GZipCompressor::Compress("some text to compress");
    // A gzip stream ends with the length of the original data in four bytes. Cutting just these
    // leaves the compressed part whole, so the end of the stream must be checked too.
    truncated.resize(truncated.size() - 4);
    EXPECT_THROW(GZipCompressor::Decompress(truncated), CodecError);
}

TEST(GZipCompressorTest, SizesInTheLargestUnitReached) {
    const std::int64_t kb = 1024;
    // Results carry at most one decimal: 1536 / 1024 is 1.5. The minimum of int64 has no positive
    // counterpart in that type, so negating it directly would overflow.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0Byte"},
        {1, "1Byte"},
        {1000, "1000Byte"},
        {1023, "1023Byte"},
        {kb, "1KB"},
        {1536, "1.5KB"},
        {1280, "1.2KB"},  // 1.25: a half goes to the even neighbour
        {1408, "1.4KB"},  // 1.375
        {1331, "1.3KB"},
        {kb * kb, "1MB"},
        {-2048, "-2KB"},
        {kb * kb * kb * kb * kb, "1PB"},  // an exact power is not one unit short
        {kb * kb * kb * kb * kb * kb, "1EB"},
        {std::numeric_limits<std::int64_t>::max(), "8EB"},
        {std::numeric_limits<std::int64_t>::min(), "-8EB"},
    };
    for (const auto& [count, expected] : cases) {
        EXPECT_EQ(GZipCompressor::GetSize(count), expected) << count;
    }
    // Bytes are counted, not characters: the accented letter takes two, so five letters give 6.
    EXPECT_EQ(GZipCompressor::GetSize(std::string_view("h\xc3\xa9llo")), "6Byte");
}

}  // namespace
}  // namespace tobrins::common
