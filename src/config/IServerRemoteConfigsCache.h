#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigKeysProvider.h"
#include "config/IServerRemoteConfigsPayload.h"

namespace tobrins::config {

// Where the server configs last accepted survive a restart: the hash of the accepted payload and
// the typed configs converted from it. The server-config service merges them over the asset
// configs at every registration, before the server has answered.
class IServerRemoteConfigsCache {
public:
    virtual ~IServerRemoteConfigsCache() = default;

    // The hash of the last payload whose configs were saved; empty before the first.
    virtual std::string Hash() const = 0;
    // The cached config of the type; false when there is none. The names stored with the configs
    // resolve only against the provider's registered types.
    virtual bool TryGetConfig(std::type_index type, const IServerRemoteConfigKeysProvider& provider,
                              std::shared_ptr<IServerRemoteConfig>& config) = 0;
    // Converts the payload, stores its hash and merges the converted configs into the cached
    // ones, and writes the record at once. False when nothing was saved (the conversion failed);
    // the cache then keeps what it had, hash included.
    virtual bool Save(const IServerRemoteConfigsPayload& payload,
                      const IServerRemoteConfigKeysProvider& provider) = 0;
};

}  // namespace tobrins::config
