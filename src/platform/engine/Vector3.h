/*
 * Value arithmetic for three floats: the binary operators return new vectors, and the compound
 * ones and Distance are built on them.
 */
#pragma once

#include <cmath>

namespace tobrins::platform::engine {

// A point or direction in scene space. Single precision, like the views that will draw it.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Exact comparison with no tolerance, so values that differ by rounding are unequal, and a
    // vector holding NaN does not equal itself.
    friend bool operator==(const Vector3&, const Vector3&) = default;

    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
    friend Vector3 operator*(const Vector3& v, float factor) {
        return {v.x * factor, v.y * factor, v.z * factor};
    }
    friend Vector3 operator*(float factor, const Vector3& v) { return v * factor; }
    // With IEEE floats a zero divisor gives components of infinity or NaN, not an exception.
    friend Vector3 operator/(const Vector3& v, float divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    Vector3& operator-=(const Vector3& other) { return *this = *this - other; }

    // Component by component.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // For (3, 4, 0) this is sqrt(9 + 16 + 0) = 5.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace tobrins::platform::engine
