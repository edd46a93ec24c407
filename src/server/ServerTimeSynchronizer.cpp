/*
 * Obtains the server's time at start-up, checks that it is believable, and sets the moment from
 * which the game clock counts. The start-up check pings once, then requests the time and pings
 * again side by side, and starts the regular ping service with the outcome. If no time was
 * obtained, a loop repeats the request every period until one arrives. The latest response is
 * shared state that each sync replaces, with a timestamp of 0 meaning no server time. Cancellation
 * ends the start-up wait, and clearing the disposables ends the loop.
 */
#include "server/ServerTimeSynchronizer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/Constants.h"
#include "common/ReadableData.h"
#include "common/ServerTime.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/WhenAll.h"
#include "platform/task/WhenAny.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Stopwatch.h"
#include "platform/time/WallClock.h"
#include "server/ConnectionChecker.h"
#include "server/ServerContext.h"
#include "server/TimeTransaction.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "userdata/IUserDataSaver.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using common::Constants;
using common::JsonFormatting;
using common::ReadableData;
using platform::log::FeatureLog;
using platform::log::Logger;
using platform::time::FrameClock;
using platform::time::WallClock;

// Created on first use and then shared by all calls.
const FeatureLog& ServerTimeSynchronizerLog() {
    static const FeatureLog log("ServerTime");
    return log;
}

// As the invariant culture writes a date and time: "MM/dd/yyyy HH:mm:ss".
std::string FormatInvariant(std::int64_t unixSeconds) {
    const std::chrono::sys_seconds instant{std::chrono::seconds(unixSeconds)};
    // Rounds down to midnight, so the remainder is a time of day that is never negative, even
    // before 1970. For 90061 the day is 2 January 1970 and the remainder 3661 seconds, which
    // prints as "01/02/1970 01:01:01".
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{instant - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

ReadableData::Value ToReadable(const ServerTimeResponse& response) {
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
    // Ties the registration to the coroutine's frame: when the frame is destroyed, with or without
    // a cancellation, the callback is taken off the token. Without it, a wait that ended normally
    // would leave its callback registered.
    struct Registration {
        task::CancellationRegistration handle;
        ~Registration() { handle.Dispose(); }
    } registration{token.Register([canceled]() mutable { canceled.TrySetCanceled(); })};
    co_await canceled.Task();
}

}  // namespace

ServerTimeSynchronizer::ServerTimeSynchronizer(ConnectionChecker& connectionChecker,
                                               userdata::IUserDataSaver& userDataSaver, TobrinsServer& server,
                                               TransactionSender& transactionSender, Settings settings)
    : connectionChecker_(connectionChecker),
      userDataSaver_(userDataSaver),
      server_(server),
      transactionSender_(transactionSender),
      settings_(std::move(settings)) {
    // Sums with a time stay far inside 64 bits, whatever the setting says.
    constexpr std::int64_t aThousandYears = 1000LL * 366 * 24 * 3600;
    // A negative setting becomes 0, since a negative bound would make the range in WhyImplausible
    // empty and refuse every server time. With 0, the server's time must equal the device's second
    // exactly. The upper limit is 31622400000 seconds.
    settings_.MaxClockSkewSeconds =
        std::clamp<std::int64_t>(settings_.MaxClockSkewSeconds, 0, aThousandYears);
}

ServerTimeSynchronizer::~ServerTimeSynchronizer() {
    // A start-up check still awaited by its caller must not go on with a service that is gone.
    cancellation_.Cancel();
    disposables_.Clear();
}

task::Task<> ServerTimeSynchronizer::Initialize() {
    co_await CheckTimeAndConnection();
    // A timestamp of 0 covers a failed request, an unsuccessful answer and a refused time alike,
    // so all three lead to the resync loop.
    if (serverTimeResponse_.Timestamp <= 0) {
        StartResync();
    }
}

void ServerTimeSynchronizer::Dispose() {
    // Cancelled first, so that a start-up check still waiting learns of it before the ping service
    // and the resync loop are taken down.
    cancellation_.Cancel();
    connectionChecker_.Dispose();
    disposables_.Clear();
}

task::Task<> ServerTimeSynchronizer::CheckTimeAndConnection() {
    // Taken before the first wait, so the checks further down refer to a token already in hand.
    const task::CancellationToken token = cancellation_.Token();
    co_await connectionChecker_.Ping(Constants::Server::GetServerTimeTimeoutMilliseconds);

    // The first ping does not take the token, so a cancellation during it is noticed here, before
    // the time request and the second ping are set up. The result of that first ping is not used.
    token.ThrowIfCancellationRequested();
    bool synced = false;
    bool reachable = false;
    task::Task<> sync = SyncAndKeep(synced);
    task::Task<> ping = PingAndKeep(reachable);
    task::Task<> both = task::WhenAll(std::move(sync), std::move(ping));
    // The second task never completes by itself, so without a cancellation this wait lasts until
    // both the sync and the ping are done.
    co_await task::WhenAny(std::move(both), CanceledWhen(token));

    LogForDebugging();
    // Either success shows that the server can be reached, so a refused time together with an
    // answered ping still starts the service as connected.
    connectionChecker_.InitializePingService(Constants::Server::PingTimeoutMilliseconds,
                                             Constants::Server::PingPeriodSeconds, synced || reachable);
}

// The joined tasks carry no value, so this wrapper and PingAndKeep each hand their result back
// through a reference to the caller's flag.
task::Task<> ServerTimeSynchronizer::SyncAndKeep(bool& synced) {
    synced = co_await SyncServerTime();
}

task::Task<> ServerTimeSynchronizer::PingAndKeep(bool& reachable) {
    reachable = co_await connectionChecker_.Ping(Constants::Server::GetServerTimeTimeoutMilliseconds);
}

task::Task<ServerTimeResponse> ServerTimeSynchronizer::SyncTime() {
    // Starts with the struct's defaults, and a request that fails outright returns them untouched:
    // timestamp 0, an assumed 3000 ms and device time 0. An answer that is unsuccessful or refused
    // also has timestamp 0, but carries the measured duration and the real device time.
    ServerTimeResponse response;
    auto stopwatch = platform::time::Stopwatch::StartNew();

    std::optional<TransactionResult<TimeResponse>> result;
    bool failed = false;
    if (context_ == nullptr) {
        ServerTimeSynchronizerLog().Error(
            "No server context for the time request; the clock goes on without the server");
        failed = true;
    } else {
        try {
            TimeTransaction transaction(server_, *context_);
            result = co_await transactionSender_.ExecuteTransaction(transaction);
        } catch (...) {
            ServerTimeSynchronizerLog().Error("The time request failed: {}",
                                              platform::log::DescribeException(std::current_exception()));
            failed = true;
        }
    }
    // Must come before any use of the result, which is still unset after a missing context or an
    // exception.
    if (failed) {
        co_return response;
    }

    stopwatch.Stop();
    // Read once, right after the answer, and used both to judge the server's time and as the
    // stored device time, so the two cannot disagree.
    const std::int64_t deviceUtc = WallClock::Current().UnixSeconds();
    std::optional<std::string> refusal;
    if (result->Success && result->Response.has_value()) {
        refusal = WhyImplausible(result->Response->Time, deviceUtc);
        if (refusal) {
            ServerTimeSynchronizerLog().Warning(
                "The server's time {} is refused, the clock goes on without it: {}", result->Response->Time,
                *refusal);
        }
    }
    if (result->Success && result->Response.has_value() && !refusal) {
        response.GetServerTimeInfo.IsServerTimeReceived = true;
        response.Timestamp = result->Response->Time;
    } else {
        response.GetServerTimeInfo.IsServerTimeReceived = false;
        response.Timestamp = 0;
    }
    response.GetServerTimeInfo.ResponseTimeMilliseconds = stopwatch.ElapsedMilliseconds();
    response.GetServerTimeInfo.DeviceTimeUtc = deviceUtc;
    // Every resync writes this block: for someone chasing the clock, not for a plain run.
    if (platform::log::DebugLog::IsEnabled()) {
        platform::log::DebugLog::Write(
            "[{}] SyncTime {}", FrameClock::Current().FrameCount(),
            ReadableData(JsonFormatting::Indented, {{"response", ToReadable(response)}}).ToString());
    }
    co_return response;
}

std::optional<std::string> ServerTimeSynchronizer::WhyImplausible(std::int64_t serverUtc,
                                                                  std::int64_t deviceUtc) const {
    // Returns the reason for a refusal, or nothing when the time is acceptable. Both ends of the
    // range are allowed: with a bound of 100 and a device time of 1000, server times from 900 to
    // 1100 pass.
    const std::int64_t bound = settings_.MaxClockSkewSeconds;
    if (serverUtc <= 0) {
        return std::string("it is not a time after 1970");
    }
    if (serverUtc > deviceUtc + bound || serverUtc < deviceUtc - bound) {
        return fmt::format("it lies more than {} s from the device clock ({})", bound, deviceUtc);
    }
    std::optional<std::int64_t> installUtc;
    // The source of the install time is optional, and so is the value it returns; without either,
    // just the range check applies.
    if (settings_.SavedInstallTimeUtc) {
        try {
            installUtc = settings_.SavedInstallTimeUtc();
        } catch (...) {
            // The install time service reports its own broken file; the check goes without it.
        }
    }
    // An install time stamped from a clock that was itself far ahead proves nothing.
    if (installUtc && *installUtc <= deviceUtc + bound && serverUtc < *installUtc) {
        return fmt::format("it lies before the install time {}", *installUtc);
    }
    return std::nullopt;
}

task::Task<bool> ServerTimeSynchronizer::SyncServerTime() {
    serverTimeResponse_ = co_await SyncTime();
    const bool ok = serverTimeResponse_.Timestamp > 0;
    // The startup moment is set on failure too, from the device clock, so the game has a running
    // clock without a server. The return value tells the caller which of the two was used.
    const std::int64_t currentUtc = ok ? serverTimeResponse_.Timestamp : WallClock::Current().UnixSeconds();
    common::ServerTime::SetGameStartupUtc(GetGameStartupUtc(currentUtc));
    co_return ok;
}

std::int64_t ServerTimeSynchronizer::GetGameStartupUtc(std::int64_t currentUtc) {
    // Stays 0 when the record cannot be read or is discarded below, and then the final maximum
    // leaves the clock's own value in force.
    std::int64_t lastVisitTimeUtc = 0;
    try {
        lastVisitTimeUtc = userDataSaver_.LoadLastVisitTimeUtc();
    } catch (...) {
        // The saver has kept the broken record aside; a clock without a floor is better than a
        // game that cannot start.
        ServerTimeSynchronizerLog().Error("The last visit could not be read, the clock starts without it: {}",
                                          platform::log::DescribeException(std::current_exception()));
    }
    if (lastVisitTimeUtc > currentUtc + settings_.MaxClockSkewSeconds) {
        // Stamped from a clock that was far ahead (a garbled server time of an earlier start): kept,
        // it would hold the clock there until the real time caught up.
        ServerTimeSynchronizerLog().Warning(
            "The last visit {} lies more than {} s ahead of the clock ({}); the clock starts without it",
            lastVisitTimeUtc, settings_.MaxClockSkewSeconds, currentUtc);
        lastVisitTimeUtc = 0;
    }
    // Subtracting the time already run turns the current time into the moment the game started;
    // the last visit raises it if it is later. At 10000 with 40 seconds run, the start is 9960,
    // but a last visit of 9990 makes it 9990.
    return std::max(currentUtc - common::ServerTime::SecondsSinceStartup(), lastVisitTimeUtc);
}

// The resync variant of SyncServerTime: it replaces the kept response but leaves the game's
// startup moment as it was set. Once a server time is held, clearing the disposables cancels the
// loop that started this sync.
task::Task<> ServerTimeSynchronizer::SyncServerTimeFast() {
    serverTimeResponse_ = co_await SyncTime();
    if (HasServerTime()) {
        disposables_.Clear();
    }
    LogForDebugging();
}

void ServerTimeSynchronizer::StartResync() {
    task::CancellationTokenSource resync;
    // The callback holds its own copy of the source, so cancelling still works after this method
    // has returned. Clearing the disposables, on success or on shutdown, is what triggers it.
    disposables_.Add(platform::reactive::Disposable::Create([resync]() mutable { resync.Cancel(); }));
    resyncLoop_ = ResyncLoop(resync.Token());
}

task::Task<> ServerTimeSynchronizer::ResyncLoop(task::CancellationToken token) {
    for (;;) {
        // The wait comes first, so the first repeat follows one full period after the start-up
        // check. It runs in real time and ends early when the token is cancelled, which is the way
        // out of this endless loop.
        co_await task::Delay(ResyncPeriodSeconds, task::DelayType::Realtime, token);
        // Syncs are started without being awaited, so a slow request does not delay the next
        // period and several may be running at once. The list keeps the unfinished ones alive, and
        // removing the completed ones each round stops it from growing.
        std::erase_if(fastSyncs_, [](const task::Task<>& sync) { return sync.IsCompleted(); });
        fastSyncs_.push_back(SyncServerTimeFast());
    }
}

// One line per sync, every resync period: for someone chasing the clock.
void ServerTimeSynchronizer::LogForDebugging() const {
    // The server column is left empty while no server time is held, so a clock running on the
    // device alone can be told apart in the log.
    platform::log::DebugLog::Write(
        "ServerTime> AnalyticsService, DeviceTime: {}, serverTime: {}",
        FormatInvariant(WallClock::Current().UnixSeconds()),
        HasServerTime() ? FormatInvariant(common::ServerTime::CurrentUtc()) : std::string());
}

}  // namespace tobrins::server
