/*
 * Keeps a payload of named JSON configs, fingerprints it and converts it into typed objects.
 * ConvertConfigs sends each member through CreateTypedConfig, which finds the registration, and
 * DeserializeValue, which makes the object and fills it. A failure on one member is logged and the
 * loop goes on. FillAllEmptyFields then adds defaults for registered names the payload does not
 * have.
 */
#include "config/ServerRemoteConfigs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/codec/Base64.h"
#include "platform/codec/Digest.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& ServerRemoteConfigsLog() {
    static const platform::log::FeatureLog log("ServerRemoteConfigs");
    return log;
}

}  // namespace

void ServerRemoteConfigs::Set(std::string_view name, platform::json::Value value) {
    configs_.Set(name, std::move(value));
    // The cached hash describes the old members, so it is dropped and GetHash computes it again on
    // its next call.
    hash_.clear();
}

std::string ServerRemoteConfigs::GetHash() const {
    // An empty text marks a hash not yet computed; a real one has 44 characters, so the two cannot
    // be confused.
    if (hash_.empty()) {
        const std::string compact = platform::json::Dump(configs_, platform::json::Formatting::Compact);
        hash_ = platform::codec::Base64::Encode(platform::codec::Digest::Sha256(compact));
    }
    return hash_;
}

TypedServerRemoteConfigs ServerRemoteConfigs::ConvertConfigs(
    const IServerRemoteConfigKeysProvider& provider) const {
    TypedServerRemoteConfigs typed;
    for (const auto& [name, value] : Configs()) {
        std::shared_ptr<IServerRemoteConfig> config;
        try {
            config = CreateTypedConfig(name, value, provider);
        } catch (const std::exception& error) {
            // The other configs of the payload still apply; this one keeps what the cache held.
            ServerRemoteConfigsLog().Error("{} The config {} is left out of this update.", error.what(),
                                           name);
            continue;
        }
        if (config == nullptr) {
            ServerRemoteConfigsLog().Error(
                "Missing key {} to deserialize in concret type.CONFIG WILL NOT BE ADDED TO UPDATE RESULT.",
                name);
            continue;
        }
        // Objects are keyed by the class the factory made, read through a reference, so two names
        // that yield the same class share one entry and the later one stays.
        const IServerRemoteConfig& object = *config;
        typed.insert_or_assign(std::type_index(typeid(object)), std::move(config));
    }
    FillAllEmptyFields(typed, provider);
    return typed;
}

std::shared_ptr<IServerRemoteConfig> ServerRemoteConfigs::CreateTypedConfig(
    const std::string& key, const platform::json::Value& value,
    const IServerRemoteConfigKeysProvider& provider) const {
    const auto& registered = provider.RegisteredKeys();
    const auto found = registered.find(key);
    if (found == registered.end()) {
        return nullptr;
    }
    return DeserializeValue(TypeName(found->second.second), found->second, value);
}

std::shared_ptr<IServerRemoteConfig> ServerRemoteConfigs::DeserializeValue(
    std::string_view typeName, const IServerRemoteConfigKeysProvider::RegisteredKey& registered,
    const platform::json::Value& value) {
    try {
        platform::json::Value document;
        // A config may arrive as a nested document or as text holding one: the string "{\"a\":1}"
        // and the object itself end up the same here.
        if (value.IsString()) {
            std::optional<platform::json::Value> parsed =
                platform::json::JsonParser::ParseDocument(value.AsString());
            if (!parsed) {
                throw platform::json::JsonError("the text holds no document");
            }
            document = std::move(*parsed);
        } else {
            document = value;
        }
        // Checked after parsing, so the text "null" counts as null just like a plain null value.
        if (document.IsNull()) {
            return nullptr;
        }
        std::shared_ptr<IServerRemoteConfig> config = registered.first ? registered.first() : nullptr;
        if (config == nullptr) {
            throw std::logic_error("the registered factory made no config");
        }
        config->PopulateFromJson(document);
        return config;
    } catch (const std::exception& error) {
        // Any standard exception from parsing, the factory or filling becomes one type that names
        // the config class, and keeps the first message inside.
        throw std::invalid_argument("Failed to deserialize value to type " + std::string(typeName) + ": " +
                                    error.what() + ".");
    }
}

void ServerRemoteConfigs::FillAllEmptyFields(TypedServerRemoteConfigs& typed,
                                             const IServerRemoteConfigKeysProvider& provider) const {
    for (const auto& [name, registered] : provider.RegisteredKeys()) {
        // The test looks at the payload, not at typed: a name that arrived but failed to convert
        // gets no default object.
        if (Find(name) != nullptr) {
            continue;
        }
        std::shared_ptr<IServerRemoteConfig> config = registered.first ? registered.first() : nullptr;
        // Without a factory or an object the name is skipped quietly, whereas DeserializeValue
        // throws in that case.
        if (config == nullptr) {
            continue;
        }
        typed.insert_or_assign(registered.second, std::move(config));
        ServerRemoteConfigsLog().Log("Creating default config for key {}.", name);
    }
}

std::string ServerRemoteConfigs::TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with
    // std::free. If demangling fails, the raw type name is returned.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace tobrins::config
