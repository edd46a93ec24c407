/*
 * Maps a sign-in provider to its fixed analytics number and to its readable name. The analytics
 * lookup falls back on the name lookup for the text of its error line.
 */
#include "server/AuthorizationTypeExtensions.h"

#include <string>

#include "platform/log/Logger.h"

namespace tobrins::server {

using userdata::AuthorizationType;

std::int32_t AuthorizationTypeExtensions::ToAnalyticsId(AuthorizationType type) {
    switch (type) {
        case AuthorizationType::Facebook:
            return 1;
        case AuthorizationType::Google:
            return 2;
        case AuthorizationType::AppleSignIn:
            return 3;
        case AuthorizationType::None:
            break;
    }
    // None and values outside the enum both end here, since neither has a number.
    platform::log::Logger::Error("Analytics error. Unexpected authorization type {}", Name(type));
    return -1;
}

std::string AuthorizationTypeExtensions::Name(AuthorizationType type) {
    switch (type) {
        case AuthorizationType::None:
            return "None";
        case AuthorizationType::Facebook:
            return "Facebook";
        case AuthorizationType::AppleSignIn:
            return "AppleSignIn";
        case AuthorizationType::Google:
            return "Google";
    }
    // Reached only by a value that matches no enumerator: 42, for instance, gives "42".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tobrins::server
