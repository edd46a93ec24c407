#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {

class IServerRemoteConfigService;

// A config container whose configs the game server may override. The server-config service waits
// for every container's OnInitialized and then lets each register the configs it offers.
class IServerRemoteConfigContainer {
public:
    virtual ~IServerRemoteConfigContainer() = default;

    // Emits once after each complete load of the container's configs.
    virtual platform::reactive::Observable<platform::reactive::Unit> OnInitialized() const = 0;

    virtual void RegisterRemoteConfigs(IServerRemoteConfigService& service) = 0;
};

}  // namespace tobrins::config
