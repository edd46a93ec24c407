/*
 * Computes, without keeping state, the velocity that carries an item to the nearest point of a
 * flat ring around the magnet.
 */
#include "vudovorav/MagnetRing.h"

#include <algorithm>

namespace tobrins::vudovorav {

platform::engine::Vector3 MagnetPullVelocity(const platform::engine::Vector3& item,
                                             const platform::engine::Vector3& magnet, float reach,
                                             float force, float stepSeconds) {
    using platform::engine::Vector3;
    const Vector3 offset{item.x - magnet.x, item.y - magnet.y, 0.0f};
    const float distance = offset.Magnitude();
    const Vector3 direction = distance > 0.00001f ? offset / distance : Vector3::Zero();
    const Vector3 target = Vector3{magnet.x, magnet.y, item.z} + MagnetRingRadius * direction;
    const Vector3 delta = target - item;
    // A reach inside the ring would divide by nothing or pull outward.
    const float span = std::max(reach - MagnetRingRadius, 0.001f);
    // With a reach of 2.75, an item 2.75 out has a delta of 2 over a span of 2, so w is 1 and the
    // factor 1.1. The added 0.1 keeps a pull going near the ring, where w falls toward 0.
    const float w = delta.Magnitude() / span;
    return delta * (force * stepSeconds * (w * w + 0.1f));
}

}  // namespace tobrins::vudovorav
