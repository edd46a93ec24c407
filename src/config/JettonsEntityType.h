#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The kinds of field entity that earn jettons in an event; every other entity earns as Default.
enum class JettonsEntityType : std::int32_t {
    Default = 0,
    Portal = 1,
    Gate = 2,
    Shaft = 3,
};

inline void Describe(platform::reflect::EnumBuilder<JettonsEntityType>& type) {
    type.Name("JettonsEntityType")
        .Value("Default", JettonsEntityType::Default)
        .Value("Portal", JettonsEntityType::Portal)
        .Value("Gate", JettonsEntityType::Gate)
        .Value("Shaft", JettonsEntityType::Shaft)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
