#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "config/IRemoteConfig.h"
#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigKeysProvider.h"
#include "config/IServerRemoteConfigsPayload.h"
#include "platform/json/Value.h"

namespace tobrins::config {

// The config objects of one server payload, by their type.
using TypedServerRemoteConfigs = IServerRemoteConfigsPayload::TypedConfigs;

// The configs the game server sends under "dynamicPromo": config name -> config document, in the
// order the names arrived, as JsonServerRemoteConfigsConverter cleaned them. The hash tells a
// payload apart from the last one accepted; the conversion turns the registered names into config
// objects.
class ServerRemoteConfigs final : public IServerRemoteConfigsPayload, public IRemoteConfig {
public:
    static constexpr std::string_view RemoteNameText = "ServerPromotions";

    std::string RemoteName() const override { return std::string(RemoteNameText); }

    // The members in arrival order; a name appears once.
    const platform::json::Value::Object& Configs() const { return configs_.Members(); }
    bool Empty() const { return configs_.Size() == 0; }
    const platform::json::Value* Find(std::string_view name) const { return configs_.Find(name); }
    // A repeated name replaces the earlier value in its place.
    void Set(std::string_view name, platform::json::Value value);

    // True only when the payload was read from a server document; an empty payload made any other
    // way is not one to act on.
    bool WasDeserialized() const override { return wasDeserialized_; }
    void MarkDeserialized() { wasDeserialized_ = true; }

    // Base64 of the SHA-256 digest of the members written as compact JSON, in their order
    // (44 characters); computed once.
    std::string GetHash() const override;

    // Every registered name of the payload as an object of its registered type, and a default
    // object for each registered name the payload lacks. An unregistered name, a value that reads
    // as null and a value that cannot be read as its type are logged and left out; the other
    // configs still convert.
    TypedServerRemoteConfigs ConvertConfigs(const IServerRemoteConfigKeysProvider& provider) const override;
    // The object of a registered name; none for an unregistered name or a null value. Throws
    // std::invalid_argument when the value cannot be read as the name's type.
    std::shared_ptr<IServerRemoteConfig> CreateTypedConfig(
        const std::string& key, const platform::json::Value& value,
        const IServerRemoteConfigKeysProvider& provider) const;
    // A text is read as a JSON document first. None for a null value; throws
    // std::invalid_argument ("Failed to deserialize value to type ...") when it cannot be read.
    static std::shared_ptr<IServerRemoteConfig> DeserializeValue(
        std::string_view typeName, const IServerRemoteConfigKeysProvider::RegisteredKey& registered,
        const platform::json::Value& value);
    void FillAllEmptyFields(TypedServerRemoteConfigs& typed,
                            const IServerRemoteConfigKeysProvider& provider) const;

    // The readable C++ name of a config type, for logs.
    static std::string TypeName(std::type_index type);

private:
    platform::json::Value configs_ = platform::json::Value::MakeObject();
    bool wasDeserialized_ = false;
    mutable std::string hash_;
};

}  // namespace tobrins::config
