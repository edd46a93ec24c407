/*
 * Builds and combines affine placements whose upper three rows hold rotation, scale and
 * translation. Elements are stored as float, but products, inverses and angles are worked out in
 * double and rounded at the end, which limits the error that builds up along a chain of parents.
 * Rotation fixes the element layout that ToEulerAngles reads back, so the two must change
 * together.
 */
#include "platform/engine/Matrix4x4.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobrins::platform::engine {
namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

// Within this of a full turn an angle reads as 0, so a rotation composed back to where it started
// does not come out as 359.99997.
constexpr double kFullTurnSnap = 1e-4;

// Brings an angle into [0, 360): -90 becomes 270, and 359.99995 becomes 0. The snap also catches a
// tiny negative angle, for which adding 360 rounds to exactly 360.
float NormalizedDegrees(double radians) {
    double degrees = std::fmod(radians * kRadiansToDegrees, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    if (degrees >= 360.0 - kFullTurnSnap) {
        degrees = 0.0;
    }
    return static_cast<float>(degrees);
}

}  // namespace

// The factories start from this identity and fill in just their own elements, so the bottom row
// stays 0, 0, 0, 1.
Matrix4x4::Matrix4x4() : m_{} {
    for (int i = 0; i < 4; ++i) {
        m_[i][i] = 1.0f;
    }
}

Matrix4x4 Matrix4x4::Translation(const Vector3& offset) {
    Matrix4x4 result;
    result.m_[0][3] = offset.x;
    result.m_[1][3] = offset.y;
    result.m_[2][3] = offset.z;
    return result;
}

// Angles (0, 90, 0) give the rows (0, 0, 1), (0, 1, 0), (-1, 0, 0), so the Z axis turns onto X and
// the X axis onto -Z.
Matrix4x4 Matrix4x4::Rotation(const Vector3& eulerDegrees) {
    const double a = eulerDegrees.x * kDegreesToRadians;
    const double b = eulerDegrees.y * kDegreesToRadians;
    const double c = eulerDegrees.z * kDegreesToRadians;
    const double sa = std::sin(a), ca = std::cos(a);
    const double sb = std::sin(b), cb = std::cos(b);
    const double sc = std::sin(c), cc = std::cos(c);
    // Ry * Rx * Rz, written out.
    const double r[3][3] = {
        {cb * cc + sb * sa * sc, -cb * sc + sb * sa * cc, sb * ca},
        {ca * sc, ca * cc, -sa},
        {-sb * cc + cb * sa * sc, sb * sc + cb * sa * cc, cb * ca},
    };
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            result.m_[row][column] = static_cast<float>(r[row][column]);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::Scaling(const Vector3& scale) {
    Matrix4x4 result;
    result.m_[0][0] = scale.x;
    result.m_[1][1] = scale.y;
    result.m_[2][2] = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& translation, const Vector3& eulerDegrees, const Vector3& scale) {
    Matrix4x4 result = Rotation(eulerDegrees);
    // Scaling each column is the same as multiplying by Scaling on the right: the scale acts along
    // the object's own axes, before the rotation.
    for (int row = 0; row < 3; ++row) {
        result.m_[row][0] *= scale.x;
        result.m_[row][1] *= scale.y;
        result.m_[row][2] *= scale.z;
    }
    result.m_[0][3] = translation.x;
    result.m_[1][3] = translation.y;
    result.m_[2][3] = translation.z;
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += static_cast<double>(a.m_[row][k]) * b.m_[k][column];
            }
            result.m_[row][column] = static_cast<float>(sum);
        }
    }
    return result;
}

// The bottom row is not read and there is no perspective divide, so the matrix has to be affine.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    return MultiplyVector(point) + GetTranslation();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    const auto row = [&](int r) {
        return static_cast<float>(static_cast<double>(m_[r][0]) * vector.x +
                                  static_cast<double>(m_[r][1]) * vector.y +
                                  static_cast<double>(m_[r][2]) * vector.z);
    };
    return {row(0), row(1), row(2)};
}

// Inverts the 3x3 part through its cofactors and then derives the translation. The bottom row is
// assumed to be 0, 0, 0, 1.
Matrix4x4 Matrix4x4::Inverse() const {
    const auto e = [&](int row, int column) { return static_cast<double>(m_[row][column]); };
    const double c00 = e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1);
    const double c01 = e(1, 2) * e(2, 0) - e(1, 0) * e(2, 2);
    const double c02 = e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0);
    const double det = e(0, 0) * c00 + e(0, 1) * c01 + e(0, 2) * c02;
    Matrix4x4 result;
    // The determinant is the product of the three scales, so small scales add up: a uniform
    // 0.00001 gives 1e-15 and counts as collapsed.
    if (std::abs(det) < 1e-12) {
        // Clears the identity's diagonal as well; otherwise points would pass through unchanged.
        result.m_ = {};
        return result;
    }
    const double inv[3][3] = {
        {c00 / det, (e(0, 2) * e(2, 1) - e(0, 1) * e(2, 2)) / det,
         (e(0, 1) * e(1, 2) - e(0, 2) * e(1, 1)) / det},
        {c01 / det, (e(0, 0) * e(2, 2) - e(0, 2) * e(2, 0)) / det,
         (e(0, 2) * e(1, 0) - e(0, 0) * e(1, 2)) / det},
        {c02 / det, (e(0, 1) * e(2, 0) - e(0, 0) * e(2, 1)) / det,
         (e(0, 0) * e(1, 1) - e(0, 1) * e(1, 0)) / det},
    };
    for (int row = 0; row < 3; ++row) {
        double translation = 0.0;
        for (int column = 0; column < 3; ++column) {
            result.m_[row][column] = static_cast<float>(inv[row][column]);
            // The new translation is the old one taken through the inverse and negated. For scale
            // 2 and translation 6, x maps to 2x + 6, and the inverse is 0.5x - 3.
            translation -= inv[row][column] * e(column, 3);
        }
        result.m_[row][3] = static_cast<float>(translation);
    }
    return result;
}

// Equals the inverse only for a pure rotation. A translation ends up in the bottom row, where
// MultiplyPoint does not see it.
Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.m_[row][column] = m_[column][row];
        }
    }
    return result;
}

Vector3 Matrix4x4::ToEulerAngles() const {
    const auto e = [&](int row, int column) { return static_cast<double>(m_[row][column]); };
    // Element (1, 2) holds -sin X. Rounding can push it slightly past 1, where asin would give
    // NaN, hence the clamp.
    const double x = std::asin(std::clamp(-e(1, 2), -1.0, 1.0));
    // X comes out between -90 and 90 degrees, so its cosine is not negative and cancels out of
    // both atan2 calls. Angles outside that range come back as an equal turn: (120, 0, 0) reads as
    // (60, 180, 180).
    if (std::cos(x) > 1e-6) {
        return {NormalizedDegrees(x), NormalizedDegrees(std::atan2(e(0, 2), e(2, 2))),
                NormalizedDegrees(std::atan2(e(1, 0), e(1, 1)))};
    }
    // With cos X near 0, the elements used above vanish. At X = 90 the remaining ones hold the
    // sine and cosine of Y - Z, so (90, 50, 20) reads as (90, 30, 0); at X = -90 they hold those
    // of Y + Z.
    return {NormalizedDegrees(x), NormalizedDegrees(std::atan2(-e(2, 0), e(0, 0))), 0.0f};
}

}  // namespace tobrins::platform::engine
