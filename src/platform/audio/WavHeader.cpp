/*
 * Walks the chunks of a file held in memory until it has both the byte rate and the size of the
 * samples, in whichever order they come. Little32 and TagAt read four bytes without a bounds
 * check, so Read tests the remaining size before calling them.
 */
#include "platform/audio/WavHeader.h"

#include <cstddef>
#include <cstring>

namespace tobrins::platform::audio {
namespace {

std::uint32_t Little32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    WavHeader header;
    bool hasFormat = false;
    bool hasData = false;
    // Chunks are word-aligned; a truncated last chunk counts with what is there.
    for (std::size_t at = 12; at + 8 <= bytes.size() && !(hasFormat && hasData);) {
        const std::uint32_t size = Little32(bytes, at + 4);
        if (TagAt(bytes, at, "fmt ") && size >= 16 && at + 8 + 16 <= bytes.size()) {
            header.bytesPerSecond = Little32(bytes, at + 8 + 8);
            hasFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            // A chunk that claims 1000 bytes with 600 left counts as 600.
            const std::size_t available = bytes.size() - (at + 8);
            header.dataBytes = static_cast<std::uint32_t>(size < available ? size : available);
            hasData = true;
        }
        // The pad byte after an odd chunk is not part of its size: size 5 moves on by 8 + 5 + 1 =
        // 14.
        at += 8 + static_cast<std::size_t>(size) + (size % 2);
    }
    // LengthSeconds divides by the byte rate, so zero is refused here.
    if (!hasFormat || !hasData || header.bytesPerSecond == 0) {
        return std::nullopt;
    }
    return header;
}

}  // namespace tobrins::platform::audio
