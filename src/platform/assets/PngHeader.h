#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tobrins::platform::assets {

// The size of a PNG image, from its signature and header chunk; the pixels are the drawing
// backend's business.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    // Nothing when the bytes are no PNG image or its size is zero.
    static std::optional<PngHeader> Read(const std::vector<std::uint8_t>& bytes);
};

}  // namespace tobrins::platform::assets
