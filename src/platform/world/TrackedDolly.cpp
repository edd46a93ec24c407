/*
 * Stores a path position and, with a track set, moves the object to the track's point for it.
 * SetTrack alone moves nothing; the next SetPathPosition does.
 */
#include "platform/world/TrackedDolly.h"

#include "platform/engine/Transform.h"
#include "platform/world/DollyTrack.h"

namespace tobrins::platform::world {

void TrackedDolly::SetPathPosition(float pathPosition) {
    pathPosition_ = pathPosition;
    if (track_ != nullptr) {
        GetTransform().SetPosition(track_->EvaluatePosition(pathPosition));
    }
}

}  // namespace tobrins::platform::world
