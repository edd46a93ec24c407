#pragma once

#include <algorithm>

#include "platform/engine/Vector3.h"

namespace tobrins::platform::world {

// An axis-aligned box in world space, as a centre and half sizes.
struct Bounds {
    engine::Vector3 center = engine::Vector3::Zero();
    engine::Vector3 extents = engine::Vector3::Zero();

    friend bool operator==(const Bounds&, const Bounds&) = default;

    static Bounds FromMinMax(const engine::Vector3& min, const engine::Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    engine::Vector3 Min() const { return center - extents; }
    engine::Vector3 Max() const { return center + extents; }
    engine::Vector3 Size() const { return extents * 2.0f; }

    // Faces included, so a flat box (one size zero) still contains the points on it.
    bool Contains(const engine::Vector3& point) const {
        const engine::Vector3 min = Min();
        const engine::Vector3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }

    // Grows the box just enough to take the point in.
    void Encapsulate(const engine::Vector3& point) {
        const engine::Vector3 min = Min();
        const engine::Vector3 max = Max();
        *this = FromMinMax({std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                           {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)});
    }
};

}  // namespace tobrins::platform::world
