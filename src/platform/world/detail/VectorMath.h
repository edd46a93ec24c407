#pragma once

#include <cmath>

#include "platform/engine/Vector3.h"

namespace tobrins::platform::world::detail {

inline float Dot(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The unit vector along v, or zero when v has no direction (zero or not finite).
inline engine::Vector3 Normalized(const engine::Vector3& v) {
    const float length = v.Magnitude();
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return engine::Vector3::Zero();
    }
    return v / length;
}

}  // namespace tobrins::platform::world::detail
