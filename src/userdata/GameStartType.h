#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::userdata {

// How the next server session starts: with the saved access token, as a device-only session, or
// with a sign-in provider's credential.
enum class GameStartType : std::int32_t {
    Default = 0,
    Mobile = 1,
    Fb = 2,
    Apple = 3,
    Google = 4,
};

inline void Describe(platform::reflect::EnumBuilder<GameStartType>& type) {
    type.Name("GameStartType")
        .Value("Default", GameStartType::Default)
        .Value("Mobile", GameStartType::Mobile)
        .Value("Fb", GameStartType::Fb)
        .Value("Apple", GameStartType::Apple)
        .Value("Google", GameStartType::Google);
}

// The type's name for log lines and the server's records; a value outside the type reads as its number.
inline std::string GameStartTypeName(GameStartType type) {
    switch (type) {
        case GameStartType::Default:
            return "Default";
        case GameStartType::Mobile:
            return "Mobile";
        case GameStartType::Fb:
            return "Fb";
        case GameStartType::Apple:
            return "Apple";
        case GameStartType::Google:
            return "Google";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tobrins::userdata
