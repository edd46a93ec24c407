/*
 * Gives a tween read and write access to the vectors of a Transform. The local targets touch a
 * field directly through MemberOf, while the world targets call the transform's own accessors, so
 * the conversion happens anew at each read and write. The functions hold a plain pointer to the
 * transform and do not keep it alive.
 */
#include "platform/engine/tween/TransformTargets.h"

namespace tobrins::platform::engine::tween {
namespace {

// The pointer to member selects the field, so the three local targets share one pair of lambdas.
TweenTarget<Vector3> MemberOf(Transform& transform, Vector3 Transform::*member) {
    Transform* const owner = &transform;
    return {[owner, member] { return owner->*member; },
            [owner, member](const Vector3& value) { owner->*member = value; }};
}

}  // namespace

TweenTarget<Vector3> LocalPositionOf(Transform& transform) {
    return MemberOf(transform, &Transform::localPosition);
}
TweenTarget<Vector3> LocalRotationOf(Transform& transform) {
    return MemberOf(transform, &Transform::localRotation);
}
TweenTarget<Vector3> LocalScaleOf(Transform& transform) {
    return MemberOf(transform, &Transform::localScale);
}

TweenTarget<Vector3> PositionOf(Transform& transform) {
    Transform* const owner = &transform;
    return {[owner] { return owner->Position(); },
            [owner](const Vector3& value) { owner->SetPosition(value); }};
}

TweenTarget<Vector3> EulerAnglesOf(Transform& transform) {
    Transform* const owner = &transform;
    return {[owner] { return owner->EulerAngles(); },
            [owner](const Vector3& value) { owner->SetEulerAngles(value); }};
}

}  // namespace tobrins::platform::engine::tween
