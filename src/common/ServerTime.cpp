#include "common/ServerTime.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/Constants.h"
#include "common/ReadableData.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WhenAll.h"
#include "platform/task/WhenAny.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Stopwatch.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"
#include "server/ConnectionChecker.h"
#include "server/ServerContext.h"
#include "server/TimeTransaction.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "userdata/IUserDataSaver.h"

namespace tobrins::common {
namespace {

namespace task = platform::task;
using platform::log::FeatureLog;
using platform::log::Logger;
using platform::time::FrameClock;
using platform::time::WallClock;

const FeatureLog& Log() {
    static const FeatureLog log("ServerTime");
    return log;
}

// Read from any thread (log lines, watchdogs); written once on the main thread.
std::atomic<std::int64_t> gameStartupUtc{0};

std::function<std::int64_t()>& CurrentUtcSource() {
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t SecondsSinceStartup() {
    // Whole seconds, truncated toward zero; the counter is a double, so it keeps its resolution
    // however long the game runs.
    return static_cast<std::int64_t>(FrameClock::Current().RealtimeSinceStartup());
}

// As the invariant culture writes a date and time: "MM/dd/yyyy HH:mm:ss".
std::string FormatInvariant(std::int64_t unixSeconds) {
    const std::chrono::sys_seconds instant{std::chrono::seconds(unixSeconds)};
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{instant - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

ReadableData::Value ToReadable(const server::ServerTimeResponse& response) {
    return ReadableData::Value{
        {"timestamp", response.Timestamp},
        {"GetServerTimeInfo",
         {{"IsServerTimeReceived", response.GetServerTimeInfo.IsServerTimeReceived},
          {"ResponseTimeMilliseconds", response.GetServerTimeInfo.ResponseTimeMilliseconds},
          {"DeviceTimeUtc", response.GetServerTimeInfo.DeviceTimeUtc}}}};
}

// Ends canceled as soon as the token is; never ends otherwise. Awaited beside other work, it
// makes that wait cancelable.
task::Task<> CanceledWhen(task::CancellationToken token) {
    task::TaskCompletionSource<> canceled;
    struct Registration {
        task::CancellationRegistration handle;
        ~Registration() { handle.Dispose(); }
    } registration{token.Register([canceled]() mutable { canceled.TrySetCanceled(); })};
    co_await canceled.Task();
}

}  // namespace

ServerTime::ServerTime(server::ConnectionChecker& connectionChecker, userdata::IUserDataSaver& userDataSaver,
                       server::TobrinsServer& server, server::TransactionSender& transactionSender)
    : connectionChecker_(connectionChecker),
      userDataSaver_(userDataSaver),
      server_(server),
      transactionSender_(transactionSender) {}

ServerTime::~ServerTime() {
    // A start-up check still awaited by its caller must not go on with a service that is gone.
    cancellation_.Cancel();
    disposables_.Clear();
}

std::int64_t ServerTime::GameStartupUtc() {
    return gameStartupUtc.load(std::memory_order_relaxed);
}

std::int64_t ServerTime::CurrentUtc() {
    const auto& source = CurrentUtcSource();
    if (source) {
        return source();
    }
    return GameStartupUtc() + SecondsSinceStartup();
}

std::int64_t ServerTime::CurrentLocal() {
    const std::int64_t utc = CurrentUtc();
    const auto offset = platform::time::TimeZone::Current().UtcOffset(WallClock::FromUnixSeconds(utc));
    return utc + std::chrono::duration_cast<std::chrono::seconds>(offset).count();
}

std::chrono::sys_seconds ServerTime::Now() {
    return std::chrono::sys_seconds{std::chrono::seconds(CurrentUtc())};
}

std::chrono::seconds ServerTime::GetTimeLeft(std::int64_t futureTime) {
    return std::chrono::seconds(std::max<std::int64_t>(futureTime - CurrentUtc(), 0));
}

void ServerTime::SetCurrentUtcSource(std::function<std::int64_t()> source) {
    CurrentUtcSource() = std::move(source);
}

void ServerTime::ResetGameStartupUtc() {
    gameStartupUtc.store(0, std::memory_order_relaxed);
}

task::Task<> ServerTime::Initialize() {
    co_await CheckTimeAndConnection();
    if (serverTimeResponse_.Timestamp <= 0) {
        StartResync();
    }
}

void ServerTime::Dispose() {
    cancellation_.Cancel();
    connectionChecker_.Dispose();
    disposables_.Clear();
}

task::Task<> ServerTime::CheckTimeAndConnection() {
    const task::CancellationToken token = cancellation_.Token();
    co_await connectionChecker_.Ping(Constants::Server::GetServerTimeTimeoutMilliseconds);

    token.ThrowIfCancellationRequested();
    bool synced = false;
    bool reachable = false;
    task::Task<> sync = SyncAndKeep(synced);
    task::Task<> ping = PingAndKeep(reachable);
    task::Task<> both = task::WhenAll(std::move(sync), std::move(ping));
    co_await task::WhenAny(std::move(both), CanceledWhen(token));

    LogForDebugging();
    connectionChecker_.InitializePingService(Constants::Server::PingTimeoutMilliseconds,
                                             Constants::Server::PingPeriodSeconds, synced || reachable);
}

task::Task<> ServerTime::SyncAndKeep(bool& synced) {
    synced = co_await SyncServerTime();
}

task::Task<> ServerTime::PingAndKeep(bool& reachable) {
    reachable = co_await connectionChecker_.Ping(Constants::Server::GetServerTimeTimeoutMilliseconds);
}

task::Task<server::ServerTimeResponse> ServerTime::SyncTime() {
    server::ServerTimeResponse response;
    auto stopwatch = platform::time::Stopwatch::StartNew();

    std::optional<server::TransactionResult<server::TimeResponse>> result;
    bool failed = false;
    if (context_ == nullptr) {
        Log().Error("No server context for the time request; the clock goes on without the server");
        failed = true;
    } else {
        try {
            server::TimeTransaction transaction(server_, *context_);
            result = co_await transactionSender_.ExecuteTransaction(transaction);
        } catch (...) {
            Log().Error("The time request failed: {}",
                        platform::log::DescribeException(std::current_exception()));
            failed = true;
        }
    }
    if (failed) {
        co_return response;
    }

    stopwatch.Stop();
    Logger::Log("PRUVO2-5638 [{}] SyncTime {}", FrameClock::Current().FrameCount(),
                ReadableData(JsonFormatting::Indented, {{"response", ToReadable(response)}}).ToString());

    if (result->Success && result->Response.has_value()) {
        response.GetServerTimeInfo.IsServerTimeReceived = true;
        response.Timestamp = result->Response->Time;
    } else {
        response.GetServerTimeInfo.IsServerTimeReceived = false;
        response.Timestamp = 0;
    }
    response.GetServerTimeInfo.ResponseTimeMilliseconds = stopwatch.ElapsedMilliseconds();
    response.GetServerTimeInfo.DeviceTimeUtc = WallClock::Current().UnixSeconds();
    co_return response;
}

task::Task<bool> ServerTime::SyncServerTime() {
    serverTimeResponse_ = co_await SyncTime();
    const bool ok = serverTimeResponse_.Timestamp > 0;
    const std::int64_t currentUtc = ok ? serverTimeResponse_.Timestamp : WallClock::Current().UnixSeconds();
    gameStartupUtc.store(GetGameStartupUtc(currentUtc), std::memory_order_relaxed);
    co_return ok;
}

std::int64_t ServerTime::GetGameStartupUtc(std::int64_t currentUtc) {
    std::int64_t lastVisitTimeUtc = 0;
    try {
        lastVisitTimeUtc = userDataSaver_.LoadLastVisitTimeUtc();
    } catch (...) {
        // The saver has kept the broken record aside; a clock without a floor is better than a
        // game that cannot start.
        Log().Error("The last visit could not be read, the clock starts without it: {}",
                    platform::log::DescribeException(std::current_exception()));
    }
    return std::max(currentUtc - SecondsSinceStartup(), lastVisitTimeUtc);
}

task::Task<> ServerTime::SyncServerTimeFast() {
    serverTimeResponse_ = co_await SyncTime();
    if (HasServerTime()) {
        disposables_.Clear();
    }
    LogForDebugging();
}

void ServerTime::StartResync() {
    task::CancellationTokenSource resync;
    disposables_.Add(platform::reactive::Disposable::Create([resync]() mutable { resync.Cancel(); }));
    resyncLoop_ = ResyncLoop(resync.Token());
}

task::Task<> ServerTime::ResyncLoop(task::CancellationToken token) {
    for (;;) {
        co_await task::Delay(ResyncPeriodSeconds, task::DelayType::Realtime, token);
        std::erase_if(fastSyncs_, [](const task::Task<>& sync) { return sync.IsCompleted(); });
        fastSyncs_.push_back(SyncServerTimeFast());
    }
}

void ServerTime::LogForDebugging() const {
    Logger::Log("ServerTime> AnalyticsService, DeviceTime: {}, serverTime: {}",
                FormatInvariant(WallClock::Current().UnixSeconds()),
                HasServerTime() ? FormatInvariant(CurrentUtc()) : std::string());
}

}  // namespace tobrins::common
