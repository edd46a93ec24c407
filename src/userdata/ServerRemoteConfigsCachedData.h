#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>

#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigKeysProvider.h"
#include "config/IServerRemoteConfigsPayload.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The server configs last accepted ("serverConfigsCache.json" in the cache directory), so that they
// apply from the first frame of the next start: the hash of their payload and the config objects,
// packed as gzip and Base64 of a JSON object with one member per config name. The objects are
// unpacked on the first lookup, or before the first save, which adds its configs to the cached
// ones. Names resolve only against the registered server-config types (the keys provider); a
// pack that cannot be read is kept aside beside the file and the cache starts empty.
class ServerRemoteConfigsCachedData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    const std::string& Hash() const { return hash_; }
    const std::string& Typed() const { return typed_; }

    // Converts the payload (each config that cannot be read is logged and left out), takes its
    // hash and merges the configs into the cached ones. False, with the record unchanged, when the
    // conversion fails as a whole. The provider gives the registered server-config types; the
    // record keeps it for packing, so it must outlive the record's use.
    bool Save(const config::IServerRemoteConfigsPayload& configs,
              const config::IServerRemoteConfigKeysProvider& provider);
    bool TryGetConfig(std::type_index type, const config::IServerRemoteConfigKeysProvider& provider,
                      std::shared_ptr<config::IServerRemoteConfig>& config);

    // Each config of the update replaces the cached one of its type; the others stay. Packs the
    // result and marks the record dirty.
    void Merge(const config::IServerRemoteConfigsPayload::TypedConfigs& update);
    // Unpacks the packed text into the config objects, once: a failure is not retried. Without a
    // keys provider (no save or lookup yet) nothing can be resolved and nothing is unpacked.
    void Decompress();

    friend bool operator==(const ServerRemoteConfigsCachedData& left,
                           const ServerRemoteConfigsCachedData& right) {
        return left.hash_ == right.hash_ && left.typed_ == right.typed_;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ServerRemoteConfigsCachedData>& type) {
        type.Name("ServerRemoteConfigsCachedData")
            .Field("_hash", &ServerRemoteConfigsCachedData::hash_, "_hash")
            .Field("_typed", &ServerRemoteConfigsCachedData::typed_, "_typed")
            .Property("Version",
                      [](const ServerRemoteConfigsCachedData& record) { return record.Version(); });
    }

private:
    void Pack();
    // The damaged file goes aside under a name of its own, and the record forgets the hash as
    // well, so that the next payload is taken even when it is the one that was cached.
    void KeepDamagedPackAside();

    std::string hash_;
    std::string typed_;

    config::IServerRemoteConfigsPayload::TypedConfigs typedConfigs_;
    bool isDecompressed_ = false;
    const config::IServerRemoteConfigKeysProvider* keysProvider_ = nullptr;
};

// The view the server-config service reads the cache through; Save is its one writer.
class ServerRemoteConfigsCachedData::ReadOnly : public UserDataReadOnly<ServerRemoteConfigsCachedData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& Hash() const { return Data().Hash(); }
    bool TryGetConfig(std::type_index type, const config::IServerRemoteConfigKeysProvider& provider,
                      std::shared_ptr<config::IServerRemoteConfig>& config) const {
        return Record().TryGetConfig(type, provider, config);
    }
    // The caller force-saves the proxy afterwards.
    bool Save(const config::IServerRemoteConfigsPayload& configs,
              const config::IServerRemoteConfigKeysProvider& provider) const {
        return Record().Save(configs, provider);
    }

    std::string ToString() const { return UserDataReadOnly::ToString() + " Hash = " + Hash(); }

private:
    // The record behind the view is the proxy's own, never a const object; the cache unpacks
    // lazily and takes new payloads through its view.
    ServerRemoteConfigsCachedData& Record() const {
        return const_cast<ServerRemoteConfigsCachedData&>(Data());
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ServerRemoteConfigsCachedData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ServerRemoteConfigsCachedData>;
