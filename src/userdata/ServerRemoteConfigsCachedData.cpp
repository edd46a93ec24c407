/*
 * Keeps the server configs in two forms: packed text, which is what gets saved with the hash, and
 * live objects by type, which lookups answer from. The first lookup or save unpacks the text
 * through the keys provider; each save then merges the new objects and packs the whole set again.
 * Every change made here ends with the dirty mark, which tells the owner of the record that the
 * file is out of date. Text that cannot be read empties the cache instead of failing the caller.
 */
#include "userdata/ServerRemoteConfigsCachedData.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GZipCompressor.h"
#include "common/GlobalSerializerSettings.h"
#include "config/ServerRemoteConfigs.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

namespace {

// Built on first use, so it is ready whenever the first message is logged.
const platform::log::FeatureLog& ServerConfigsCacheLog() {
    static const platform::log::FeatureLog log("ServerRemoteConfigs");
    return log;
}

// The registered name of a type, as the packed text names it; empty when none is registered.
std::string RegisteredNameOf(const config::IServerRemoteConfigKeysProvider& provider, std::type_index type) {
    // The registered keys are looked up by name, so going from type to name takes a scan. If two
    // names share a type, the first one met is used.
    for (const auto& [name, registered] : provider.RegisteredKeys()) {
        if (registered.second == type) {
            return name;
        }
    }
    return {};
}

}  // namespace

std::filesystem::path ServerRemoteConfigsCachedData::DirectoryPath() const {
    return UserDataSaver::ServerCacheDirectoryPath();
}

std::string ServerRemoteConfigsCachedData::FileName() const {
    return std::string(common::Constants::Paths::Data::ServerConfigsCache);
}

const platform::json::JsonSettings& ServerRemoteConfigsCachedData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

bool ServerRemoteConfigsCachedData::Save(const config::IServerRemoteConfigsPayload& configs,
                                         const config::IServerRemoteConfigKeysProvider& provider) {
    // Must come before Decompress and Merge: the first needs the provider to resolve names, the
    // second to pack them.
    keysProvider_ = &provider;
    // The new configs join the cached ones, so those must be unpacked first.
    if (!isDecompressed_) {
        Decompress();
    }
    config::IServerRemoteConfigsPayload::TypedConfigs converted;
    // Conversion runs before the hash or any cached config is replaced, so a payload that throws
    // cannot leave its hash beside the old configs.
    try {
        converted = configs.ConvertConfigs(provider);
    } catch (const std::exception& error) {
        ServerConfigsCacheLog().Error("Failed to convert server configs: {}. Server Configs NOT SAVED!",
                                      error.what());
        return false;
    }
    hash_ = configs.GetHash();
    Merge(converted);
    ServerConfigsCacheLog().Log("Server Configs saved!");
    return true;
}

bool ServerRemoteConfigsCachedData::TryGetConfig(std::type_index type,
                                                 const config::IServerRemoteConfigKeysProvider& provider,
                                                 std::shared_ptr<config::IServerRemoteConfig>& config) {
    keysProvider_ = &provider;
    // The flag matters as well as the empty map: a cache that unpacked to nothing is not unpacked
    // again on each lookup.
    if (typedConfigs_.empty() && !isDecompressed_) {
        Decompress();
    }
    const auto found = typedConfigs_.find(type);
    if (found == typedConfigs_.end()) {
        config.reset();
        return false;
    }
    // May be a null pointer with a true result: a config cached as JSON null is found, but has no
    // object.
    config = found->second;
    return true;
}

// Expects the cached configs to be unpacked already, as Save ensures. Pack rewrites the text from
// the objects alone, so configs still only in the text would be lost.
void ServerRemoteConfigsCachedData::Merge(const config::IServerRemoteConfigsPayload::TypedConfigs& update) {
    for (const auto& [type, config] : update) {
        // With A and B cached and an update of B and C, the result is A, the new B and C.
        typedConfigs_.insert_or_assign(type, config);
    }
    Pack();
    // The objects are now the newer form, so a later Save must not unpack over them.
    isDecompressed_ = true;
    SetIsDirty(true);
}

// Builds the text afresh from the live objects, so whatever is not in typedConfigs_ disappears
// from the saved cache.
void ServerRemoteConfigsCachedData::Pack() {
    platform::json::Value packed = platform::json::Value::MakeObject();
    for (const auto& [type, config] : typedConfigs_) {
        const std::string name =
            keysProvider_ != nullptr ? RegisteredNameOf(*keysProvider_, type) : std::string();
        if (name.empty()) {
            // Nothing could read it back.
            ServerConfigsCacheLog().Error("The config of type {} has no registered name; it is not cached",
                                          config::ServerRemoteConfigs::TypeName(type));
            // Only the text lacks this config; its object still answers lookups for the rest of
            // the run.
            continue;
        }
        packed.Append(name, config != nullptr ? config->ToJsonValue() : platform::json::Value{});
    }
    typed_ = common::GZipCompressor::CompressToBase64(platform::json::Dump(packed));
}

void ServerRemoteConfigsCachedData::Decompress() {
    // Leaves before the flag is set, so a later call that brings a provider can still unpack.
    if (keysProvider_ == nullptr) {
        ServerConfigsCacheLog().Warning("No server-config types are registered yet; the cache stays packed");
        return;
    }
    try {
        std::string unpacked;
        // An empty text is a cache with nothing in it, not a damaged one: it skips the parsing and
        // still counts as unpacked.
        if (!typed_.empty()) {
            unpacked = common::GZipCompressor::DecompressFromBase64(typed_);
        }
        if (!unpacked.empty()) {
            const platform::json::Value members = platform::json::Parse(unpacked);
            // Valid JSON of another kind, such as an array, takes the same path as text that does
            // not parse.
            if (!members.IsObject()) {
                throw platform::json::JsonError("the packed configs are no object");
            }
            // Reached only once the whole text has parsed, so old objects are dropped only when
            // there is something to replace them.
            typedConfigs_.clear();
            const auto& registered = keysProvider_->RegisteredKeys();
            for (const auto& [name, value] : members.Members()) {
                const auto found = registered.find(name);
                if (found == registered.end()) {
                    ServerConfigsCacheLog().Error("Could not resolve type: {}", name);
                    // An unknown name costs only its own config, which also drops out of the text
                    // at the next Pack.
                    continue;
                }
                // This inner try confines a failure to one config: if the second of three cannot
                // be read, the first and third are still loaded.
                try {
                    std::shared_ptr<config::IServerRemoteConfig> config;
                    if (!value.IsNull()) {
                        config = config::ServerRemoteConfigs::DeserializeValue(
                            config::ServerRemoteConfigs::TypeName(found->second.second), found->second,
                            value);
                    }
                    typedConfigs_.insert_or_assign(found->second.second, std::move(config));
                } catch (const std::exception& error) {
                    ServerConfigsCacheLog().Error("Failed to deserialize value for type {}: {}", name,
                                                  error.what());
                }
            }
        }
    } catch (const std::exception& error) {
        ServerConfigsCacheLog().Error("Decompress failed with exception: {}", error.what());
        // Drops objects loaded before the failure, so the cache is either read through or empty.
        typedConfigs_.clear();
        KeepDamagedPackAside();
    }
    // Also set after a failure, which is why damaged text is handled once and not on every lookup.
    isDecompressed_ = true;
}

void ServerRemoteConfigsCachedData::KeepDamagedPackAside() {
    using platform::device::FileSystem;
    const std::filesystem::path path = DirectoryPath() / FileName();
    if (FileSystem::FileExists(path)) {
        std::optional<std::filesystem::path> aside;
        // Tries at most 100 names: ".broken" is appended to the full file name first, then
        // ".broken1" up to ".broken99". A name already taken is skipped, so files kept earlier are
        // not overwritten; a failed move goes on to the next name too.
        for (int attempt = 0; attempt < 100 && !aside; ++attempt) {
            std::filesystem::path candidate = path;
            candidate += attempt == 0 ? std::string(".broken") : fmt::format(".broken{}", attempt);
            if (!FileSystem::Exists(candidate) && FileSystem::Move(path, candidate)) {
                aside = std::move(candidate);
            }
        }
        if (aside) {
            ServerConfigsCacheLog().Warning("The damaged server-config cache was kept aside as {}",
                                            aside->string());
        } else {
            ServerConfigsCacheLog().Error("The damaged server-config cache {} could not be kept aside",
                                          path.string());
        }
    }
    // Runs even if the file was missing or could not be moved. The dirty mark lets the emptied
    // record be written in its place.
    hash_.clear();
    typed_.clear();
    SetIsDirty(true);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ServerRemoteConfigsCachedData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::ServerRemoteConfigsCachedData>;
