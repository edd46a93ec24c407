#pragma once

#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine {

// Placement of a scene object relative to its parent (or to the scene for a root object).
// Only the local values exist for now; nothing composes them along the hierarchy yet.
struct Transform {
    Vector3 localPosition = Vector3::Zero();
    // Euler angles in degrees.
    Vector3 localRotation = Vector3::Zero();
    Vector3 localScale = Vector3::One();
};

}  // namespace tobrins::platform::engine
