#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::tutorial {

// Where the hand's finger points; the hand comes from the opposite side.
enum class HandDirection : std::int32_t { Down = 0, Left = 1, Up = 2, Right = 3 };

inline void Describe(platform::reflect::EnumBuilder<HandDirection>& type) {
    type.Name("HandDirection")
        .Value("Down", HandDirection::Down)
        .Value("Left", HandDirection::Left)
        .Value("Up", HandDirection::Up)
        .Value("Right", HandDirection::Right);
}

}  // namespace tobrins::tutorial
