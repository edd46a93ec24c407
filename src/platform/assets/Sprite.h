#pragma once

#include <string>

namespace tobrins::platform::assets {

// Widths of a sprite's unstretched edges in pixels, for nine-slicing.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// What an image shows: the key the asset layer knows the picture by, its size in pixels and
// its slicing border. A plain value, so views can compare and copy sprites freely; the
// backend that draws looks the picture up by key.
struct Sprite {
    std::string key;
    float width = 0.0f;
    float height = 0.0f;
    SpriteBorder border;
    float pixelsPerUnit = 100.0f;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace tobrins::platform::assets
