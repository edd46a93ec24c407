#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/EventType.h"
#include "config/IServerRemoteConfig.h"
#include "config/IServerRemoteConfigService.h"
#include "config/IServerRemoteConfigsPayload.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace tobrins::config {
class AppConfigProvider;
class IServerRemoteConfigContainer;
class IServerRemoteConfigsCache;
class IServerRemoteConfigsPayloadReader;
class IServerRemoteConfigsResponse;
}  // namespace tobrins::config

namespace tobrins::server {
class ServerContext;
class TobrinsServer;
class TransactionSender;
}  // namespace tobrins::server

namespace tobrins::state {

// The configs the game server may override in the main game. The config containers register the
// live config objects once all of them have loaded; each accepted payload is saved in the cache
// and the cached configs are laid over the asset version of every registered config. Answers that
// arrive before the registration wait in a short queue.
class ServerRemoteConfigsService final : public config::IServerRemoteConfigService,
                                         public platform::reactive::IDisposable {
public:
    // At most this many answers wait for the registration; an older one goes first. Every payload
    // converts into a config of every registered name, so the latest answers decide the result.
    static constexpr std::size_t MaxQueuedResponses = 4;

    // What the service needs of the reload service: the moment before an event reload, and the
    // mode entered after one.
    struct ReloadStreams {
        platform::reactive::Observable<platform::reactive::Unit> BeforeEventReload;
        platform::reactive::Observable<common::EventType> AfterEventReload;
    };

    // The containers in the order they register: global, app, mode, event.
    ServerRemoteConfigsService(server::ServerContext& serverContext, config::IServerRemoteConfigsCache& cache,
                               const config::IServerRemoteConfigsPayloadReader& payloadReader,
                               server::TobrinsServer& server, server::TransactionSender& sender,
                               const config::AppConfigProvider& appConfigProvider,
                               std::vector<config::IServerRemoteConfigContainer*> containers,
                               ReloadStreams reloadStreams);
    ~ServerRemoteConfigsService() override;
    ServerRemoteConfigsService(const ServerRemoteConfigsService&) = delete;
    ServerRemoteConfigsService& operator=(const ServerRemoteConfigsService&) = delete;

    void Initialize();
    void Dispose() override;

    const std::map<std::string, RegisteredKey>& RegisteredKeys() const override { return registeredKeys_; }
    // One value after each payload that was saved (or failed to convert).
    platform::reactive::Observable<platform::reactive::Unit> ConfigsUpdated() const {
        return updateRequired_.AsObservable();
    }
    bool RegisterCompleted() const { return registerCompleted_; }
    std::size_t QueuedResponses() const { return responseQueue_.size(); }

    void RegisterRemoteConfigs();
    void ClearRegistry();
    void OnResponse(const config::IServerRemoteConfigsResponse* response);
    // Lays the cached configs over the asset version of every registered config (main game only).
    void Update(config::IServerRemoteConfigsCache& cache);
    // Asks the server for its configs; nothing without an access token.
    void SendCheckTransaction();

protected:
    void AddAsServerRemote(std::type_index type, config::IServerRemoteConfig& config,
                           const NameMapping& mapping, Factory factory,
                           std::function<void()> onUpdate) override;

private:
    struct Registered {
        std::type_index Type;
        std::string Name;
        config::IServerRemoteConfig* Live = nullptr;
        std::shared_ptr<config::IServerRemoteConfig> FromAssets;
        std::function<void()> OnUpdate;
    };

    void Save(const config::IServerRemoteConfigsPayload& payload);
    void RegisterCycle();
    platform::task::Task<> RequestPeriodically(int periodMinutes, platform::task::CancellationToken token);
    Registered* Find(std::type_index type);

    server::ServerContext& serverContext_;
    config::IServerRemoteConfigsCache& cache_;
    const config::IServerRemoteConfigsPayloadReader& payloadReader_;
    server::TobrinsServer& server_;
    server::TransactionSender& sender_;
    const config::AppConfigProvider& appConfigProvider_;
    std::vector<config::IServerRemoteConfigContainer*> containers_;
    ReloadStreams reloadStreams_;
    platform::reactive::CompositeDisposable compositeDisposable_;
    platform::reactive::SerialDisposable serialDisposable_;
    platform::reactive::Subject<platform::reactive::Unit> updateRequired_;
    std::vector<Registered> registered_;
    std::map<std::string, RegisteredKey> registeredKeys_;
    std::deque<std::unique_ptr<config::IServerRemoteConfigsPayload>> responseQueue_;
    bool registerCompleted_ = false;
    bool registerCycleStarted_ = false;
    platform::task::CancellationTokenSource lifetime_;
    platform::task::Task<> requestTimer_;
    std::vector<platform::task::Task<>> pendingRequests_;
};

}  // namespace tobrins::state
