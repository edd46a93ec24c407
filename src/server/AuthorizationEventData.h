#pragma once

#include <cstdint>
#include <string>

#include "userdata/AuthorizationType.h"

namespace tobrins::server {

// A sign-in with a social provider that the game server accepted, for the analytics events: the
// provider, the account id at the provider and the player's id on the game server.
struct AuthorizationEventData {
    userdata::AuthorizationType Type = userdata::AuthorizationType::None;
    std::string SocialId;
    std::int32_t ServerId = 0;

    friend bool operator==(const AuthorizationEventData&, const AuthorizationEventData&) = default;
};

}  // namespace tobrins::server
