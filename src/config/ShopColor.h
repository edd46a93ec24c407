/*
 * Defines the shop's colour choices and registers a name for each with the reflection layer.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The colour of a shop group and its slots.
enum class ShopColor : std::int32_t {
    // Zero, so a value-initialised ShopColor is Undefined.
    Undefined = 0,
    Green = 1,
    Turquoise = 2,
    Magenta = 3,
    Blue = 4,
};

inline void Describe(platform::reflect::EnumBuilder<ShopColor>& type) {
    // A new enumerator needs its own line here too, as the list is kept by hand.
    type.Name("ShopColor")
        .Value("Undefined", ShopColor::Undefined)
        .Value("Green", ShopColor::Green)
        .Value("Turquoise", ShopColor::Turquoise)
        .Value("Magenta", ShopColor::Magenta)
        .Value("Blue", ShopColor::Blue)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
