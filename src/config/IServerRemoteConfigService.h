#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigKeysProvider.h"

namespace tobrins::config {

// Where config containers register the live config objects the game server may override. The
// service keeps a copy of each as it came from the assets and later merges the server's entries
// over that copy into the live object.
class IServerRemoteConfigService : public IServerRemoteConfigKeysProvider {
public:
    using NameMapping = std::map<std::type_index, std::string>;

    // Registers `config` under the name `mapping` gives its type; a type without a name is skipped
    // with a warning. `onUpdate`, when given, runs after each update of the config.
    template <typename T>
    void AddAsServerRemote(T& config, const NameMapping& mapping, std::function<void()> onUpdate = {}) {
        static_assert(std::is_base_of_v<IServerRemoteConfig, T>, "only overridable configs are registered");
        AddAsServerRemote(
            std::type_index(typeid(T)), config, mapping, [] { return std::make_shared<T>(); },
            std::move(onUpdate));
    }

protected:
    virtual void AddAsServerRemote(std::type_index type, IServerRemoteConfig& config,
                                   const NameMapping& mapping, Factory factory,
                                   std::function<void()> onUpdate) = 0;
};

}  // namespace tobrins::config
