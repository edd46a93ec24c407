#pragma once

namespace tobrins::server {

// Whether the player is signed in at the game server. The sign-in service holds this; until it
// exists nobody is signed in.
class IAuthorizationStateProvider {
public:
    virtual ~IAuthorizationStateProvider() = default;
    virtual bool AuthorizationState() const = 0;
};

}  // namespace tobrins::server
