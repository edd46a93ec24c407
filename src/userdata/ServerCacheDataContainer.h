#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "config/IServerRemoteConfigsCache.h"
#include "platform/task/Task.h"
#include "userdata/ServerRemoteConfigsCachedData.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {

// The saved cache of the server configs: one record, loaded at start-up (still packed) and written
// after each payload the server-config service accepts.
class ServerCacheDataContainer final : public UserDataContainerBase,
                                       public config::IServerRemoteConfigsCache {
public:
    explicit ServerCacheDataContainer(UserDataSaver& saver);

    // Loads the record.
    platform::task::Task<> Initialize();

    UserDataProxy<ServerRemoteConfigsCachedData>& RemoteConfigsCache() { return remoteConfigsCache_; }
    const UserDataProxy<ServerRemoteConfigsCachedData>& RemoteConfigsCache() const {
        return remoteConfigsCache_;
    }

    std::string Hash() const override { return remoteConfigsCache_.ReadOnly().Hash(); }
    bool TryGetConfig(std::type_index type, const config::IServerRemoteConfigKeysProvider& provider,
                      std::shared_ptr<config::IServerRemoteConfig>& config) override;
    // Saves through the record's view and writes the record at once.
    bool Save(const config::IServerRemoteConfigsPayload& payload,
              const config::IServerRemoteConfigKeysProvider& provider) override;

private:
    UserDataProxy<ServerRemoteConfigsCachedData>& remoteConfigsCache_;
};

}  // namespace tobrins::userdata
