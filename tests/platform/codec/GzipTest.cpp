/*
 * Passes strings through Gzip::Compress and Gzip::Decompress, compares the result with the
 * original, and then exchanges files with the gzip command-line tool. The larger inputs come from
 * two deterministic generators, so a failure repeats on the next run. Bad input goes both to
 * Decompress, which must throw CodecError, and to TryDecompress, which must return an empty
 * optional. Files are needed just for the exchange with the tool and sit in a directory that lives
 * as long as its test.
 */
#include "platform/codec/Gzip.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

// Ends on a whole line, so the size passes 1,500,000 by less than one line of 48 or 49 bytes. The
// amount cycles through 0 to 96, which keeps the text highly compressible.
std::string RepetitiveText() {
    std::string text;
    for (int i = 0; text.size() < 1'500'000; ++i) {
        text += "{\"path\":\"Main/UserResources.json\",\"amount\":\"" + std::to_string(i % 97) + "\"}\n";
    }
    return text;
}

std::string Binary() {
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < 70'000; ++i) {
        // Unsigned arithmetic wraps at 2^32, so the sequence is the same everywhere. From 12345
        // the first state is 3554416254, whose top byte is 0xD3. The top byte is taken because the
        // low bits of such a generator repeat after short cycles.
        state = state * 1103515245U + 12345U;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

bool HasGzipTool() {
    return std::system("command -v gzip >/dev/null 2>&1") == 0;
}

class TempDir {
public:
    // Needs a running test, since current_test_info() is null outside one. The process id and test
    // name keep parallel runs apart.
    TempDir()
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("tobrins-gzip-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The stream is closed on return, so a tool started next sees the complete file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GzipTest, RoundTripsTextAndBinary) {
    const std::string repetitive = RepetitiveText();
    const std::vector<std::string> inputs = {"", "a", std::string("\x00\x1f\x8b\xff", 4), Binary(),
                                             repetitive};
    for (const std::string& input : inputs) {
        // The sizes 0, 1, 4, 70,000 and about 1.5 million all differ, so the size alone identifies
        // the failing input.
        SCOPED_TRACE(input.size());
        const std::string compressed = Gzip::Compress(input);
        ASSERT_GE(compressed.size(), 18U);  // header and trailer
        EXPECT_EQ(compressed.substr(0, 3), "\x1f\x8b\x08");
        EXPECT_EQ(Gzip::Decompress(compressed), input);
    }
    EXPECT_LT(Gzip::Compress(repetitive).size(), repetitive.size() / 20);
}

// A few hundred kilobytes of gzip can inflate to gigabytes: the output stops at the limit, the
// members of one stream counted together, and the default limit holds without being asked for.
TEST(GzipTest, AStreamThatInflatesBeyondTheLimitIsRefused) {
    constexpr std::size_t limit = 1024 * 1024;
    // Two halves reach the limit exactly, so the one-byte third member is what takes the stream
    // over it. A limit applied to each member separately would let that case through.
    const std::string half(limit / 2, ' ');
    struct Case {
        const char* name;
        std::string gzip;
        std::size_t limit;
        bool refused;
    };
    const std::vector<Case> cases{
        {"exactly the limit", Gzip::Compress(std::string(limit, ' ')), limit, false},
        {"one byte over", Gzip::Compress(std::string(limit + 1, ' ')), limit, true},
        {"members over together", Gzip::Compress(half) + Gzip::Compress(half) + Gzip::Compress("x"), limit,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) {
            EXPECT_THROW((void)Gzip::Decompress(c.gzip, c.limit), CodecError);
            EXPECT_FALSE(Gzip::TryDecompress(c.gzip, c.limit).has_value());
        } else {
            // Comparing with the limit works because the accepted case inflates to exactly that
            // size. An accepted case with smaller output would need its own expected size.
            EXPECT_EQ(Gzip::Decompress(c.gzip, c.limit).size(), c.limit);
        }
    }
    const std::string bomb = Gzip::Compress(std::string(Gzip::DefaultMaxOutputBytes + 1, ' '));
    EXPECT_THROW((void)Gzip::Decompress(bomb), CodecError);
    EXPECT_FALSE(Gzip::TryDecompress(bomb).has_value());
}

TEST(GzipTest, ConcatenatedMembersDecompressToTheirConcatenation) {
    const std::string first = "first member ";
    const std::string second = RepetitiveText();
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(first) + Gzip::Compress(second)), first + second);
}

TEST(GzipTest, EmptyInputIsEmptyOutput) {
    EXPECT_EQ(Gzip::Decompress(""), "");
    // Success with no bytes: the optional holds an empty string, unlike the empty optional that
    // reports a failure.
    EXPECT_EQ(Gzip::TryDecompress(""), std::optional<std::string>{""});
}

TEST(GzipTest, CorruptInputFailsCleanly) {
    const std::string valid = Gzip::Compress(RepetitiveText().substr(0, 5000));
    std::string flippedPayload = valid;
    flippedPayload[valid.size() / 2] = static_cast<char>(flippedPayload[valid.size() / 2] ^ 0x01);
    std::string wrongLength = valid;
    // The trailer's last four bytes are the uncompressed length, low byte first. For 5000 they are
    // 88 13 00 00, and flipping the lowest bit of the last one claims 16,782,216 bytes.
    wrongLength[valid.size() - 1] = static_cast<char>(wrongLength[valid.size() - 1] ^ 0x01);
    std::string wrongChecksum = valid;
    // Eight bytes from the end is the first byte of the CRC-32, which precedes the length.
    wrongChecksum[valid.size() - 8] = static_cast<char>(wrongChecksum[valid.size() - 8] ^ 0x01);
    std::string wrongMethod = valid;
    // The third header byte names the compression method, where 8 is deflate.
    wrongMethod[2] = 0x07;

    struct Case {
        const char* name;
        std::string bytes;
    };
    // Trailing bytes are accepted just when they form another member, so "garbage" fails where a
    // second Compress result would not. The zlib case passes its length because it contains a zero
    // byte.
    const std::vector<Case> cases = {
        {"plain text", "this is not gzip"},
        {"magic only", "\x1f\x8b"},
        {"header only", valid.substr(0, 10)},
        {"truncated in the middle", valid.substr(0, valid.size() / 2)},
        {"trailer cut by one byte", valid.substr(0, valid.size() - 1)},
        {"flipped payload bit", flippedPayload},
        {"wrong length in trailer", wrongLength},
        {"wrong checksum in trailer", wrongChecksum},
        {"unknown method", wrongMethod},
        {"trailing garbage", valid + "garbage"},
        {"zlib stream, not gzip", std::string("\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15", 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW((void)Gzip::Decompress(c.bytes), CodecError);
        EXPECT_FALSE(Gzip::TryDecompress(c.bytes).has_value());
    }
}

TEST(GzipTest, InteroperatesWithTheGzipTool) {
    if (!HasGzipTool()) {
        GTEST_SKIP() << "gzip is not installed";
    }
    const TempDir dir;
    const std::string text = RepetitiveText();

    WriteFile(dir.File("ours.gz"), Gzip::Compress(text));
    const std::string toolDecompress =
        "gzip -dc '" + dir.File("ours.gz").string() + "' > '" + dir.File("ours.txt").string() + "'";
    ASSERT_EQ(std::system(toolDecompress.c_str()), 0);
    EXPECT_EQ(ReadFile(dir.File("ours.txt")), text);

    WriteFile(dir.File("theirs.txt"), text);
    // -c leaves theirs.txt in place and writes to standard output. GNU gzip by default also stores
    // the input's name in the header, an optional field that Decompress then has to skip.
    const std::string toolCompress =
        "gzip -9 -c '" + dir.File("theirs.txt").string() + "' > '" + dir.File("theirs.gz").string() + "'";
    ASSERT_EQ(std::system(toolCompress.c_str()), 0);
    EXPECT_EQ(Gzip::Decompress(ReadFile(dir.File("theirs.gz"))), text);
}

}  // namespace
}  // namespace tobrins::platform::codec
