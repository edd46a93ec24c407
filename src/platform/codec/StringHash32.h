#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::platform::codec {

// A 32-bit hash of a text's bytes (FNV-1a), the same in every run and on every machine.
// Meant for keying caches by text; it is not a cryptographic hash and collisions happen.
constexpr std::int32_t StringHash32(std::string_view text) noexcept {
    std::uint32_t hash = 2166136261U;
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace tobrins::platform::codec
