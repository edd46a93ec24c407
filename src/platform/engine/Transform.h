#pragma once

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine {

class GameObject;

// Placement of a scene object relative to its parent (or to the scene for a root object).
//
// The local values are plain fields, so anything may read or animate them directly. The world
// values are derived on demand from the chain of parents, never cached, so they are always
// current: world = parent's world * Translation * Rotation * Scaling of the local values.
// Rotations are Euler angles in degrees (about Z, then X, then Y); the 2D views only ever turn
// about Z, the field's 3D views also about X and Y.
//
// A transform belongs to its object. A copy carries only the local values and belongs to nothing
// (it reads as a root); assigning one transform to another copies the local values and keeps the
// target in its place in the hierarchy.
class Transform {
public:
    Vector3 localPosition = Vector3::Zero();
    // Euler angles in degrees.
    Vector3 localRotation = Vector3::Zero();
    Vector3 localScale = Vector3::One();

    Transform() = default;
    Transform(const Transform& other);
    Transform& operator=(const Transform& other);

    // The object this transform places; nullptr for a detached copy.
    GameObject* Owner() const { return owner_; }
    // The parent object's transform, nullptr for a root.
    Transform* Parent() const;

    // World position; setting it converts to the local position under the current parent.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);

    // World rotation as Euler angles, each in [0, 360); setting it converts to local angles.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& eulerDegrees);
    // The world rotation alone, without scale.
    Matrix4x4 RotationMatrix() const;

    // The product of the local scales up the chain. Exact while no rotated parent scales unevenly
    // (a skew cannot be told as three factors); that holds for every view of this game.
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition, localRotation, localScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    // All zero while any scale up the chain is zero (the space is collapsed).
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Between this transform's local space and world space.
    Vector3 TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const {
        return WorldToLocalMatrix().MultiplyPoint(point);
    }
    // Rotation only: directions keep their length.
    Vector3 TransformDirection(const Vector3& direction) const {
        return RotationMatrix().MultiplyVector(direction);
    }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return RotationMatrix().Transposed().MultiplyVector(direction);
    }

private:
    friend class GameObject;
    friend class ObjectCloner;

    // Makes the local values give these world values under the current parent. A parent scale
    // component of zero leaves that local scale component as it was.
    void SetWorldPlacement(const Vector3& position, const Matrix4x4& rotation, const Vector3& lossyScale);

    GameObject* owner_ = nullptr;
};

}  // namespace tobrins::platform::engine
