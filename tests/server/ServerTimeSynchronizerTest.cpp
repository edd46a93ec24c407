#include "server/ServerTimeSynchronizer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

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

    std::int64_t lastVisitTimeUtc = 0;
    bool broken = false;
};

// Answers the time request with a server time, with no server, or not yet (held).
class FakeSender final : public server::TransactionSender {
public:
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
    ~ServerTimeTest() override {
        WallClock::SetCurrent(nullptr);
        ServerTime::ResetGameStartupUtc();
    }

    void SetDeviceTime(std::int64_t unixSeconds) { deviceClock.Set(WallClock::FromUnixSeconds(unixSeconds)); }
    // The seconds since application start, as the frame clock's real time.
    void SetElapsed(double seconds) { clock_.BeginFrame(0.0, seconds); }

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
    ServerTimeSynchronizer clock{connection, saver, server, sender};
};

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
    SetElapsed(start.elapsed + 100.5);
    EXPECT_EQ(ServerTime::CurrentUtc(),
              start.expectedStartup + static_cast<std::int64_t>(start.elapsed + 100.5));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ServerTimeStartupTest,
    ::testing::Values(StartupCase{"ServerTime", 1'000'000, 5'000'000, 10.0, 0, 999'990},
                      StartupCase{"LastVisitLaterThanServer", 1'000'000, 5'000'000, 10.0, 999'995, 999'995},
                      // Elapsed seconds are whole, truncated.
                      StartupCase{"DeviceTimeWithoutServer", std::nullopt, 2'000'000, 7.9, 0, 1'999'993},
                      StartupCase{"DeviceSetBackBeforeLastVisit", std::nullopt, 2'000'000, 0.0, 3'000'000,
                                  3'000'000}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

TEST_F(ServerTimeTest, AsksTheServerForTheCurrentTimeAndStartsThePeriodicPings) {
    sender.serverTime = 1'000'000;
    connection.answer = false;  // the server answered: the internet counts as reachable anyway
    InitializeAtOnce();
    EXPECT_EQ(sender.endpoint, "time/current");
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

    PassSeconds(29);
    EXPECT_EQ(sender.calls, 1);
    PassSeconds(1);
    EXPECT_EQ(sender.calls, 2);
    EXPECT_FALSE(clock.HasServerTime());

    sender.serverTime = 2'000'500;
    PassSeconds(30);
    EXPECT_EQ(sender.calls, 3);
    EXPECT_TRUE(clock.HasServerTime());
    EXPECT_EQ(clock.GetServerTimeResponse().Timestamp, 2'000'500);
    // A late server time does not move the running clock.
    EXPECT_EQ(ServerTime::GameStartupUtc(), base);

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
    EXPECT_EQ(ServerTime::GameStartupUtc(), 1'000'000);
    EXPECT_TRUE(capture.Contains("ServerTime> The last visit could not be read", LogLevel::Error));
}

TEST_F(ServerTimeTest, WithoutServerContextTheClockTakesTheDeviceTime) {
    ServerTimeSynchronizer unconfigured{connection, saver, server, sender};
    SetDeviceTime(2'000'000);
    auto initialized = unconfigured.Initialize();
    ASSERT_TRUE(initialized.IsCompleted());
    initialized.GetResult();
    EXPECT_EQ(sender.calls, 0);
    EXPECT_EQ(ServerTime::GameStartupUtc(), 2'000'000);
    EXPECT_TRUE(capture.Contains("No server context", LogLevel::Error));
}

TEST_F(ServerTimeTest, DisposeDuringTheStartupCheckCancelsIt) {
    sender.hold = true;
    auto initialized = clock.Initialize();
    ASSERT_FALSE(initialized.IsCompleted());
    clock.Dispose();
    EXPECT_EQ(initialized.Status(), task::TaskStatus::Canceled);
    EXPECT_EQ(ServerTime::GameStartupUtc(), 0);
    // The answer arriving afterwards changes nothing.
    sender.held.TrySetResult(TimeResult{true, server::TimeResponse{1'000'000}, {}});
    EXPECT_EQ(ServerTime::GameStartupUtc(), 0);
    EXPECT_FALSE(clock.HasServerTime());
}

TEST_F(ServerTimeTest, UntilTheServerClientExistsTheClockRunsOnTheDeviceTime) {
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
