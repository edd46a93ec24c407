#pragma once

#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/world/Ray.h"

namespace tobrins::platform::world {

// The points p with Dot(normal, p) + distance == 0. The normal is kept at unit length; a plane
// built from a zero normal is degenerate and no ray meets it.
class Plane {
public:
    Plane(const engine::Vector3& normal, float distance);

    // The plane through the point, facing along the normal.
    static Plane FromNormalAndPoint(const engine::Vector3& normal, const engine::Vector3& point);

    const engine::Vector3& Normal() const { return normal_; }
    float Distance() const { return distance_; }

    // Signed distance of the point from the plane, positive on the side the normal faces.
    float SignedDistance(const engine::Vector3& point) const;

    // The distance along the ray at which it meets the plane. Nothing when the ray runs parallel
    // to the plane, when the plane lies behind the ray's origin or passes through it (a distance
    // that is not positive), or when the plane or the ray is degenerate.
    std::optional<float> Raycast(const Ray& ray) const;

private:
    engine::Vector3 normal_;
    float distance_;
};

}  // namespace tobrins::platform::world
