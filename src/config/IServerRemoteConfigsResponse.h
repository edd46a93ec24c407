#pragma once

#include "platform/json/Value.h"

namespace tobrins::config {

// A game-server answer that carries server-side remote configuration ("dynamicPromo"); the server
// context publishes each one for the remote configuration to take.
class IServerRemoteConfigsResponse {
public:
    virtual ~IServerRemoteConfigsResponse() = default;

    virtual const platform::json::Value& ServerRemoteConfigs() const = 0;
};

}  // namespace tobrins::config
