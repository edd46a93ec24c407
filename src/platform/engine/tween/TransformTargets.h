#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TweenTarget.h"

namespace tobrins::platform::engine::tween {

// Targets over a transform. The transform must outlive the tween: link the tween to its object's
// lifetime (its destroy stream).
TweenTarget<Vector3> LocalPositionOf(Transform& transform);
// Euler angles in degrees.
TweenTarget<Vector3> LocalRotationOf(Transform& transform);
TweenTarget<Vector3> LocalScaleOf(Transform& transform);
// World values, converted to the local ones under the parent at every step, so a move reaches
// its world end even while the parent moves.
TweenTarget<Vector3> PositionOf(Transform& transform);
// World Euler angles in degrees.
TweenTarget<Vector3> EulerAnglesOf(Transform& transform);

}  // namespace tobrins::platform::engine::tween
