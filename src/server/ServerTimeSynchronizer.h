#pragma once

#include <cstdint>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/ServerTimeResponse.h"

namespace tobrins::userdata {
class IUserDataSaver;
}

namespace tobrins::server {

class ConnectionChecker;
class ServerContext;
class TobrinsServer;
class TransactionSender;

// Fixes the base point of the game clock (common::ServerTime) once per process: asks the server
// for its time at start-up, falls back on the device's, and never goes earlier than the last visit
// saved with the player's data.
class ServerTimeSynchronizer final : public platform::reactive::IDisposable {
public:
    static constexpr double ResyncPeriodSeconds = 30.0;

    ServerTimeSynchronizer(ConnectionChecker& connectionChecker, userdata::IUserDataSaver& userDataSaver,
                           TobrinsServer& server, TransactionSender& transactionSender);
    ~ServerTimeSynchronizer() override;
    ServerTimeSynchronizer(const ServerTimeSynchronizer&) = delete;
    ServerTimeSynchronizer& operator=(const ServerTimeSynchronizer&) = delete;

    bool HasServerTime() const { return serverTimeResponse_.Timestamp > 0; }
    const ServerTimeResponse& GetServerTimeResponse() const { return serverTimeResponse_; }
    void SetServerTimeResponse(const ServerTimeResponse& response) { serverTimeResponse_ = response; }

    // The context goes with every time request; set it before Initialize.
    void SetDependencies(ServerContext& context) { context_ = &context; }

    // The start-up synchronisation. Without a server time it keeps asking every 30 seconds until
    // one answer carries a time; that answer does not move the clock of the running process.
    // Fails with a cancellation when Dispose comes first.
    platform::task::Task<> Initialize();

    void Dispose() override;

private:
    platform::task::Task<> CheckTimeAndConnection();
    platform::task::Task<ServerTimeResponse> SyncTime();
    platform::task::Task<bool> SyncServerTime();
    std::int64_t GetGameStartupUtc(std::int64_t currentUtc);
    platform::task::Task<> SyncServerTimeFast();
    void LogForDebugging() const;

    platform::task::Task<> SyncAndKeep(bool& synced);
    platform::task::Task<> PingAndKeep(bool& reachable);
    void StartResync();
    platform::task::Task<> ResyncLoop(platform::task::CancellationToken token);

    ConnectionChecker& connectionChecker_;
    userdata::IUserDataSaver& userDataSaver_;
    TobrinsServer& server_;
    TransactionSender& transactionSender_;
    ServerContext* context_ = nullptr;

    ServerTimeResponse serverTimeResponse_;
    platform::reactive::CompositeDisposable disposables_;
    platform::task::CancellationTokenSource cancellation_;

    // Last, so that work which refers to this service goes first.
    platform::task::Task<> resyncLoop_;
    std::vector<platform::task::Task<>> fastSyncs_;
};

}  // namespace tobrins::server
