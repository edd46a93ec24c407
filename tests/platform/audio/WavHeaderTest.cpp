#include "platform/audio/WavHeader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::audio {
namespace {

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutTag(std::vector<std::uint8_t>& bytes, const char* tag) {
    // One byte at a time: GCC 12's optimiser takes a range insert into an empty vector for an
    // overflow and warns.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// A 16-bit mono file at the rate, with an odd-sized chunk the reader must step over.
std::vector<std::uint8_t> Wave(std::uint32_t rate, std::uint32_t dataBytes) {
    std::vector<std::uint8_t> bytes;
    PutTag(bytes, "RIFF");
    Put32(bytes, 0);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "LIST");
    Put32(bytes, 3);
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    bytes.insert(bytes.end(), {1, 0, 1, 0});
    Put32(bytes, rate);
    Put32(bytes, rate * 2);
    bytes.insert(bytes.end(), {2, 0, 16, 0});
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    bytes.resize(bytes.size() + dataBytes);
    return bytes;
}

TEST(WavHeaderTest, TheLengthFollowsTheDataAndTheRateAndOtherFilesHaveNone) {
    const std::optional<WavHeader> header = WavHeader::Read(Wave(16000, 16000));
    ASSERT_TRUE(header.has_value());
    EXPECT_DOUBLE_EQ(header->LengthSeconds(), 0.5);

    // A truncated file counts what it holds.
    std::vector<std::uint8_t> truncated = Wave(16000, 16000);
    truncated.resize(truncated.size() - 8000);
    EXPECT_DOUBLE_EQ(WavHeader::Read(truncated)->LengthSeconds(), 0.25);

    const std::string ogg = "OggS....................";
    EXPECT_FALSE(WavHeader::Read({ogg.begin(), ogg.end()}).has_value());
    EXPECT_FALSE(WavHeader::Read(Wave(0, 100)).has_value());
    EXPECT_FALSE(WavHeader::Read({}).has_value());
}

}  // namespace
}  // namespace tobrins::platform::audio
