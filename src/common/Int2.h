#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

#include <fmt/format.h>

namespace tobrins::common {

// A cell of the mine grid, or a whole-cell offset or size. Saved files hold it as {"x": .., "y": ..}.
// Ordered by x, then y, so it can key sorted containers with a stable, readable order.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(const Int2&, const Int2&) = default;
    friend constexpr auto operator<=>(const Int2&, const Int2&) = default;

    friend constexpr Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Int2 operator-(Int2 a, Int2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Int2 operator-(Int2 a) { return {-a.x, -a.y}; }
    friend constexpr Int2 operator*(Int2 a, std::int32_t factor) { return {a.x * factor, a.y * factor}; }
    constexpr Int2& operator+=(Int2 other) { return *this = *this + other; }
    constexpr Int2& operator-=(Int2 other) { return *this = *this - other; }

    friend std::ostream& operator<<(std::ostream& out, const Int2& value) {
        return out << '(' << value.x << ", " << value.y << ')';
    }
};

}  // namespace tobrins::common

template <>
struct std::hash<tobrins::common::Int2> {
    std::size_t operator()(const tobrins::common::Int2& value) const noexcept {
        // Both halves in one 64-bit word: distinct cells never collide before the final hash.
        const auto packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(value.x)) << 32) |
                            static_cast<std::uint32_t>(value.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};

template <>
struct fmt::formatter<tobrins::common::Int2> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const tobrins::common::Int2& value, FormatContext& context) const {
        return fmt::format_to(context.out(), "({}, {})", value.x, value.y);
    }
};
