#pragma once

#include <algorithm>

#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// An axis-aligned rectangle: x, y is the lower-left corner, y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static Rect MinMax(const Vector2& min, const Vector2& max) { return MinMax(min.x, min.y, max.x, max.y); }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // The lower and left edges belong to the rectangle, the upper and right ones do not, so a
    // point on the edge two neighbours share hits exactly one of them.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    // The common part; an empty rectangle (zero size) where they do not meet.
    Rect Intersect(const Rect& other) const {
        const float left = std::max(XMin(), other.XMin());
        const float bottom = std::max(YMin(), other.YMin());
        const float right = std::min(XMax(), other.XMax());
        const float top = std::min(YMax(), other.YMax());
        if (right <= left || top <= bottom) {
            return {left, bottom, 0.0f, 0.0f};
        }
        return MinMax(left, bottom, right, top);
    }
};

}  // namespace tobrins::platform::ui
