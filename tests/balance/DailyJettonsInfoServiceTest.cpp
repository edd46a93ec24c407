/*
 * Checks the service that hands out one free jetton reward per local day and a stock of ad rewards
 * that refills by interval. The tests put counts and refill stamps into the player's mini-game
 * record, set config values before the service initializes, and then move the fixture's clock tick
 * by tick or in one jump followed by TryRefreshState. Results are read back from the service, from
 * the record, and from the two streams that Start() subscribes to.
 */
#include "balance/DailyJettonsInfoService.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "TimedServicesTestSupport.h"
#include "platform/log/LogLevel.h"
#include "platform/time/FixedOffsetTimeZone.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;
using test_support::Day;
using test_support::Hour;
using test_support::UtcMidnight;

// 2024-03-10 00:00:00 in the fixture's zone (UTC+3).
constexpr std::int64_t LocalMidnight = UtcMidnight - 3 * Hour;

class DailyJettonsInfoServiceTest : public test_support::TimedServicesFixture {
protected:
    DailyJettonsInfoServiceTest() {
        // The service member is already constructed when this body runs, so these values count
        // only because the service reads its config later. Tests may therefore still change them
        // before Start().
        configs_.MiniGame.FreeJettonsResetDayTime = 0;
        configs_.MiniGame.MaxAdsLaunchCount = 5;
        configs_.MiniGame.AdsRefillTime = 3600;
        configs_.MiniGame.FreeJettonsReward = 7;
        configs_.MiniGame.AdsJettonsReward = 3;
    }
    // Disposing here ends the service's work while taken, updates and the inherited ticker still
    // exist; the subscribed lambdas write to the first two through this.
    ~DailyJettonsInfoServiceTest() override { service.Dispose(); }

    balance::MiniGameData& Record() { return UserData().MiniGame().ReadWrite(); }
    const balance::MiniGameData::ReadOnly& View() { return UserData().MiniGame().ReadOnly(); }

    void Start() {
        // Values a test wrote through Record() before this call are what the service starts from.
        // The subscriptions follow, so they are not yet in place while Initialize runs.
        service.Initialize();
        service.NewJettons().Subscribe([this](const DailyJettonsEvent& event) { taken.push_back(event); });
        service.MiniGameDataUpdatedStream().Subscribe([this](platform::reactive::Unit) { ++updates; });
    }

    DailyJettonsInfoService service{UserData().MiniGame(), configs_.MiniGame, ticker};
    std::vector<DailyJettonsEvent> taken;
    int updates = 0;
};

TEST_F(DailyJettonsInfoServiceTest, FreeRefillFallsOnTheResetTimeOfTheLocalDay) {
    const platform::time::FixedOffsetTimeZone utc{std::chrono::seconds(0)};
    struct Case {
        const char* name;
        const platform::time::TimeZone* zone;
        std::int32_t resetTimeOfDay;
        std::int64_t lastRefill;
        std::int64_t expected;
    };
    // The rule is the first reset time at or after the last refill. A stamp exactly on the reset
    // gives that same moment, one second later gives the next day. With a 06:00 reset, a refill at
    // 05:00 waits one hour and a refill at 07:00 waits 23.
    const Case cases[] = {
        {"a minute before local midnight", &zone, 0, LocalMidnight - 60, LocalMidnight},
        {"exactly at local midnight", &zone, 0, LocalMidnight, LocalMidnight},
        {"a second after local midnight", &zone, 0, LocalMidnight + 1, LocalMidnight + Day},
        {"before a morning reset", &zone, 6 * 3600, LocalMidnight + 5 * Hour, LocalMidnight + 6 * Hour},
        {"after a morning reset", &zone, 6 * 3600, LocalMidnight + 7 * Hour, LocalMidnight + Day + 6 * Hour},
        // The same instant as the first case is 20:59 in UTC: the refill waits for UTC's midnight.
        {"in another zone", &utc, 0, LocalMidnight - 60, UtcMidnight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::time::TimeZone::SetCurrent(c.zone);
        configs_.MiniGame.FreeJettonsResetDayTime = c.resetTimeOfDay;
        // Zone and reset time are in place before the service initializes again. On the first pass
        // nothing has been initialized yet, so Dispose must also work on a service that was never
        // started.
        service.Dispose();
        service.Initialize();
        // Written after Initialize, so the answer has to come from the record as it stands at the
        // call.
        Record().LastFreeRefillLocal = c.lastRefill;
        EXPECT_EQ(service.NextFreeRefillTime(), c.expected);
    }
}

TEST_F(DailyJettonsInfoServiceTest, FreeJettonTakenBeforeMidnightComesBackOnTheTickAtMidnight) {
    // A full ad stock has nothing to refill, which leaves the free reward as the only source of
    // updates in this test.
    Record().AdsCount = 5;
    Start();
    now = LocalMidnight - 60;
    BigInteger reward;
    ASSERT_TRUE(service.ConsumeFreeJettons(reward, DailyJettonsFeature::MiniGame));
    // Taking the free reward stamps the record with the moment of taking, and the next reset is
    // worked out from that stamp: 60 seconds to midnight.
    EXPECT_EQ(View().LastFreeRefillLocal(), LocalMidnight - 60);
    EXPECT_FALSE(service.HasFreeReward());
    EXPECT_EQ(service.TimeUntilFreeJettons(), std::chrono::seconds(60));

    // Stops one second short of midnight, to show that no earlier tick refills or publishes.
    while (now < LocalMidnight - 1) {
        Second();
    }
    EXPECT_FALSE(service.HasFreeReward());
    EXPECT_EQ(updates, 0);

    Second();  // local midnight
    EXPECT_TRUE(service.HasFreeReward());
    EXPECT_EQ(View().LastFreeRefillLocal(), LocalMidnight);
    EXPECT_EQ(updates, 1);

    // A waiting reward keeps its stamp.
    Second();
    // A stamp on midnight is due again at that same midnight, so it is the reward already held
    // that keeps this tick from writing and publishing once more.
    EXPECT_EQ(View().LastFreeRefillLocal(), LocalMidnight);
    EXPECT_EQ(updates, 1);
}

TEST_F(DailyJettonsInfoServiceTest, FreeJettonTakenAtMidnightExactlyIsDueAtOnce) {
    Start();
    now = LocalMidnight;
    BigInteger reward;
    // The stamp becomes LocalMidnight, whose next reset is LocalMidnight itself. The refresh in
    // the same second therefore finds a refill due and the count returns to 1.
    ASSERT_TRUE(service.ConsumeFreeJettons(reward, DailyJettonsFeature::JettonsShop));
    service.TryRefreshState(now);
    EXPECT_EQ(service.FreeCount(), 1);
}

TEST_F(DailyJettonsInfoServiceTest, TakingRewardsAnnouncesThemAndSwitchesTheNextReward) {
    Record().FreeCount = 1;
    Record().AdsCount = 2;
    Start();
    EXPECT_EQ(service.NextJettonReward(), BigInteger(7));

    BigInteger reward;
    ASSERT_TRUE(service.ConsumeFreeJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_EQ(reward, BigInteger(7));
    // The free reward is offered first; once it is gone the next reward is the ad amount, 3
    // instead of 7.
    EXPECT_EQ(service.NextJettonReward(), BigInteger(3));
    ASSERT_TRUE(service.ConsumeAdsJettons(reward, DailyJettonsFeature::JettonsShop));
    EXPECT_EQ(reward, BigInteger(3));

    const std::vector<DailyJettonsEvent> expected = {{BigInteger(7), DailyJettonsFeature::MiniGame},
                                                     {BigInteger(3), DailyJettonsFeature::JettonsShop}};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(taken.front().ToString(), "DailyJettonsEvent { Reward = 7, Feature = MiniGame }");
}

TEST_F(DailyJettonsInfoServiceTest, TakingAtZeroChangesNothingAndSaysSo) {
    Record().FreeCount = 0;
    Record().AdsCount = 0;
    // Ten seconds is far below the 3600-second ad interval, so no ad refill falls due and the
    // count stays at 0.
    Record().LastFreeRefillLocal = now - 10;
    Record().LastAdsRefillUtc = now - 10;
    Start();

    // Starts at a value no reward has, to prove that a refused take overwrites the output with 0.
    BigInteger reward = 99;
    EXPECT_FALSE(service.ConsumeFreeJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_EQ(reward, BigInteger(0));
    EXPECT_FALSE(service.ConsumeAdsJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_EQ(reward, BigInteger(0));

    EXPECT_EQ(View().FreeCount(), 0);
    EXPECT_EQ(View().AdsCount(), 0);
    EXPECT_EQ(View().LastFreeRefillLocal(), now - 10);
    EXPECT_EQ(View().LastAdsRefillUtc(), now - 10);
    EXPECT_TRUE(taken.empty());
    // One warning for each refused take.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 2U);
}

TEST_F(DailyJettonsInfoServiceTest, DamagedNegativeCountsReadAsNoneAndRefillNormally) {
    Record().FreeCount = -2;
    Record().AdsCount = -1;
    Record().LastFreeRefillLocal = LocalMidnight - 60;
    Record().LastAdsRefillUtc = now;
    Start();

    BigInteger reward;
    EXPECT_FALSE(service.HasFreeReward());
    EXPECT_FALSE(service.ConsumeFreeJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_FALSE(service.ConsumeAdsJettons(reward, DailyJettonsFeature::MiniGame));
    // A refused take leaves the damaged value as stored; it is only read as none.
    EXPECT_EQ(View().FreeCount(), -2);

    now = LocalMidnight + Day + Hour;
    service.TryRefreshState(now);
    // The refill starts from zero and not from the stored number: adding 1 to -2 would leave -1.
    // Two midnights have passed since the stamp, yet the count is 1, because free rewards do not
    // pile up.
    EXPECT_EQ(View().FreeCount(), 1);
    EXPECT_EQ(View().AdsCount(), 5);
}

TEST_F(DailyJettonsInfoServiceTest, AdStockRefillsOneRewardPerIntervalUpToTheMaximum) {
    // With a free reward waiting, the single update expected below can only come from the ads.
    Record().FreeCount = 1;
    Record().AdsCount = 1;
    Record().LastAdsRefillUtc = now - 3 * Hour;
    Start();

    service.TryRefreshState(now);
    EXPECT_EQ(View().AdsCount(), 4);
    // Three hours hold three intervals of 3600 seconds, so the stock goes from 1 to 4 and the
    // stamp moves forward by those three intervals, which lands on now. All three arrive in one
    // update.
    EXPECT_EQ(View().LastAdsRefillUtc(), now);
    EXPECT_EQ(updates, 1);

    // Days away: the stock stops at its maximum.
    now += 10 * Day;
    service.TryRefreshState(now);
    EXPECT_EQ(View().AdsCount(), 5);
    EXPECT_TRUE(service.IsAdsCountMaximum());
}

TEST_F(DailyJettonsInfoServiceTest, AdRewardFromAFullStockRestartsTheSchedule) {
    Record().AdsCount = 3;
    Record().LastAdsRefillUtc = now - 100;
    Start();

    BigInteger reward;
    ASSERT_TRUE(service.ConsumeAdsJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_EQ(View().LastAdsRefillUtc(), now - 100);  // a partial stock keeps its schedule

    Record().AdsCount = 5;
    ASSERT_TRUE(service.ConsumeAdsJettons(reward, DailyJettonsFeature::MiniGame));
    EXPECT_EQ(View().AdsCount(), 4);
    // A full stock has no refill running, so the interval starts at the moment of taking. Keeping
    // the old stamp of now - 100 would bring the next reward after 3500 seconds instead of 3600.
    EXPECT_EQ(View().LastAdsRefillUtc(), now);
    EXPECT_EQ(service.RefillTime(), std::chrono::seconds(3600));
}

TEST_F(DailyJettonsInfoServiceTest, ResetTimeBeyondADayFallsBackToMidnight) {
    // A day has 86400 seconds, so 90000 names no time of day. The service logs it and uses 0,
    // which sends a refill stamped just after midnight to the next midnight.
    configs_.MiniGame.FreeJettonsResetDayTime = 90'000;
    Start();
    EXPECT_TRUE(log_.Contains("reset time 90000", platform::log::LogLevel::Error));
    Record().LastFreeRefillLocal = LocalMidnight + 1;
    EXPECT_EQ(service.NextFreeRefillTime(), LocalMidnight + Day);
}

TEST_F(DailyJettonsInfoServiceTest, NonPositiveRefillIntervalNeverRefillsAds) {
    configs_.MiniGame.AdsRefillTime = 0;
    Record().AdsCount = 0;
    Start();
    EXPECT_TRUE(log_.Contains("refill time 0", platform::log::LogLevel::Error));
    // A whole day passes without a reward, because an interval of 0 gives no number of refills to
    // work out from the elapsed time.
    service.TryRefreshState(now + Day);
    EXPECT_EQ(View().AdsCount(), 0);
}

}  // namespace
}  // namespace tobrins::balance
