#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::platform::engine::tween::detail {

// The offsets a position shake passes through: one random turn per vibration, each roughly
// opposite the last (within the randomness, in degrees), ending back at no offset. Drawn once
// when the shake is made, so a seeded random source gives the same shake every run.
class ShakePath {
public:
    ShakePath(double duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
              device::RandomSource& random);

    // The offset at a progress 0..1; exactly zero at both ends.
    Vector3 OffsetAt(double progress) const;

    const std::vector<Vector3>& Points() const { return points_; }

private:
    std::vector<Vector3> points_;  // the first and the last are zero
};

}  // namespace tobrins::platform::engine::tween::detail
