#pragma once

#include <ostream>

namespace tobrins::common {

// A point on the flat level plane (the ground of the mine), in world units.
struct Float2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr bool operator==(const Float2&, const Float2&) = default;

    friend std::ostream& operator<<(std::ostream& out, const Float2& value) {
        return out << '(' << value.x << ", " << value.y << ')';
    }
};

}  // namespace tobrins::common
