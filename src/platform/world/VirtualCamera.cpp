/*
 * Computes the pose and view size of a virtual camera from its transform and an optional look-at
 * object. Nothing is cached, so the answers follow both objects as they move.
 */
#include "platform/world/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tobrins::platform::world {

namespace {

// Euler angles (degrees) that turn the local +z onto the direction, with no roll.
engine::Vector3 VirtualCameraLookRotation(const engine::Vector3& direction) {
    constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;
    const float flat = std::hypot(direction.x, direction.z);
    // The y is negated because a positive pitch looks down: (0, -1, 1) gives pitch 45 and yaw 0,
    // (1, 0, 0) gives pitch 0 and yaw 90.
    return {std::atan2(-direction.y, flat) * Degrees, std::atan2(direction.x, direction.z) * Degrees, 0.0f};
}

}  // namespace

const engine::GameObject* VirtualCamera::LiveLookAt() const {
    // The pointer is read here, so a destroyed object must still be in memory while it is the
    // look-at.
    return lookAt_ != nullptr && !lookAt_->IsDestroyed() ? lookAt_ : nullptr;
}

engine::Vector3 VirtualCamera::Position() const {
    return GetTransform().Position();
}

engine::Vector3 VirtualCamera::Rotation() const {
    if (const engine::GameObject* target = LiveLookAt()) {
        const engine::Vector3 towards = target->GetTransform().Position() - Position();
        // A target exactly at the camera gives no direction, so the object's own rotation is used.
        if (towards.x != 0.0f || towards.y != 0.0f || towards.z != 0.0f) {
            return VirtualCameraLookRotation(towards);
        }
    }
    return GetTransform().EulerAngles();
}

float VirtualCamera::OrthographicSize() const {
    const engine::GameObject* target = LiveLookAt();
    if (target == nullptr || !(lens_.sizePerDistance > 0.0f)) {
        return lens_.orthographicSize;
    }
    const engine::Vector3 towards = target->GetTransform().Position() - Position();
    const float distance = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    // With 0.5 per unit and a minimum of 0.5, a target 8 units away gives 4, and one 0.6 units
    // away gives 0.3, raised to 0.5.
    return std::max(lens_.minimumOrthographicSize, distance * lens_.sizePerDistance);
}

}  // namespace tobrins::platform::world
