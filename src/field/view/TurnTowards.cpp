/*
 * Works out the yaw towards a target and makes a tween that turns an object to it.
 */
#include "field/view/TurnTowards.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::field::view {

// Height is ignored. From the origin, a target at x 1, z 0 gives 90 degrees, x -1, z 0 gives -90,
// and x 0, z -1 gives 180.
float HeadingTowards(const platform::engine::Vector3& from, const platform::engine::Vector3& target) {
    const float dx = target.x - from.x;
    const float dz = target.z - from.z;
    // The same spot, or one straight above or below, has no direction, so the heading is 0.
    if (dx == 0.0f && dz == 0.0f) {
        return 0.0f;
    }
    // A look rotation's yaw: 0 along +z, growing towards +x.
    return static_cast<float>(std::atan2(dx, dz) * 180.0 / std::numbers::pi);
}

platform::engine::tween::Tween TurnTowards(platform::engine::GameObject& object,
                                           const platform::engine::Vector3& target, double seconds,
                                           std::string id) {
    platform::engine::Transform& transform = object.GetTransform();
    // Taken once, at the call: if the target or the object moves later, the end heading stays the
    // same.
    const float yaw = HeadingTowards(transform.Position(), target);
    // The end rotation is 0 about x and z, so a tilted object is also set upright in its local
    // space.
    return platform::engine::tween::Tweens::Rotate(platform::engine::tween::LocalRotationOf(transform),
                                                   platform::engine::Vector3{0.0f, yaw, 0.0f}, seconds)
        .SetId(std::move(id))
        .SetLink(object.OnDestroyAsObservable());
}

}  // namespace tobrins::field::view
