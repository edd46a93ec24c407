#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::vudovorav {

// The magnet gathers items on a ring this far from its centre.
inline constexpr float MagnetRingRadius = 0.75f;
// How many items it pulls at once.
inline constexpr int MaxMagnetizedItems = 50;
// The mass a pulled item takes, so that it follows the pull and barely pushes what it meets.
inline constexpr float MagnetizedItemMass = 0.00001f;

// The velocity that moves an item toward its place on the ring around the magnet, faster the
// farther out it is. `reach` is the radius within which the magnet catches items; `force` the
// magnet's force and `stepSeconds` the physics step. The track is seen from above, so the ring lies
// flat around the magnet. An item at the magnet's centre is drawn to the centre (it has no
// direction of its own).
platform::engine::Vector3 MagnetPullVelocity(const platform::engine::Vector3& item,
                                             const platform::engine::Vector3& magnet, float reach,
                                             float force, float stepSeconds);

}  // namespace tobrins::vudovorav
