#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The kinds of mini-game; written by name.
enum class MiniGameType : std::int32_t {
    // The crate-opening storage game.
    Storage = 0,
};

inline void Describe(platform::reflect::EnumBuilder<MiniGameType>& type) {
    type.Name("MiniGameType")
        .Value("Storage", MiniGameType::Storage)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
