#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::userdata {

// How the next server session starts: with the saved provider token, or as a device-only session.
enum class GameStartType : std::int32_t {
    Default = 0,
    Mobile = 1,
};

inline void Describe(platform::reflect::EnumBuilder<GameStartType>& type) {
    type.Name("GameStartType")
        .Value("Default", GameStartType::Default)
        .Value("Mobile", GameStartType::Mobile);
}

}  // namespace tobrins::userdata
