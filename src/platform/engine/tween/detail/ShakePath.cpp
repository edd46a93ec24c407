/*
 * Draws a closed path of random offsets once, in the constructor, and then answers queries by
 * interpolating linearly along it. Lookups draw no random numbers, so asking for the same progress
 * twice gives the same offset.
 */
#include "platform/engine/tween/detail/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/device/RandomSource.h"

namespace tobrins::platform::engine::tween::detail {
namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;

}  // namespace

ShakePath::ShakePath(double duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                     device::RandomSource& random) {
    // At least 2, so that one drawn point lies between the zero ends. A vibrato of 10 over 0.5
    // seconds gives 5 turns and 6 points.
    const int turns =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0, duration))));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    points_.reserve(static_cast<std::size_t>(turns) + 1);
    points_.push_back(Vector3::Zero());
    double heading = random.NextFloat(0.0f, 360.0f);
    for (int i = 1; i < turns; ++i) {
        heading += 180.0 + random.NextFloat(-spread, spread);
        const double tilt = random.NextFloat(-spread, spread) * 0.5;
        // With 5 turns the fade scales points 1 to 4 by 0.8, 0.6, 0.4 and 0.2.
        const double size = fadeOut ? 1.0 - static_cast<double>(i) / turns : 1.0;
        const double flat = std::cos(tilt * kDegrees);
        const Vector3 point{static_cast<float>(flat * std::cos(heading * kDegrees) * size * strength.x),
                            static_cast<float>(flat * std::sin(heading * kDegrees) * size * strength.y),
                            static_cast<float>(std::sin(tilt * kDegrees) * size * strength.z)};
        points_.push_back(point);
    }
    points_.push_back(Vector3::Zero());
}

Vector3 ShakePath::OffsetAt(double progress) const {
    const auto segments = static_cast<double>(points_.size() - 1);
    const double position = std::clamp(progress, 0.0, 1.0) * segments;
    // At progress 1 the position equals the segment count; holding the index to the last segment
    // keeps index + 1 inside the vector.
    const auto index = std::min(static_cast<std::size_t>(position), points_.size() - 2);
    const double within = position - static_cast<double>(index);
    const Vector3& from = points_[index];
    const Vector3& to = points_[index + 1];
    if (within <= 0.0) {
        return from;
    }
    if (within >= 1.0) {
        return to;
    }
    return from + (to - from) * static_cast<float>(within);
}

}  // namespace tobrins::platform::engine::tween::detail
