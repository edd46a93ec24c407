#pragma once

namespace tobrins::platform::engine {

// Four numbers a shader reads as one value (a colour, an offset with its scale).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const Vector4&) const = default;
};

}  // namespace tobrins::platform::engine
