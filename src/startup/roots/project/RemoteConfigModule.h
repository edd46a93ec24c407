#pragma once

#include <memory>

#include "platform/task/Task.h"
#include "startup/roots/project/GlobalService.h"

namespace tobrins::config {
class AppConfigProvider;
class FirebaseRemoteConfigContainer;
class FirebaseRemoteConfigsService;
class IRemoteConfigClient;
class IServerRemoteConfigsPayloadReader;
}  // namespace tobrins::config
namespace tobrins::platform::http {
class CurlHttpClient;
}  // namespace tobrins::platform::http
namespace tobrins::state {
class ServerRemoteConfigsService;
class ServerRemoteConfigsUpdateHandler;
}  // namespace tobrins::state
namespace tobrins::userdata {
class ServerCacheDataContainer;
}  // namespace tobrins::userdata

namespace tobrins::startup {

class ProjectContext;

// The application config, the remote configuration with its values, and the server configs.
class RemoteConfigModule final {
public:
    explicit RemoteConfigModule(ProjectContext& ctx);
    ~RemoteConfigModule();
    RemoteConfigModule(const RemoteConfigModule&) = delete;
    RemoteConfigModule& operator=(const RemoteConfigModule&) = delete;

    // The application config before the content, and the remote configuration over it.
    void BindRemoteConfiguration();
    // The server configs over the config containers and the reload service.
    void BindServerRemoteConfigs();
    // The remote-services step's check of the remote content block list: whether remote content
    // must not be loaded.
    bool IsRemoteContentUpdateDisabled() const;
    // Adopts the content's application config; when it brings a new address of remote values,
    // they are fetched and activated before the start-up goes on.
    platform::task::Task<> AdoptContentAppConfig();

    config::AppConfigProvider& AppConfigProvider() const {
        return GlobalService(appConfigProvider_, "AppConfigProvider");
    }
    config::IRemoteConfigClient& RemoteConfigClient() const {
        return GlobalService(remoteConfigClient_.get(), "RemoteConfigClient");
    }
    config::FirebaseRemoteConfigsService& FirebaseRemoteConfigsService() const {
        return GlobalService(firebaseRemoteConfigsService_, "FirebaseRemoteConfigsService");
    }
    config::FirebaseRemoteConfigContainer& FirebaseRemoteConfigContainer() const {
        return GlobalService(firebaseRemoteConfigContainer_, "FirebaseRemoteConfigContainer");
    }
    userdata::ServerCacheDataContainer& CacheDataContainer() const {
        return GlobalService(cacheDataContainer_, "CacheDataContainer");
    }
    state::ServerRemoteConfigsService& ServerRemoteConfigsService() const {
        return GlobalService(serverRemoteConfigsService_, "ServerRemoteConfigsService");
    }
    state::ServerRemoteConfigsUpdateHandler& ServerRemoteConfigsUpdateHandler() const {
        return GlobalService(serverRemoteConfigsUpdateHandler_, "ServerRemoteConfigsUpdateHandler");
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<config::AppConfigProvider> appConfigProvider_;
    std::unique_ptr<platform::http::CurlHttpClient> remoteConfigHttpClient_;
    std::shared_ptr<config::IRemoteConfigClient> remoteConfigClient_;
    std::unique_ptr<config::FirebaseRemoteConfigsService> firebaseRemoteConfigsService_;
    std::unique_ptr<config::FirebaseRemoteConfigContainer> firebaseRemoteConfigContainer_;
    std::unique_ptr<userdata::ServerCacheDataContainer> cacheDataContainer_;
    std::unique_ptr<config::IServerRemoteConfigsPayloadReader> serverRemoteConfigsPayloadReader_;
    std::unique_ptr<state::ServerRemoteConfigsService> serverRemoteConfigsService_;
    std::unique_ptr<state::ServerRemoteConfigsUpdateHandler> serverRemoteConfigsUpdateHandler_;
};

}  // namespace tobrins::startup
