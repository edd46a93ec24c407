#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "config/IServerRemoteConfig.h"

namespace tobrins::config {

// The config names the server may send, each with a factory of an empty config of its type.
class IServerRemoteConfigKeysProvider {
public:
    using Factory = std::function<std::shared_ptr<IServerRemoteConfig>()>;
    using RegisteredKey = std::pair<Factory, std::type_index>;

    virtual ~IServerRemoteConfigKeysProvider() = default;

    virtual const std::map<std::string, RegisteredKey>& RegisteredKeys() const = 0;
};

}  // namespace tobrins::config
