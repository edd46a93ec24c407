#pragma once

namespace tobrins::platform::ui {

// Insets of a box on each side, e.g. a layout group's padding.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    friend bool operator==(const RectOffset&, const RectOffset&) = default;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace tobrins::platform::ui
