/*
 * Checks how the game's clock gets its starting point: Initialize asks for the server's time,
 * falls back to the device clock, weighs the last visit and stores the result in the static
 * ServerTime. Fakes stand in for pings, the saver and the sender, and their fields are set before
 * Initialize runs. Wall clock and frame time are moved by hand, so spans of 30 seconds pass
 * without waiting. ServerTime and the current wall clock are shared by the whole process, which is
 * why the fixture resets both before and after each test.
 */
#include "server/ServerTimeSynchronizer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"
#include "server/ConnectionChecker.h"
#include "server/NoInternetConnectionException.h"
#include "server/ServerContext.h"
#include "server/TimeTransaction.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "userdata/IUserDataSaver.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using common::ServerTime;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::time::WallClock;
using TimeResult = server::TransactionResult<server::TimeResponse>;

class FakeConnectionChecker final : public server::ConnectionChecker {
public:
    bool answer = true;
    int pings = 0;

protected:
    // The returned task is already completed, so startup does not have to wait for a frame to
    // learn the answer.
    task::Task<bool> SendPing(int) override {
        ++pings;
        return task::Task<bool>::FromResult(answer);
    }
};

class FakeSaver final : public userdata::IUserDataSaver {
public:
    std::filesystem::path GlobalDirectory() const override { return "unused"; }
    std::int64_t LoadLastVisitTimeUtc() override {
        if (broken) {
            throw std::runtime_error("Save Issue: persistent.json");
        }
        return lastVisitTimeUtc;
    }

    // With the default of zero the visit lies before the times used here, so it does not hold the
    // clock back unless a test sets it.
    std::int64_t lastVisitTimeUtc = 0;
    bool broken = false;
};

// Answers the time request with a server time, with no server, or not yet (held).
class FakeSender final : public server::TransactionSender {
public:
    // The call is counted and its endpoint recorded before the answer is chosen, so held and
    // failed requests count too. Holding takes precedence over a configured server time.
    task::Task<TimeResult> ExecuteTransaction(server::TimeTransaction& transaction) override {
        ++calls;
        endpoint = transaction.CreateRequest().Endpoint;
        if (hold) {
            return held.Task();
        }
        if (serverTime) {
            return task::Task<TimeResult>::FromResult(
                TimeResult{true, server::TimeResponse{*serverTime}, {}});
        }
        // A missing connection arrives as a completed task whose result carries the exception, not
        // as a task that fails.
        return task::Task<TimeResult>::FromResult(TimeResult{
            false, std::nullopt, std::make_exception_ptr(server::NoInternetConnectionException())});
    }

    std::optional<std::int64_t> serverTime;
    bool hold = false;
    task::TaskCompletionSource<TimeResult> held;
    int calls = 0;
    std::string endpoint;
};

class ServerTimeTest : public task::FrameLoopFixture {
protected:
    ServerTimeTest() {
        ServerTime::ResetGameStartupUtc();
        WallClock::SetCurrent(&deviceClock);
        clock.SetDependencies(context);
    }
    // The wall clock holds a pointer to deviceClock. It must be cleared in the destructor body,
    // which runs before that member is destroyed.
    ~ServerTimeTest() override {
        WallClock::SetCurrent(nullptr);
        ServerTime::ResetGameStartupUtc();
    }

    void SetDeviceTime(std::int64_t unixSeconds) { deviceClock.Set(WallClock::FromUnixSeconds(unixSeconds)); }
    // The seconds since application start, as the frame clock's real time.
    void SetElapsed(double seconds) { clock_.BeginFrame(0.0, seconds); }

    // Works only while the fakes answer at once: Initialize then finishes before it returns,
    // without a frame. A test that holds the answer has to call Initialize itself.
    void InitializeAtOnce() {
        auto initialized = clock.Initialize();
        ASSERT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
    }

    // Real time passes in frames, as the resynchronisation sees it.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            RunFrame(1.0);
        }
    }

    const ScopedLogCapture capture;
    platform::time::ManualWallClock deviceClock;
    FakeConnectionChecker connection;
    FakeSaver saver;
    server::TobrinsServer server;
    FakeSender sender;
    server::ServerContext context;
    // Must stay below the members it is built from. It uses the fakes themselves, so changes made
    // to them after construction take effect, and being declared last it is destroyed before them.
    ServerTimeSynchronizer clock{connection, saver, server, sender};
};

// The expected start is the server's time, or else the device's, minus the whole elapsed seconds,
// raised to the last visit if that is later. For example 1,000,000 - 10 = 999,990, which a last
// visit of 999,995 lifts to 999,995.
struct StartupCase {
    std::string name;
    std::optional<std::int64_t> serverTime;
    std::int64_t deviceTime;
    double elapsed;
    std::int64_t lastVisit;
    std::int64_t expectedStartup;
};

class ServerTimeStartupTest : public ServerTimeTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(ServerTimeStartupTest, BaseIsTheStartAsTheServerOrDeviceSawItButNeverBeforeTheLastVisit) {
    const StartupCase& start = GetParam();
    sender.serverTime = start.serverTime;
    SetDeviceTime(start.deviceTime);
    SetElapsed(start.elapsed);
    saver.lastVisitTimeUtc = start.lastVisit;

    InitializeAtOnce();

    EXPECT_EQ(ServerTime::GameStartupUtc(), start.expectedStartup);
    EXPECT_EQ(clock.HasServerTime(), start.serverTime.has_value());
    EXPECT_EQ(clock.GetServerTimeResponse().GetServerTimeInfo.IsServerTimeReceived,
              start.serverTime.has_value());
    EXPECT_EQ(ServerTime::CurrentUtc(), start.expectedStartup + static_cast<std::int64_t>(start.elapsed));

    // Turning the device clock changes nothing; real time does.
    SetDeviceTime(start.deviceTime + 86400);
    EXPECT_EQ(ServerTime::CurrentUtc(), start.expectedStartup + static_cast<std::int64_t>(start.elapsed));
    // The sum is truncated, not its parts: 7.9 + 100.5 = 108.4 counts as 108 seconds, where
    // truncating each part first would give 107.
    SetElapsed(start.elapsed + 100.5);
    EXPECT_EQ(ServerTime::CurrentUtc(),
              start.expectedStartup + static_cast<std::int64_t>(start.elapsed + 100.5));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ServerTimeStartupTest,
    ::testing::Values(StartupCase{"ServerTime", 1'000'000, 1'500'000, 10.0, 0, 999'990},
                      StartupCase{"LastVisitLaterThanServer", 1'000'000, 1'500'000, 10.0, 999'995, 999'995},
                      // Elapsed seconds are whole, truncated.
                      StartupCase{"DeviceTimeWithoutServer", std::nullopt, 2'000'000, 7.9, 0, 1'999'993},
                      StartupCase{"DeviceSetBackBeforeLastVisit", std::nullopt, 2'000'000, 0.0, 3'000'000,
                                  3'000'000}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

// A server time is outside input: one that cannot be true counts as no answer (the device clock
// holds, the resynchronisation goes on) and says why in one log line.
TEST_F(ServerTimeTest, AnImplausibleServerTimeIsRefusedAndTheDeviceClockHolds) {
    constexpr std::int64_t device = 1'800'000'000;
    // That is 2,592,000 seconds, and the limit itself is still accepted: 1,802,592,000 is taken,
    // one second more is refused.
    constexpr std::int64_t bound = 30LL * 24 * 3600;
    struct Case {
        const char* name;
        std::int64_t serverTime;
        std::optional<std::int64_t> installTime;
        bool taken;
    };
    // The server times must all differ, because the log capture spans the whole loop. That is why
    // the last case uses 3599 and not 3600: an earlier case already logged the refusal of
    // 1,799,996,400, and the same number would be found again.
    const std::vector<Case> cases{
        {"in the year 5138", 99'999'999'999, std::nullopt, false},
        {"negative", -5, std::nullopt, false},
        {"just beyond the bound ahead", device + bound + 1, std::nullopt, false},
        {"just beyond the bound behind", device - bound - 1, std::nullopt, false},
        {"at the bound ahead", device + bound, std::nullopt, true},
        {"at the bound behind", device - bound, std::nullopt, true},
        {"before the install time", device - 3600, device - 60, false},
        {"after the install time", device - 30, device - 60, true},
        // An install stamped from a clock far ahead is no proof against a plausible time.
        {"before an implausible install time", device - 3599, 99'999'999'999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The startup time is static, so without this reset a case could pass on the value of the
        // one before.
        ServerTime::ResetGameStartupUtc();
        SetDeviceTime(device);
        sender.serverTime = c.serverTime;
        ServerTimeSynchronizer::Settings settings;
        settings.SavedInstallTimeUtc = [&c] { return c.installTime; };
        // Settings are passed at construction, so each case builds its own synchronizer instead of
        // using the fixture's, and must give it the context itself.
        ServerTimeSynchronizer judged{connection, saver, server, sender, settings};
        judged.SetDependencies(context);
        auto initialized = judged.Initialize();
        ASSERT_TRUE(initialized.IsCompleted());
        initialized.GetResult();

        EXPECT_EQ(judged.HasServerTime(), c.taken);
        // No time has elapsed here, so an accepted server time becomes the start unchanged.
        EXPECT_EQ(ServerTime::GameStartupUtc(), c.taken ? c.serverTime : device);
        EXPECT_EQ(capture.Contains("The server's time " + std::to_string(c.serverTime) + " is refused",
                                   LogLevel::Warning),
                  !c.taken);
    }
}

// A last visit stamped from a clock that was far ahead holds the clock back no more than a plausible
// time may lie from the device's: beyond that the clock starts without it, and the next visit stamped
// repairs the record.
TEST_F(ServerTimeTest, ALastVisitFarAheadOfThePlausibleClockIsNotKept) {
    constexpr std::int64_t device = 1'800'000'000;
    constexpr std::int64_t bound = 30LL * 24 * 3600;
    struct Case {
        const char* name;
        std::optional<std::int64_t> serverTime;
        std::int64_t lastVisit;
        std::int64_t expectedStartup;
    };
    // A visit 2,592,001 seconds ahead is ignored and the clock starts at the device time, while
    // one at 2,592,000 is kept and moves the start there. A week is 604,800 seconds, well inside
    // the limit, so a device turned back that far still starts at its last visit.
    const std::vector<Case> cases{
        {"server, visit in 5138", device + 100, 99'999'999'999, device + 100},
        {"no server, visit in 5138", std::nullopt, 99'999'999'999, device},
        {"server, visit just beyond the bound", device, device + bound + 1, device},
        {"server, visit at the bound", device, device + bound, device + bound},
        {"no server, device turned back a week", std::nullopt, device + 7 * 86400, device + 7 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTime::ResetGameStartupUtc();
        SetDeviceTime(device);
        sender.serverTime = c.serverTime;
        saver.lastVisitTimeUtc = c.lastVisit;
        ServerTimeSynchronizer judged{connection, saver, server, sender};
        judged.SetDependencies(context);
        auto initialized = judged.Initialize();
        ASSERT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
        EXPECT_EQ(ServerTime::GameStartupUtc(), c.expectedStartup);
    }
}

TEST_F(ServerTimeTest, AsksTheServerForTheCurrentTimeAndStartsThePeriodicPings) {
    sender.serverTime = 1'000'000;
    connection.answer = false;  // the server answered: the internet counts as reachable anyway
    InitializeAtOnce();
    EXPECT_EQ(sender.endpoint, "time/current");
    // Two pings belong to the start itself. Fifteen seconds of frames then add exactly one, which
    // shows the periodic check running.
    EXPECT_EQ(connection.pings, 2);
    EXPECT_TRUE(connection.IsInternetReachable());
    PassSeconds(15);
    EXPECT_EQ(connection.pings, 3);
}

TEST_F(ServerTimeTest, WithoutServerTimeAsksAgainEvery30SecondsUntilOneAnswerCarriesATime) {
    SetDeviceTime(2'000'000);
    InitializeAtOnce();
    ASSERT_FALSE(clock.HasServerTime());
    const std::int64_t base = ServerTime::GameStartupUtc();
    EXPECT_EQ(base, 2'000'000);
    EXPECT_EQ(sender.calls, 1);

    // The retry is due on the thirtieth second, so 29 frames must not trigger it and the next one
    // must.
    PassSeconds(29);
    EXPECT_EQ(sender.calls, 1);
    PassSeconds(1);
    EXPECT_EQ(sender.calls, 2);
    EXPECT_FALSE(clock.HasServerTime());

    // The second retry falls 60 seconds after the start and is the first to find a server time.
    sender.serverTime = 2'000'500;
    PassSeconds(30);
    EXPECT_EQ(sender.calls, 3);
    EXPECT_TRUE(clock.HasServerTime());
    EXPECT_EQ(clock.GetServerTimeResponse().Timestamp, 2'000'500);
    // A late server time does not move the running clock.
    EXPECT_EQ(ServerTime::GameStartupUtc(), base);

    // Ninety seconds would hold three more retries if the loop had not ended with the first usable
    // answer.
    PassSeconds(90);
    EXPECT_EQ(sender.calls, 3);
}

TEST_F(ServerTimeTest, AServerTimeAtStartNeedsNoResynchronisation) {
    sender.serverTime = 1'000'000;
    InitializeAtOnce();
    PassSeconds(90);
    EXPECT_EQ(sender.calls, 1);
}

TEST_F(ServerTimeTest, AnUnreadableLastVisitDoesNotStopTheStart) {
    sender.serverTime = 1'000'000;
    saver.broken = true;
    InitializeAtOnce();
    // The start rests on the server's time alone, as if there had been no earlier visit. The
    // failure shows only in the log.
    EXPECT_EQ(ServerTime::GameStartupUtc(), 1'000'000);
    EXPECT_TRUE(capture.Contains("ServerTime> The last visit could not be read", LogLevel::Error));
}

TEST_F(ServerTimeTest, WithoutServerContextTheClockTakesTheDeviceTime) {
    // The fixture's own clock already received a context in the constructor, so a second one is
    // needed to leave SetDependencies out.
    ServerTimeSynchronizer unconfigured{connection, saver, server, sender};
    SetDeviceTime(2'000'000);
    auto initialized = unconfigured.Initialize();
    ASSERT_TRUE(initialized.IsCompleted());
    initialized.GetResult();
    // Without a context the request is not even attempted, which sets this case apart from a
    // server that gives no answer.
    EXPECT_EQ(sender.calls, 0);
    EXPECT_EQ(ServerTime::GameStartupUtc(), 2'000'000);
    EXPECT_TRUE(capture.Contains("No server context", LogLevel::Error));
}

TEST_F(ServerTimeTest, DisposeDuringTheStartupCheckCancelsIt) {
    sender.hold = true;
    auto initialized = clock.Initialize();
    ASSERT_FALSE(initialized.IsCompleted());
    // The pending task is cancelled within this call; no frame has to run for the waiting side to
    // see it.
    clock.Dispose();
    EXPECT_EQ(initialized.Status(), task::TaskStatus::Canceled);
    // Zero is what the fixture's reset left: a cancelled start must not store a time, neither now
    // nor when the held answer arrives late.
    EXPECT_EQ(ServerTime::GameStartupUtc(), 0);
    // The answer arriving afterwards changes nothing.
    sender.held.TrySetResult(TimeResult{true, server::TimeResponse{1'000'000}, {}});
    EXPECT_EQ(ServerTime::GameStartupUtc(), 0);
    EXPECT_FALSE(clock.HasServerTime());
}

TEST_F(ServerTimeTest, UntilTheServerClientExistsTheClockRunsOnTheDeviceTime) {
    // The plain base classes are used here instead of the fakes, so this pins their own behaviour:
    // startup completes at once, with no server time and the internet counted as unreachable.
    server::ConnectionChecker offline;
    server::TransactionSender noClient;
    ServerTimeSynchronizer deviceOnly{offline, saver, server, noClient};
    deviceOnly.SetDependencies(context);
    SetDeviceTime(2'000'000);
    auto initialized = deviceOnly.Initialize();
    ASSERT_TRUE(initialized.IsCompleted());
    initialized.GetResult();
    EXPECT_FALSE(deviceOnly.HasServerTime());
    EXPECT_FALSE(offline.IsInternetReachable());
    EXPECT_EQ(ServerTime::GameStartupUtc(), 2'000'000);
}

}  // namespace
}  // namespace tobrins::server
