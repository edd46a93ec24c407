#pragma once

#include <cstdint>
#include <string>

#include "userdata/AuthorizationType.h"

namespace tobrins::server {

struct AuthorizationTypeExtensions {
    // The provider's number in analytics events: Facebook 1, Google 2, AppleSignIn 3; any other
    // type is logged as an error and gives -1.
    static std::int32_t ToAnalyticsId(userdata::AuthorizationType type);
    // "None", "Facebook", "AppleSignIn" or "Google" (the number for a value out of the range).
    static std::string Name(userdata::AuthorizationType type);
};

}  // namespace tobrins::server
