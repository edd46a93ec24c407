#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigKeysProvider.h"

namespace tobrins::config {

// One server-config payload ("dynamicPromo": config name -> config document) as it was read on
// arrival: cleaned, hashed, and convertible into the registered config types.
class IServerRemoteConfigsPayload {
public:
    using TypedConfigs = std::map<std::type_index, std::shared_ptr<IServerRemoteConfig>>;

    virtual ~IServerRemoteConfigsPayload() = default;

    // False when the answer had no payload or it could not be read; such a payload is ignored.
    virtual bool WasDeserialized() const = 0;
    // The same text for the same cleaned content in the same order.
    virtual std::string GetHash() const = 0;
    // One config per registered name: the payload's value converted into the registered type,
    // or an empty config of that type for a name the payload lacks. A value that does not
    // convert is logged and left out; the others still convert.
    virtual TypedConfigs ConvertConfigs(const IServerRemoteConfigKeysProvider& provider) const = 0;
};

}  // namespace tobrins::config
