/*
 * Takes an image's size from the first 24 bytes of a PNG file, without decoding pixels. The length
 * test must come first, because the later steps index the bytes without bounds checks.
 */
#include "platform/assets/PngHeader.h"

#include <array>
#include <cstddef>

namespace tobrins::platform::assets {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr std::size_t kMinimumSize = 8 + 4 + 4 + 4 + 4;

// PNG stores integers highest byte first: 00 00 01 2C gives 256 + 44 = 300. The caller ensures
// that at + 3 is inside the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kMinimumSize) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (bytes[i] != kSignature[i]) {
            return std::nullopt;
        }
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        return std::nullopt;
    }
    PngHeader header{BigEndian(bytes, 16), BigEndian(bytes, 20)};
    if (header.width == 0 || header.height == 0) {
        return std::nullopt;
    }
    return header;
}

}  // namespace tobrins::platform::assets
