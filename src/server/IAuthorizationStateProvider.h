#pragma once

#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/AuthorizationType.h"

namespace tobrins::server {

// Whether the player is signed in at the game server, and with which provider. The sign-in
// service holds both; only the account layer changes them.
class IAuthorizationStateProvider {
public:
    virtual ~IAuthorizationStateProvider() = default;
    // The current value of AuthorizationStateProperty.
    virtual bool AuthorizationState() const = 0;
    // False until a sign-in has been applied; observers hear only of changes.
    virtual platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const = 0;
    // None (a device player) until a sign-in with a provider has been applied.
    virtual platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType>
    AuthorizationTypeProperty() const = 0;
};

}  // namespace tobrins::server
