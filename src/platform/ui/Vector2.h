#pragma once

#include <cmath>

namespace tobrins::platform::ui {

// A point or size on a canvas or the screen. Single precision, like the geometry it describes.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;

    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
    friend Vector2 operator*(const Vector2& v, float factor) { return {v.x * factor, v.y * factor}; }
    friend Vector2 operator*(float factor, const Vector2& v) { return v * factor; }
    friend Vector2 operator/(const Vector2& v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
    Vector2& operator-=(const Vector2& other) { return *this = *this - other; }

    // Axis 0 is x, axis 1 is y: layout code walks both axes with one loop.
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Component by component.
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
};

}  // namespace tobrins::platform::ui
