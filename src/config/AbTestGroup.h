#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The AB-test group of a player for one test; A is the default group everywhere.
enum class AbTestGroup : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

inline void Describe(platform::reflect::EnumBuilder<AbTestGroup>& type) {
    type.Name("AbTestGroup")
        .Value("A", AbTestGroup::A)
        .Value("B", AbTestGroup::B)
        .Value("C", AbTestGroup::C)
        .Value("D", AbTestGroup::D)
        .Value("E", AbTestGroup::E)
        .Value("F", AbTestGroup::F)
        .Value("G", AbTestGroup::G)
        .Value("H", AbTestGroup::H);
}

// The member name ("A" to "H"), as log lines and config texts write a group; "?" for a value
// outside the enumeration.
inline std::string_view ToString(AbTestGroup group) {
    constexpr std::string_view names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    const auto index = static_cast<std::int32_t>(group);
    return index >= 0 && index < 8 ? names[index] : std::string_view("?");
}

// A group from its member name, exactly as written ("b" is no group).
inline std::optional<AbTestGroup> TryParseAbTestGroup(std::string_view name) {
    for (std::int32_t index = 0; index < 8; ++index) {
        const auto group = static_cast<AbTestGroup>(index);
        if (ToString(group) == name) {
            return group;
        }
    }
    return std::nullopt;
}

}  // namespace tobrins::config
