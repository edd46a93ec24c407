/*
 * Places a sphere by its object's transform and finds where a ray first enters it, by solving the
 * quadratic for the distance along the ray. The unit length of the ray's direction makes the
 * squared term's factor 1, so it appears nowhere.
 */
#include "platform/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/world/detail/VectorMath.h"

namespace tobrins::platform::world {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        log::Logger::Warning("Physics> sphere radius {} refused; it stays {}", radius, radius_);
        return;
    }
    radius_ = std::fabs(radius);
}

engine::Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(center_);
}

float SphereCollider::WorldRadius() const {
    const engine::Vector3 scale = GetTransform().LossyScale();
    return radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::optional<float> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const float radius = WorldRadius();
    if (!ray.HasDirection() || !(radius > 0.0f)) {
        return std::nullopt;
    }
    const engine::Vector3 fromCenter = ray.Origin() - WorldCenter();
    const float along = detail::Dot(fromCenter, ray.Direction());
    const float outside = detail::Dot(fromCenter, fromCenter) - radius * radius;
    if (outside < 0.0f) {
        return std::nullopt;  // starts inside
    }
    const float discriminant = along * along - outside;
    // Negative when the ray's line misses the sphere; the negated test also turns NaN into a miss.
    if (!(discriminant >= 0.0f)) {
        return std::nullopt;
    }
    // The smaller root is the entry. From 10 units away, straight at a sphere of radius 2: along =
    // -10, outside = 96, discriminant = 4, enter = 10 - 2 = 8. A sphere behind the origin gives a
    // negative root.
    const float enter = -along - std::sqrt(discriminant);
    if (enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    return enter;
}

}  // namespace tobrins::platform::world
