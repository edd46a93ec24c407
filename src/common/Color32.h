#pragma once

#include <cstdint>
#include <ostream>

namespace tobrins::common {

// A colour with 8-bit channels, as text and image views take it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    friend std::ostream& operator<<(std::ostream& out, const Color32& value) {
        return out << "rgba(" << int{value.r} << ", " << int{value.g} << ", " << int{value.b} << ", "
                   << int{value.a} << ')';
    }
};

}  // namespace tobrins::common
