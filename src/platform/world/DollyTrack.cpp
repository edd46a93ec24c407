/*
 * Finds a world point on the track by interpolating in local space, then applying the object's
 * transform.
 */
#include "platform/world/DollyTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace tobrins::platform::world {

engine::Vector3 DollyTrack::EvaluatePosition(float pathPosition) const {
    const engine::Transform& transform = GetTransform();
    if (waypoints_.empty()) {
        return transform.Position();
    }
    const auto last = static_cast<float>(waypoints_.size() - 1);
    // std::clamp would pass a NaN on, and turning it into an index is undefined.
    const float position = std::isnan(pathPosition) ? 0.0f : std::clamp(pathPosition, 0.0f, last);
    const auto index = static_cast<std::size_t>(std::floor(position));
    // The last waypoint starts no segment; a single waypoint also ends here.
    if (index + 1 >= waypoints_.size()) {
        return transform.TransformPoint(waypoints_.back());
    }
    // Position 1.25 gives index 1 and a quarter of the way to waypoint 2.
    const float along = position - static_cast<float>(index);
    const engine::Vector3 local = waypoints_[index] + (waypoints_[index + 1] - waypoints_[index]) * along;
    return transform.TransformPoint(local);
}

}  // namespace tobrins::platform::world
