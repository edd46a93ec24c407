#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/ServerTimeResponse.h"

namespace tobrins::server {
class ConnectionChecker;
class ServerContext;
class TobrinsServer;
class TransactionSender;
}  // namespace tobrins::server

namespace tobrins::userdata {
class IUserDataSaver;
}

namespace tobrins::common {

// The game clock: Unix seconds that every timer, event end and daily roll of the game reads.
//
// The base point is fixed once per process at start-up: the server's time (or the device's
// when the server cannot be reached) at application start, never earlier than the last visit
// saved with the player's data. The seconds since application start come from the frame clock's
// real time, so turning the device clock while the game runs does not move the game clock.
class ServerTime final : public platform::reactive::IDisposable {
public:
    static constexpr double ResyncPeriodSeconds = 30.0;

    ServerTime(server::ConnectionChecker& connectionChecker, userdata::IUserDataSaver& userDataSaver,
               server::TobrinsServer& server, server::TransactionSender& transactionSender);
    ~ServerTime() override;
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;

    // 0 until the start-up synchronisation has finished.
    static std::int64_t GameStartupUtc();
    static std::int64_t CurrentUtc();
    // CurrentUtc shifted by the local zone's offset at that instant.
    static std::int64_t CurrentLocal();
    static std::chrono::sys_seconds Now();
    // Never negative: a time in the past gives zero.
    static std::chrono::seconds GetTimeLeft(std::int64_t futureTime);

    // Test hooks. While a source is set, CurrentUtc answers it instead of the clock (an empty
    // function restores the clock). ResetGameStartupUtc forgets the start-up synchronisation.
    static void SetCurrentUtcSource(std::function<std::int64_t()> source);
    static void ResetGameStartupUtc();

    bool HasServerTime() const { return serverTimeResponse_.Timestamp > 0; }
    const server::ServerTimeResponse& GetServerTimeResponse() const { return serverTimeResponse_; }
    void SetServerTimeResponse(const server::ServerTimeResponse& response) { serverTimeResponse_ = response; }

    // The context goes with every time request; set it before Initialize.
    void SetDependencies(server::ServerContext& context) { context_ = &context; }

    // The start-up synchronisation. Without a server time it keeps asking every 30 seconds until
    // one answer carries a time; that answer does not move the clock of the running process.
    // Fails with a cancellation when Dispose comes first.
    platform::task::Task<> Initialize();

    void Dispose() override;

private:
    platform::task::Task<> CheckTimeAndConnection();
    platform::task::Task<server::ServerTimeResponse> SyncTime();
    platform::task::Task<bool> SyncServerTime();
    std::int64_t GetGameStartupUtc(std::int64_t currentUtc);
    platform::task::Task<> SyncServerTimeFast();
    void LogForDebugging() const;

    platform::task::Task<> SyncAndKeep(bool& synced);
    platform::task::Task<> PingAndKeep(bool& reachable);
    void StartResync();
    platform::task::Task<> ResyncLoop(platform::task::CancellationToken token);

    server::ConnectionChecker& connectionChecker_;
    userdata::IUserDataSaver& userDataSaver_;
    server::TobrinsServer& server_;
    server::TransactionSender& transactionSender_;
    server::ServerContext* context_ = nullptr;

    server::ServerTimeResponse serverTimeResponse_;
    platform::reactive::CompositeDisposable disposables_;
    platform::task::CancellationTokenSource cancellation_;

    // Last, so that work which refers to this service goes first.
    platform::task::Task<> resyncLoop_;
    std::vector<platform::task::Task<>> fastSyncs_;
};

}  // namespace tobrins::common
