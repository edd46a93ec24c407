/*
 * Converts between local and world placement by walking the chain of parents. The getters ask
 * Parent(), which goes through the owning object, and recurse until there is none; the setters
 * take the parent's part out of a world value and store the rest in the plain local fields. A call
 * therefore costs time in proportion to the depth.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace tobrins::platform::engine {

Transform::Transform(const Transform& other)
    : localPosition(other.localPosition), localRotation(other.localRotation), localScale(other.localScale) {}

// Copying owner_ too would make Parent() answer for the other object's place in the tree.
Transform& Transform::operator=(const Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
    return *this;
}

Transform* Transform::Parent() const {
    if (owner_ == nullptr || owner_->Parent() == nullptr) {
        return nullptr;
    }
    return &owner_->Parent()->GetTransform();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent == nullptr ? localPosition : parent->TransformPoint(localPosition);
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    localPosition = parent == nullptr ? position : parent->InverseTransformPoint(position);
}

// The parent stands on the left: a vector is turned by the local rotation first, then by the
// ancestors'.
Matrix4x4 Transform::RotationMatrix() const {
    const Transform* parent = Parent();
    const Matrix4x4 local = Matrix4x4::Rotation(localRotation);
    return parent == nullptr ? local : parent->RotationMatrix() * local;
}

Vector3 Transform::EulerAngles() const {
    return RotationMatrix().ToEulerAngles();
}

void Transform::SetEulerAngles(const Vector3& eulerDegrees) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        localRotation = eulerDegrees;
        return;
    }
    // The transpose of a pure rotation is its inverse, so this is inverse(parent) * world. Under a
    // parent turned 30 about Z, a world 90 about Z becomes a local 60.
    localRotation =
        (parent->RotationMatrix().Transposed() * Matrix4x4::Rotation(eulerDegrees)).ToEulerAngles();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent == nullptr ? localScale : Vector3::Scale(parent->LossyScale(), localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent == nullptr ? LocalMatrix() : parent->LocalToWorldMatrix() * LocalMatrix();
}

void Transform::SetWorldPlacement(const Vector3& position, const Matrix4x4& rotation,
                                  const Vector3& lossyScale) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        localPosition = position;
        localRotation = rotation.ToEulerAngles();
        localScale = lossyScale;
        return;
    }
    localPosition = parent->InverseTransformPoint(position);
    localRotation = (parent->RotationMatrix().Transposed() * rotation).ToEulerAngles();
    const Vector3 parentScale = parent->LossyScale();
    // With a parent factor of 2, a world scale of 3 gives the local 1.5. A factor of 0 would give
    // infinity or NaN, hence the old component.
    const auto divide = [](float world, float parentFactor, float keep) {
        return parentFactor == 0.0f ? keep : world / parentFactor;
    };
    localScale = {divide(lossyScale.x, parentScale.x, localScale.x),
                  divide(lossyScale.y, parentScale.y, localScale.y),
                  divide(lossyScale.z, parentScale.z, localScale.z)};
}

}  // namespace tobrins::platform::engine
