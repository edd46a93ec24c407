/*
 * Checks the clock values that ServerTime derives from a replaceable source of the current time,
 * from the time zone and, before synchronisation, from the frame clock. This state is static, so
 * the tests must put it back.
 */
#include "common/ServerTime.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/task/FrameLoopFixture.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"

namespace tobrins::common {
namespace {

namespace task = platform::task;

class ServerTimeTest : public task::FrameLoopFixture {
protected:
    // Reset on both sides of a test, so that a startup time neither comes in from an earlier test
    // nor leaks into a later one.
    ServerTimeTest() { ServerTime::ResetGameStartupUtc(); }
    ~ServerTimeTest() override { ServerTime::ResetGameStartupUtc(); }

    // The seconds since application start, as the frame clock's real time.
    void SetElapsed(double seconds) { clock_.BeginFrame(0.0, seconds); }
};

TEST_F(ServerTimeTest, BeforeTheSynchronisationTheClockIsTheSecondsSinceStart) {
    SetElapsed(42.7);
    // The fraction is cut off, not rounded: 42.7 gives 42.
    EXPECT_EQ(ServerTime::CurrentUtc(), 42);
}

TEST(ServerTimeReadTest, TimeLeftAndLocalTimeFollowTheCurrentTime) {
    ServerTime::SetCurrentUtcSource([] { return std::int64_t{1'000'000}; });
    const platform::time::FixedOffsetTimeZone utcPlus3(std::chrono::hours(3));
    platform::time::TimeZone::SetCurrent(&utcPlus3);

    EXPECT_EQ(ServerTime::GetTimeLeft(1'000'090), std::chrono::seconds(90));
    // A moment 1000 seconds in the past gives zero, not a negative duration.
    EXPECT_EQ(ServerTime::GetTimeLeft(999'000), std::chrono::seconds(0));
    EXPECT_EQ(ServerTime::CurrentLocal(), 1'000'000 + 10'800);
    EXPECT_EQ(ServerTime::Now().time_since_epoch(), std::chrono::seconds(1'000'000));

    // The zone is a local held by pointer, so it must be unset before this scope ends.
    platform::time::TimeZone::SetCurrent(nullptr);
    ServerTime::SetCurrentUtcSource({});
}

}  // namespace
}  // namespace tobrins::common
