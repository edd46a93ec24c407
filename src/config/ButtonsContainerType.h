#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The corners of the HUD that hold side buttons. Saved and configured by name; never renumber.
enum class ButtonsContainerType : std::int32_t {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    DownLeft = 3,
    DownRight = 4,
};

inline void Describe(platform::reflect::EnumBuilder<ButtonsContainerType>& type) {
    type.Name("ButtonsContainerType")
        .Value("None", ButtonsContainerType::None)
        .Value("TopLeft", ButtonsContainerType::TopLeft)
        .Value("TopRight", ButtonsContainerType::TopRight)
        .Value("DownLeft", ButtonsContainerType::DownLeft)
        .Value("DownRight", ButtonsContainerType::DownRight)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
