/*
 * Builds planes with a unit normal and measures points and rays against them. Both ways of
 * building end in the same constructor, and the dot products give world distances only because the
 * normal has length 1.
 */
#include "platform/world/Plane.h"

#include <cmath>

#include "platform/world/detail/VectorMath.h"

namespace tobrins::platform::world {
namespace {

// Below this the ray counts as parallel: the meeting point would lie absurdly far away.
constexpr float kParallelEpsilon = 1e-6f;

}  // namespace

Plane::Plane(const engine::Vector3& normal, float distance)
    : normal_(detail::Normalized(normal)), distance_(distance) {}

Plane Plane::FromNormalAndPoint(const engine::Vector3& normal, const engine::Vector3& point) {
    const engine::Vector3 unit = detail::Normalized(normal);
    // Normal (0, 2, 0) and point (5, 3, 1) give unit (0, 1, 0) and distance -3.
    return Plane(unit, -detail::Dot(unit, point));
}

float Plane::SignedDistance(const engine::Vector3& point) const {
    return detail::Dot(normal_, point) + distance_;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float facing = detail::Dot(ray.Direction(), normal_);
    if (!std::isfinite(facing) || std::fabs(facing) < kParallelEpsilon) {
        return std::nullopt;
    }
    // Solves Dot(normal, origin + t * direction) + distance = 0 for t. From height 10 straight
    // down onto y = 0, facing is -1 and t = -10 / -1 = 10.
    const float distance = (-detail::Dot(ray.Origin(), normal_) - distance_) / facing;
    if (!std::isfinite(distance) || !(distance > 0.0f)) {
        return std::nullopt;
    }
    return distance;
}

}  // namespace tobrins::platform::world
