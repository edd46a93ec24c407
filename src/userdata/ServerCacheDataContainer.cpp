/*
 * Puts one saved record, the cached server configs, behind lookup and save calls. Both calls go
 * through the record's read-only view and then decide whether its file is written: a lookup
 * requests a save only if the record is dirty afterwards, while an accepted payload is written at
 * once.
 */
#include "userdata/ServerCacheDataContainer.h"

namespace tobrins::userdata {

// The base is constructed before the member, so CreateProxy can run by the time the reference is
// bound to its result.
ServerCacheDataContainer::ServerCacheDataContainer(UserDataSaver& saver)
    : UserDataContainerBase(saver), remoteConfigsCache_(CreateProxy<ServerRemoteConfigsCachedData>()) {}

platform::task::Task<> ServerCacheDataContainer::Initialize() {
    platform::task::Task<> load = LoadAsync();
    co_await std::move(load);
}

bool ServerCacheDataContainer::TryGetConfig(std::type_index type,
                                            const config::IServerRemoteConfigKeysProvider& provider,
                                            std::shared_ptr<config::IServerRemoteConfig>& config) {
    const bool found = remoteConfigsCache_.ReadOnly().TryGetConfig(type, provider, config);
    if (remoteConfigsCache_.SaveData()->IsDirty()) {
        // A damaged pack was put aside on the way: the clean record takes the file's place.
        remoteConfigsCache_.RequestSave();
    }
    return found;
}

bool ServerCacheDataContainer::Save(const config::IServerRemoteConfigsPayload& payload,
                                    const config::IServerRemoteConfigKeysProvider& provider) {
    const bool saved = remoteConfigsCache_.ReadOnly().Save(payload, provider);
    // Save is false when the payload could not be converted, and then no write is started here.
    if (saved) {
        remoteConfigsCache_.ForceSave();
    }
    return saved;
}

}  // namespace tobrins::userdata
