#include "platform/device/RandomSource.h"

#include <algorithm>
#include <cstdlib>

namespace tobrins::platform::device {
namespace {

constexpr std::uint64_t kOutputCount = std::uint64_t{1} << 32;

RandomSource* currentSource = nullptr;

}  // namespace

RandomSource::RandomSource() : RandomSource(DefaultSeed()) {}

RandomSource::RandomSource(std::uint32_t seed) : engine_(seed) {}

void RandomSource::SetSeed(std::uint32_t seed) {
    engine_.seed(seed);
}

std::uint32_t RandomSource::NextUInt32() {
    return static_cast<std::uint32_t>(engine_());
}

std::int32_t RandomSource::NextInt(std::int32_t min, std::int32_t max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Outputs at or above the last whole multiple of span are redrawn, so every value of the
    // range is equally likely.
    const std::uint64_t limit = kOutputCount - kOutputCount % span;
    std::uint64_t draw = NextUInt32();
    while (draw >= limit) {
        draw = NextUInt32();
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float RandomSource::NextFloat(float min, float max) {
    // Dividing by 2^32 - 1 lets both ends come out.
    const double t = static_cast<double>(NextUInt32()) / static_cast<double>(kOutputCount - 1);
    const double low = std::min(min, max);
    const double high = std::max(min, max);
    const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    return static_cast<float>(std::clamp(value, low, high));
}

float RandomSource::NextFloat01() {
    // The top 24 bits fill a float's mantissa exactly, so 1 can never come out by rounding.
    return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777216.0f);
}

bool RandomSource::NextBool(double probability) {
    // One draw whatever the probability, so a sequence does not shift when a chance is 0 or 1.
    const double t = static_cast<double>(NextUInt32()) / static_cast<double>(kOutputCount);
    return t < probability;
}

RandomSource& RandomSource::Current() {
    if (currentSource != nullptr) {
        return *currentSource;
    }
    static RandomSource defaultSource;
    return defaultSource;
}

std::uint32_t RandomSource::DefaultSeed() {
    // A run that must be repeated exactly (comparing the records two builds write) names its seed.
    if (const char* text = std::getenv("TOBRINS_RANDOM_SEED"); text != nullptr && *text != '\0') {
        char* end = nullptr;
        const unsigned long seed = std::strtoul(text, &end, 10);
        if (end != nullptr && *end == '\0') {
            return static_cast<std::uint32_t>(seed);
        }
    }
    return SeedFromOperatingSystem();
}

void RandomSource::SetCurrent(RandomSource* source) {
    currentSource = source;
}

std::uint32_t RandomSource::SeedFromOperatingSystem() {
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

}  // namespace tobrins::platform::device
