#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::world {

// A path through waypoints in its object's space, walked by a path position: 0 at the first
// waypoint, 1 at the second and so on, straight between them. A camera rig's body rides it through
// a cutscene. Positions before the start or past the end are held at the ends.
class DollyTrack final : public engine::Behaviour {
public:
    DollyTrack() = default;
    explicit DollyTrack(std::vector<engine::Vector3> waypoints) : waypoints_(std::move(waypoints)) {}

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<DollyTrack>(*this); }

    const std::vector<engine::Vector3>& Waypoints() const { return waypoints_; }
    void SetWaypoints(std::vector<engine::Vector3> waypoints) { waypoints_ = std::move(waypoints); }

    // The world point at the path position; the object's own position for a track without waypoints.
    // A position that is not a number counts as the start.
    engine::Vector3 EvaluatePosition(float pathPosition) const;

private:
    std::vector<engine::Vector3> waypoints_;
};

}  // namespace tobrins::platform::world
