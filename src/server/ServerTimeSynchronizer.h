#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ClockSkew.h"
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

// What ServerTimeSynchronizer takes for a plausible server time.
struct ServerTimeSettings {
    // How far a server time may lie from the device clock, either way. Wide enough for a device
    // whose clock was turned by days (the server's time is what corrects it), far too narrow for a
    // garbled answer. A saved stamp further than this ahead of the clock is taken for a wrong
    // clock's too.
    std::int64_t MaxClockSkewSeconds = common::DefaultMaxClockSkewSeconds;
    // The install time saved by an earlier start, if any; none on a first start.
    std::function<std::optional<std::int64_t>()> SavedInstallTimeUtc;
};

// Fixes the base point of the game clock (common::ServerTime) once per process: asks the server
// for its time at start-up, falls back on the device's, and never goes earlier than the last visit
// saved with the player's data.
//
// A server time is outside input: one before the install time, or further from the device clock
// than the settings allow, is refused with a log line and counts as no answer. The saved last visit
// holds the clock back only while it lies within that bound of the clock's new time, so a visit
// stamped from a wrong clock is corrected by the next plausible one instead of keeping it for good.
class ServerTimeSynchronizer final : public platform::reactive::IDisposable {
public:
    static constexpr double ResyncPeriodSeconds = 30.0;
    using Settings = ServerTimeSettings;

    ServerTimeSynchronizer(ConnectionChecker& connectionChecker, userdata::IUserDataSaver& userDataSaver,
                           TobrinsServer& server, TransactionSender& transactionSender,
                           Settings settings = {});
    ~ServerTimeSynchronizer() override;
    ServerTimeSynchronizer(const ServerTimeSynchronizer&) = delete;
    ServerTimeSynchronizer& operator=(const ServerTimeSynchronizer&) = delete;

    bool HasServerTime() const { return serverTimeResponse_.Timestamp > 0; }
    // The bound of the settings: a saved last visit further ahead of the clock holds it back no
    // more.
    std::int64_t MaxClockSkewSeconds() const { return settings_.MaxClockSkewSeconds; }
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
    // Why the server's time cannot be true, judged by the device clock and the install time;
    // nothing when it is plausible.
    std::optional<std::string> WhyImplausible(std::int64_t serverUtc, std::int64_t deviceUtc) const;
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
    Settings settings_;
    ServerContext* context_ = nullptr;

    ServerTimeResponse serverTimeResponse_;
    platform::reactive::CompositeDisposable disposables_;
    platform::task::CancellationTokenSource cancellation_;

    // Last, so that work which refers to this service goes first.
    platform::task::Task<> resyncLoop_;
    std::vector<platform::task::Task<>> fastSyncs_;
};

}  // namespace tobrins::server
