#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::world {

class DollyTrack;

// Keeps its object on a dolly track at a path position: the body of a virtual camera that a
// cutscene moves along its track.
class TrackedDolly final : public engine::Behaviour {
public:
    explicit TrackedDolly(const DollyTrack* track = nullptr) : track_(track) {}

    const DollyTrack* Track() const { return track_; }
    void SetTrack(const DollyTrack* track) { track_ = track; }

    float PathPosition() const { return pathPosition_; }
    // Moves the object there at once; without a track only the position is kept.
    void SetPathPosition(float pathPosition);

private:
    const DollyTrack* track_;
    float pathPosition_ = 0.0f;
};

}  // namespace tobrins::platform::world
