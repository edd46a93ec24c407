#include "platform/world/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/world/detail/VectorMath.h"

namespace tobrins::platform::world {

void BoxCollider::SetSize(const engine::Vector3& size) {
    size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!ray.HasDirection()) {
        return std::nullopt;
    }
    // In the box's own space the box is axis-aligned; the world ray maps onto a local ray with the
    // same parameter, so the entry parameter found there is the world distance.
    const engine::Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    const engine::Vector3 origin = toLocal.MultiplyPoint(ray.Origin());
    const engine::Vector3 direction = toLocal.MultiplyVector(ray.Direction());
    if (direction == engine::Vector3::Zero() || !detail::IsFinite(origin) || !detail::IsFinite(direction)) {
        return std::nullopt;  // a collapsed space (zero scale) has no volume to hit
    }
    const engine::Vector3 half = size_ * 0.5f;
    const float origins[3] = {origin.x, origin.y, origin.z};
    const float directions[3] = {direction.x, direction.y, direction.z};
    const float mins[3] = {center_.x - half.x, center_.y - half.y, center_.z - half.z};
    const float maxs[3] = {center_.x + half.x, center_.y + half.y, center_.z + half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (directions[axis] == 0.0f) {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (mins[axis] - origins[axis]) / directions[axis];
        float far = (maxs[axis] - origins[axis]) / directions[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    if (enter > exit || enter < 0.0f || enter > maxDistance) {
        return std::nullopt;
    }
    return enter;
}

}  // namespace tobrins::platform::world
