/*
 * Provides comparisons for vectors and rotations that return a GoogleTest result, so a failed
 * expectation prints both values.
 */
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::engine::testing {

// One limit serves coordinates and matrix entries alike. For entries it corresponds to a turn of
// roughly 0.006 degrees.
inline constexpr float kTolerance = 1e-4f;

// The limit itself still counts as near. A NaN coordinate makes its comparison false and so ends
// in the failure branch.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = kTolerance) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Euler angles name the same rotation in more than one way; compare the rotations they make.
inline ::testing::AssertionResult SameRotation(const Vector3& actual, const Vector3& expected) {
    // For example, (0, 0, -90) and (0, 0, 270) give the same matrix within rounding, though their
    // Z values are 360 apart.
    const Matrix4x4 a = Matrix4x4::Rotation(actual);
    const Matrix4x4 b = Matrix4x4::Rotation(expected);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (std::abs(a.At(row, column) - b.At(row, column)) > kTolerance) {
                return ::testing::AssertionFailure()
                       << "rotation (" << actual.x << ", " << actual.y << ", " << actual.z
                       << ") differs from (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tobrins::platform::engine::testing
