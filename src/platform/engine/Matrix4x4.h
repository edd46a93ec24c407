#pragma once

#include <array>

#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine {

// An affine placement in scene space: rotation, scale and translation. Points are columns, so
// `parent * child` applies the child first. Rotations are Euler angles in degrees applied about
// Z, then X, then Y, the convention every transform of the scene uses; no quaternions.
class Matrix4x4 {
public:
    // The identity.
    Matrix4x4();

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translation(const Vector3& offset);
    static Matrix4x4 Rotation(const Vector3& eulerDegrees);
    static Matrix4x4 Scaling(const Vector3& scale);
    // Translation * Rotation * Scaling: the placement of a transform's local values.
    static Matrix4x4 TRS(const Vector3& translation, const Vector3& eulerDegrees, const Vector3& scale);

    float At(int row, int column) const { return m_[row][column]; }
    void Set(int row, int column, float value) { m_[row][column] = value; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    Vector3 MultiplyPoint(const Vector3& point) const;
    // Without the translation: for directions and sizes.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The inverse placement. A placement with a zero scale has none: the result is then all zero,
    // so mapping into a collapsed space gives the origin rather than infinities.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;

    Vector3 GetTranslation() const { return {m_[0][3], m_[1][3], m_[2][3]}; }
    // The Euler angles of a pure rotation, each in [0, 360). When X is at ±90 degrees Y and Z
    // turn about the same axis; the whole turn is then given to Y and Z is 0.
    Vector3 ToEulerAngles() const;

private:
    std::array<std::array<float, 4>, 4> m_;
};

}  // namespace tobrins::platform::engine
