/*
 * Numbers the sign-in providers and gives their values text names for reflection; a new provider
 * needs both an enumerator and a Value line, and an entry in AuthorizationData's starting map.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::userdata {

// The sign-in provider in use.
enum class AuthorizationType : std::int32_t {
    None = 0,
    Facebook = 1,
    AppleSignIn = 2,
    Google = 3,
};

inline void Describe(platform::reflect::EnumBuilder<AuthorizationType>& type) {
    type.Name("AuthorizationType")
        .Value("None", AuthorizationType::None)
        .Value("Facebook", AuthorizationType::Facebook)
        .Value("AppleSignIn", AuthorizationType::AppleSignIn)
        .Value("Google", AuthorizationType::Google);
}

}  // namespace tobrins::userdata
