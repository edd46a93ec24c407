/*
 * Drives CurrentDayService with a game clock set by hand, an in-memory record and a ticker that
 * advances by frames. StartAt sets the clock and then initializes the service, because the check
 * for a new day runs at start; Second then moves clock and ticker on together. Results are read
 * from the record, from Get and from the two streams for the end of the day and the countdown.
 * Server time and device clock are process-wide, so the fixture installs them and takes them back.
 */
#include "startup/CurrentDayService.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "userdata/ICurrentDayDataProvider.h"

namespace tobrins::startup {
namespace {

using common::ServerTime;
using std::chrono::seconds;

// Seconds in a day. kMidnight is 19792 whole days after the epoch, so adding multiples of kDay
// lands on a midnight again.
constexpr std::int64_t kDay = 86400;
// 2024-03-10 00:00:00 UTC.
constexpr std::int64_t kMidnight = 1710028800;

// Provider and proxy in one object: CurrentDay() hands out the object itself, so the service and
// the test look at the same data and no file is involved.
class MemoryCurrentDay final : public userdata::ICurrentDayDataProvider,
                               public userdata::IUserDataProxy<userdata::CurrentDayData> {
public:
    userdata::IUserDataProxy<userdata::CurrentDayData>& CurrentDay() override { return *this; }
    const userdata::CurrentDayData& ReadOnly() const override { return data; }
    userdata::CurrentDayData& ReadWrite() override {
        // Counts requests for write access, not changes: once the reference is handed out, the
        // proxy cannot see what is done with it.
        ++writes;
        return data;
    }
    void SetReadWrite(userdata::CurrentDayData record) override {
        ++writes;
        data = std::move(record);
    }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

    userdata::CurrentDayData data;
    int writes = 0;
};

class CurrentDayServiceTest : public platform::task::FrameLoopFixture {
protected:
    CurrentDayServiceTest() {
        // The source reads gameNow at the moment of each call, so a test only has to change the
        // field. It captures this, which is why the destructor has to remove it.
        ServerTime::SetCurrentUtcSource([this] { return gameNow; });
        // The device clock is days away from the game clock: the day must follow the game clock.
        deviceClock.Set(platform::time::WallClock::FromUnixSeconds(kMidnight + 3 * kDay + 7));
        platform::time::WallClock::SetCurrent(&deviceClock);
        ticker.Initialize();
    }
    ~CurrentDayServiceTest() override {
        // Both globals point into this fixture. Left in place, they would dangle once the members
        // are gone, and a later test could read them.
        platform::time::WallClock::SetCurrent(nullptr);
        ServerTime::SetCurrentUtcSource({});
    }

    // Sets the clock first, since Initialize compares the stored stamp with it. The start must
    // finish without a frame being run. A failed ASSERT leaves just this helper, not the calling
    // test.
    void StartAt(std::int64_t now) {
        gameNow = now;
        auto initialized = service.Initialize();
        ASSERT_TRUE(initialized.IsCompleted());
        initialized.GetResult();
    }

    // One tick of the ticker with the game clock one second further.
    void Second() {
        // The clock moves before the frame, so the tick already sees the new second.
        ++gameNow;
        RunFrame(1.0);
    }

    std::int64_t gameNow = 0;
    platform::time::ManualWallClock deviceClock;
    MemoryCurrentDay record;
    common::SecondTickerService ticker;
    // Declared after the ticker and the record it is built on. Members are destroyed in reverse
    // order, so the subscriptions end first, then the service, then what it uses.
    CurrentDayService service{ticker, record};
    platform::reactive::CompositeDisposable subscriptions;
};

struct StartCase {
    // Becomes part of the test's name, so it must be unique within the suite and made of letters,
    // digits or underscores.
    std::string name;
    std::int64_t lastRefreshUtc;
    std::int64_t now;
    bool cleared;
};

class CurrentDayStartTest : public CurrentDayServiceTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CurrentDayStartTest, ClearsTheCountersOnlyWhenTheGameDayChanged) {
    const StartCase& start = GetParam();
    // Stamp and counters must be in the record before StartAt, as the start is what decides
    // whether to clear them.
    record.data.LastRefreshUtc = start.lastRefreshUtc;
    record.data.Counters = {{"daily_login_counter_analytics", 2}, {"other", 5}};
    StartAt(start.now);
    EXPECT_EQ(record.data.Counters.empty(), start.cleared);
    EXPECT_EQ(record.data.LastRefreshUtc, start.lastRefreshUtc);  // clearing does not stamp
}

// Days are compared, not elapsed time. SameDay spans 86389 seconds and keeps the counters, while
// NextDayFirstSecond spans one second across midnight and loses them. A stamp of 0 falls on 1
// January 1970, so it counts as another day.
INSTANTIATE_TEST_SUITE_P(
    Days, CurrentDayStartTest,
    ::testing::Values(StartCase{"SameDay", kMidnight + 10, kMidnight + kDay - 1, false},
                      StartCase{"NextDayFirstSecond", kMidnight - 1, kMidnight, true},
                      StartCase{"DaysLater", kMidnight + 100, kMidnight + 5 * kDay, true},
                      // A record from a later day (a clock that was ahead) is not today's either.
                      StartCase{"RecordFromALaterDay", kMidnight + kDay + 5, kMidnight + 5, true},
                      StartCase{"NeverWritten", 0, kMidnight, true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(CurrentDayServiceTest, CountersReadZeroUntilWrittenAndWritingStampsTheGameClock) {
    StartAt(kMidnight + 500);
    EXPECT_EQ(service.Get("daily_login_counter_analytics"), 0);
    service.Set("daily_login_counter_analytics", service.Get("daily_login_counter_analytics") + 1);
    EXPECT_EQ(service.Get("daily_login_counter_analytics"), 1);
    // The stamp is 500 seconds after midnight by the game clock; the device clock would have given
    // a time three days later.
    EXPECT_EQ(record.data.LastRefreshUtc, kMidnight + 500);
    EXPECT_GT(record.writes, 0);
}

TEST_F(CurrentDayServiceTest, CrossingMidnightClearsOnceAndRestartsTheCountdown) {
    // Starts at 23:59:57, so the third Second() is the one that reaches midnight.
    StartAt(kMidnight + kDay - 3);
    service.Set("counter", 4);
    int daysOver = 0;
    std::vector<seconds> countdown;
    subscriptions.Add(service.DayIsOverStream().Subscribe([&] {
        ++daysOver;
        EXPECT_TRUE(record.data.Counters.empty());  // cleared before it is announced
    }));
    subscriptions.Add(
        service.DayOverCountdownStream().Subscribe([&](seconds left) { countdown.push_back(left); }));

    Second();  // 23:59:58
    Second();  // 23:59:59
    EXPECT_EQ(service.Get("counter"), 4);
    Second();  // 00:00:00
    Second();
    EXPECT_EQ(daysOver, 1);
    EXPECT_EQ(service.Get("counter"), 0);
    // The 3 seconds left at subscription are not delivered; the first value comes with the next
    // tick. Midnight itself reports a full day of 86400 seconds, not zero.
    EXPECT_EQ(countdown, (std::vector<seconds>{seconds(2), seconds(1), seconds(kDay), seconds(kDay - 1)}));
}

TEST_F(CurrentDayServiceTest, DisposeStopsTheDayChecks) {
    // Starts at 23:59:59, so the first Second() after Dispose would already announce the end of
    // the day.
    StartAt(kMidnight + kDay - 1);
    int daysOver = 0;
    subscriptions.Add(service.DayIsOverStream().Subscribe([&] { ++daysOver; }));
    service.Dispose();
    Second();
    Second();
    EXPECT_EQ(daysOver, 0);
}

}  // namespace
}  // namespace tobrins::startup
