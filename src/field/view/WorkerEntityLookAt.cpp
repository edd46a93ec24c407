/*
 * Turns a node towards a direction, either by a tween or at once. Both ways stop the running turn
 * first, so a single writer at a time drives the node's rotation.
 */
#include "field/view/WorkerEntityLookAt.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::field::view {

platform::engine::Vector3 WorkerEntityLookAt::LookRotation(const platform::engine::Vector3& forward) {
    constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;
    const float flat = std::hypot(forward.x, forward.z);
    if (flat == 0.0f && forward.y == 0.0f) {
        return platform::engine::Vector3::Zero();
    }
    // Pitch, then yaw, with no roll. Forward (1, 0, 0) gives a yaw of 90; (0, 1, 0) gives a pitch
    // of -90, as looking up is negative here.
    return platform::engine::Vector3{std::atan2(-forward.y, flat) * Degrees,
                                     std::atan2(forward.x, forward.z) * Degrees, 0.0f};
}

void WorkerEntityLookAt::PlayRotateAnimation(const platform::engine::Vector3& forward) {
    StopRotation();
    turn_ = platform::engine::tween::Tweens::Rotate(platform::engine::tween::LocalRotationOf(*root_),
                                                    LookRotation(forward), RotateSeconds);
    turn_.SetId(RotateTweenId);
}

void WorkerEntityLookAt::SetRotation(const platform::engine::Vector3& forward) {
    // A turn still running would overwrite the rotation set below.
    StopRotation();
    root_->localRotation = LookRotation(forward);
}

void WorkerEntityLookAt::StopRotation() {
    // Also reached with an empty handle, before the first turn and on repeated Dispose calls.
    turn_.Kill();
    turn_ = {};
}

}  // namespace tobrins::field::view
