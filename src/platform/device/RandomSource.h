#pragma once

#include <cstdint>
#include <random>

namespace tobrins::platform::device {

// A seedable source of random numbers. For one seed it gives the same sequence on every run and
// every standard library: the engine is std::mt19937, whose output the standard fixes, and the
// mapping to ranges is our own arithmetic rather than the library's distributions.
class RandomSource {
public:
    // Seeded from TOBRINS_RANDOM_SEED when it holds a number (a run that must be repeated
    // exactly), else from the operating system.
    RandomSource();
    explicit RandomSource(std::uint32_t seed);

    void SetSeed(std::uint32_t seed);

    // Uniform in [min, max); min when max <= min.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);
    // Uniform in [min, max], both ends included; the ends may come in either order.
    float NextFloat(float min, float max);
    // Uniform in [0, 1).
    float NextFloat01();
    // True with the given probability: never at 0 or below, always at 1 or above.
    bool NextBool(double probability);
    std::uint32_t NextUInt32();

    // The process-wide source, made at first use.
    // SetCurrent swaps it (tests); nullptr restores the default.
    static RandomSource& Current();
    static void SetCurrent(RandomSource* source);

    static std::uint32_t SeedFromOperatingSystem();
    static std::uint32_t DefaultSeed();

private:
    std::mt19937 engine_;
};

}  // namespace tobrins::platform::device
