#pragma once

#include "platform/task/Task.h"
#include "userdata/ServerRemoteConfigsCachedData.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::config {
class IServerRemoteConfigKeysProvider;
}

namespace tobrins::userdata {

// The saved cache of the server configs: one record, loaded at start-up (still packed) and written
// after each payload the server-config service accepts.
class ServerCacheDataContainer final : public UserDataContainerBase {
public:
    explicit ServerCacheDataContainer(UserDataSaver& saver);

    // Loads the record.
    platform::task::Task<> Initialize();

    // The registered server-config types the cache reads its packed configs against (the
    // server-config service); it must outlive the container's lookups.
    void SetKeysProvider(const config::IServerRemoteConfigKeysProvider* provider);

    UserDataProxy<ServerRemoteConfigsCachedData>& RemoteConfigsCache() { return remoteConfigsCache_; }
    const UserDataProxy<ServerRemoteConfigsCachedData>& RemoteConfigsCache() const {
        return remoteConfigsCache_;
    }

private:
    void HandKeysProviderToRecord();

    UserDataProxy<ServerRemoteConfigsCachedData>& remoteConfigsCache_;
    const config::IServerRemoteConfigKeysProvider* keysProvider_ = nullptr;
};

}  // namespace tobrins::userdata
