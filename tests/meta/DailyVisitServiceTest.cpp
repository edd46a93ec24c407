/*
 * Plays sequences of application starts against the daily visit service and checks the day count
 * and launch time each one leaves in the statistics. Both clocks are under test control: the
 * server's through a static source and the device's through a manual wall clock. Each launch
 * builds a new service on the same container, so the saved statistics are what carries the chain
 * from one launch to the next.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "meta/dailyvisits/DailyVisitService.h"
#include "platform/log/LogLevel.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::dailyvisits {
namespace {

constexpr std::int64_t kVisitDay = 86400;
constexpr std::int64_t kHour = 3600;
// 2027-01-04 00:00 UTC.
constexpr std::int64_t kVisitStart = 1799020800;

// One start of the application: the server's clock, the device's (when it differs), and the count
// it leaves.
struct Launch {
    std::int64_t server;
    std::optional<std::int64_t> device;
    std::int32_t count;
};

// Launches run in order on one record, so each expected count builds on the launch before it.
struct VisitCase {
    const char* name;
    std::vector<Launch> launches;
};

// Installs both clocks as process-wide statics that point into the fixture. The destructor has to
// take them out again, or later tests would read a destroyed object.
class DailyVisitServiceTest : public userdata::test_support::SaverFixture {
protected:
    DailyVisitServiceTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return serverNow; });
        platform::time::WallClock::SetCurrent(&device);
    }
    ~DailyVisitServiceTest() override {
        platform::time::WallClock::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A new run: the service starts before the scene clears the first-enter flag.
    void LaunchAt(std::int64_t server, std::int64_t deviceTime) {
        serverNow = server;
        device.Set(platform::time::WallClock::FromUnixSeconds(deviceTime));
        DailyVisitService service(global, global.FirstEnterData());
        platform::task::Task<> started = service.Initialize();
        // Initialize finishes without waiting, so the count is already saved when the tests read
        // it.
        EXPECT_TRUE(started.IsCompleted());
        // Cleared after the service has run, so only a row's first launch is seen as a first
        // enter.
        global.FirstEnterData().ReadWrite().IsFirstEnter = false;
    }

    std::int64_t serverNow = 0;
    platform::time::ManualWallClock device;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
};

// The count follows UTC dates, not elapsed time: launches 120 s apart around midnight count as two
// days, while one five hours later on the same date adds nothing. A gap of two dates gives -1,
// which later launches keep. The day comes from the device clock: with the server one hour on and
// the device a day on, the count is 1.
TEST_F(DailyVisitServiceTest, CountsConsecutiveUtcDaysWithALaunch) {
    const std::int64_t d0 = kVisitStart + 10 * kHour;
    const std::vector<VisitCase> cases = {
        {"first run", {{d0, std::nullopt, 0}}},
        {"three days in a row",
         {{d0, std::nullopt, 0}, {d0 + kVisitDay, std::nullopt, 1}, {d0 + 2 * kVisitDay, std::nullopt, 2}}},
        {"a second launch on the same day keeps the count",
         {{d0, std::nullopt, 0},
          {d0 + kVisitDay, std::nullopt, 1},
          {d0 + kVisitDay + 5 * kHour, std::nullopt, 1}}},
        {"just before and just after midnight",
         {{kVisitStart + kVisitDay - 60, std::nullopt, 0}, {kVisitStart + kVisitDay + 60, std::nullopt, 1}}},
        {"a missed day breaks the chain for good",
         {{d0, std::nullopt, 0},
          {d0 + kVisitDay, std::nullopt, 1},
          {d0 + 3 * kVisitDay, std::nullopt, -1},
          {d0 + 4 * kVisitDay, std::nullopt, -1},
          {d0 + 4 * kVisitDay + kHour, std::nullopt, -1}}},
        {"a device clock a day ahead counts as the next day",
         {{d0, std::nullopt, 0}, {d0 + kHour, d0 + kVisitDay, 1}}},
        {"a device clock two days ahead breaks the chain",
         {{d0, std::nullopt, 0}, {d0 + kHour, d0 + 2 * kVisitDay, -1}}},
    };
    for (const VisitCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row begins as a first run with empty statistics, whatever the previous row left.
        global.FirstEnterData().ReadWrite().IsFirstEnter = true;
        auto& statistics = global.Statistics().ReadWrite();
        statistics.LastGameLaunchUtc = 0;
        statistics.VisitedConsecutiveDaysRR = 0;
        std::size_t index = 0;
        for (const Launch& launch : row.launches) {
            SCOPED_TRACE(index++);
            // Without a device time of its own, the launch uses the server's time for both clocks.
            LaunchAt(launch.server, launch.device.value_or(launch.server));
            EXPECT_EQ(global.Statistics().ReadOnly().VisitedConsecutiveDaysRR, launch.count);
            // The saved launch time is the server's even in the rows where the device clock runs
            // ahead.
            EXPECT_EQ(global.Statistics().ReadOnly().LastGameLaunchUtc, launch.server);
        }
    }
}

// Each row stores a count as if saved yesterday and launches the next day. -7 lies below the -1 of
// a broken chain, so it becomes -1 with an error. The largest 32-bit count is valid and stays as
// it is, since adding one would overflow.
TEST_F(DailyVisitServiceTest, ABrokenSavedCountIsLoggedAndCountsAsABrokenChain) {
    const std::int64_t d0 = kVisitStart + 10 * kHour;
    struct StoredCase {
        const char* name;
        std::int32_t stored;
        std::int32_t count;
        bool logged;
    };
    const std::vector<StoredCase> cases = {
        {"below -1", -7, -1, true},
        {"the largest count", std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const StoredCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's error, which would otherwise satisfy this row's check.
        log_.Clear();
        global.FirstEnterData().ReadWrite().IsFirstEnter = false;
        auto& statistics = global.Statistics().ReadWrite();
        statistics.LastGameLaunchUtc = d0;
        statistics.VisitedConsecutiveDaysRR = row.stored;
        LaunchAt(d0 + kVisitDay, d0 + kVisitDay);
        EXPECT_EQ(global.Statistics().ReadOnly().VisitedConsecutiveDaysRR, row.count);
        EXPECT_EQ(log_.Contains("implausible", platform::log::LogLevel::Error), row.logged);
    }
}

}  // namespace
}  // namespace tobrins::meta::dailyvisits
