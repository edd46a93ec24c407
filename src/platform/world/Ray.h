#pragma once

#include "platform/engine/Vector3.h"
#include "platform/world/detail/VectorMath.h"

namespace tobrins::platform::world {

// A half line in world space. The direction is kept at unit length, so a distance along the ray
// is a distance in world units; a ray built from a zero direction has none and hits nothing.
class Ray {
public:
    Ray() = default;
    Ray(const engine::Vector3& origin, const engine::Vector3& direction)
        : origin_(origin), direction_(detail::Normalized(direction)) {}

    const engine::Vector3& Origin() const { return origin_; }
    const engine::Vector3& Direction() const { return direction_; }
    bool HasDirection() const { return direction_ != engine::Vector3::Zero(); }

    engine::Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    engine::Vector3 origin_ = engine::Vector3::Zero();
    engine::Vector3 direction_ = {0.0f, 0.0f, 1.0f};
};

}  // namespace tobrins::platform::world
