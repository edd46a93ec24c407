/*
 * Checks how the session provider records each start of the game and offers earlier, undelivered
 * starts as history. Every simulated run gets a fresh provider over the same records, so only the
 * saved statistics link one run to the next. Time comes from a clock the tests move by hand, which
 * makes the age and same-second rules exact.
 */
#include "server/SessionClientDataProvider.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "server/SessionTestRecords.h"
#include "userdata/StatisticsData.h"

namespace tobrins::server {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;
using testing::SessionTestPlayer;
using testing::SessionTestRecords;

// The clock lambda reads now_ at each call, so assigning now_ moves the time at once. It holds a
// pointer to the fixture, which is why the destructor removes it.
class SessionClientDataProviderTest : public ::testing::Test {
protected:
    SessionClientDataProviderTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        player_.snapshot.Level = 4;
        player_.snapshot.Hard = BigInteger(50);
    }
    ~SessionClientDataProviderTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // One run of the game that starts a session at `at`.
    SessionClientDataProvider StartAt(std::int64_t at) {
        // The clock must be moved before the session starts, since the start is stamped with it.
        // Callers may drop the returned provider, as the saved start stays in records_.
        now_ = at;
        SessionClientDataProvider provider(records_, records_, player_);
        provider.StartNewSession();
        return provider;
    }
    const std::vector<userdata::SessionHistoryRecord>& Saved() const {
        return records_.statistics.ReadOnly().SessionHistory;
    }

    std::int64_t now_ = 1'700'000'000;
    SessionTestRecords records_;
    SessionTestPlayer player_;
    platform::log::ScopedLogCapture capture_;
};

TEST_F(SessionClientDataProviderTest, NoSessionUntilOneStarts) {
    SessionClientDataProvider provider(records_, records_, player_);
    EXPECT_THROW((void)provider.Session(), std::logic_error);
    provider.StartNewSession();
    const userdata::SessionClientData& session = provider.Session();
    EXPECT_EQ(session.Store, platform::json::Value(6));
    EXPECT_EQ(session.CoreBalanceVersion, "1.2");
    EXPECT_EQ(session.EventBalanceVersion, "3.4");
    EXPECT_FALSE(session.FromTobrins);
    ASSERT_NE(session.Device.Find("id"), nullptr);
    EXPECT_TRUE(provider.History().empty());
    provider.Clear();
    EXPECT_THROW((void)provider.Session(), std::logic_error);
}

TEST_F(SessionClientDataProviderTest, UndeliveredStartsGoWithTheNextAndAreForgottenOnSuccess) {
    const std::int64_t start = now_;
    for (std::int64_t at : {1000, 2000, 3000}) {
        StartAt(start + at);
    }
    SessionClientDataProvider fourth = StartAt(start + 4000);
    const auto history = fourth.History();
    ASSERT_EQ(history.size(), 3U);
    // History is keyed by the start's UTC second, narrowed to 32 bits.
    EXPECT_TRUE(history.contains(static_cast<std::int32_t>(start + 1000)));
    EXPECT_TRUE(history.contains(static_cast<std::int32_t>(start + 3000)));
    EXPECT_FALSE(history.contains(static_cast<std::int32_t>(start + 4000)))
        << "the current start is no history";
    // Clear also removes the current start from the saved list, not just the three older ones.
    fourth.Clear();
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SessionClientDataProviderTest, TheHistoryKeepsTwentyStartsYoungerThanThirtyDays) {
    const std::int64_t start = now_;
    StartAt(start);
    StartAt(start + 1);
    // At this moment the first start has reached the age limit and goes, while the second is one
    // second younger and stays. With the new start that makes 2.
    StartAt(start + SessionClientDataProvider::MaxHistoryAgeSeconds);
    EXPECT_EQ(Saved().size(), 2U) << "the start exactly thirty days old is dropped";
    EXPECT_TRUE(
        capture_.Contains("PRUVO2-5064 Sessions history changed. Before: 3 After: 2", LogLevel::Error));
    // These runs lie a second apart, so age can't thin them out and only the record limit does.
    for (int i = 0; i < 25; ++i) {
        StartAt(start + SessionClientDataProvider::MaxHistoryAgeSeconds + 10 + i);
    }
    EXPECT_EQ(Saved().size(), SessionClientDataProvider::MaxHistoryRecords);
}

TEST_F(SessionClientDataProviderTest, StartsOfTheSameSecondSendTheNewest) {
    StartAt(now_);
    player_.snapshot.Level = 9;
    // Both starts share one key, so the later one replaces the earlier: level 9 is sent, not 4.
    StartAt(now_);
    SessionClientDataProvider third = StartAt(now_ + 5);
    const auto history = third.History();
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(history.begin()->second.Level, 9);
}

TEST_F(SessionClientDataProviderTest, AValidatorRefusalKeepsOnlyTheNewestStart) {
    StartAt(now_);
    SessionClientDataProvider second = StartAt(now_ + 1);
    second.ClearOldSessionsJustKeepingCurrent();
    ASSERT_EQ(Saved().size(), 1U);
    // StartAt has moved now_ on to the second start's time, so this identifies the newer record.
    EXPECT_EQ(Saved()[0].TimeUtc, now_);
}

// A player's amounts may outgrow 32 bits; the start must still go out, on every try.
TEST_F(SessionClientDataProviderTest, AmountsBeyond32BitsAreKeptExactAndSentHeld) {
    player_.snapshot.Hard = BigInteger::Parse("123456789012345");
    player_.snapshot.Soft = BigInteger::Parse("-123456789012345");
    StartAt(now_);
    SessionClientDataProvider second = StartAt(now_ + 1);
    // Index 1 is the second, current start; the saved amount stays exact.
    EXPECT_EQ(Saved()[1].SessionHistory.Hard, BigInteger::Parse("123456789012345"));
    const auto history = second.History();
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(history.begin()->second.Hard, BigInteger(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(history.begin()->second.Soft, BigInteger(std::numeric_limits<std::int32_t>::min()));
    // Both amounts of the one history record are out of range, yet they share a single warning.
    EXPECT_EQ(capture_.Count(LogLevel::Warning), 1U);
    EXPECT_TRUE(capture_.Contains("hard 123456789012345", LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::server
