#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tobrins::platform::audio {

// The playing length of a RIFF WAVE file, from its format and data chunks; the samples are the
// output backend's business.
struct WavHeader {
    std::uint32_t bytesPerSecond = 0;
    std::uint32_t dataBytes = 0;

    double LengthSeconds() const { return static_cast<double>(dataBytes) / bytesPerSecond; }

    // Nothing when the bytes are no WAVE file or it plays nothing per second.
    static std::optional<WavHeader> Read(const std::vector<std::uint8_t>& bytes);
};

}  // namespace tobrins::platform::audio
