#pragma once

#include <cstdint>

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

}  // namespace tobrins::config
