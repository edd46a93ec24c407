/*
 * Checks the waiting time for a free worker, the level from which it is available, and the time
 * since the last spawn and barrel opening. The provider is built once per test over the fixture's
 * configs, cards and zones and reads them at each call, so a test changes those and asks again.
 * The server time source and the current event id are shared by the whole process.
 */
#include "balance/CannonInfoProvider.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"

namespace tobrins::balance {
namespace {

class CannonInfoProviderTest : public test_support::EngineFixture {
protected:
    // One test switches the event id and another replaces the time source; both are put back here
    // so that they do not leak into the next test, even when an assertion ends one early.
    ~CannonInfoProviderTest() override {
        common::ServerTime::SetCurrentUtcSource({});
        events::EventsService::SetCurrentEventId("Main");
    }

    CannonInfoProvider cannon_{configs_.Parameters, UserData().Persistent(), UserData().MysteryBarrelData(),
                               cards_, zones_};
};

TEST_F(CannonInfoProviderTest, TheSpawnTimeTakesTheCardAndZoneBonusesOffTheBase) {
    struct Case {
        const char* name;
        std::int32_t base;
        float cardBonus;
        float gateBonus;
        std::int32_t zoneIndex;
        std::int32_t zoneBonus;
        std::int64_t expected;
    };
    // The bonuses are subtracted from the base: 59.2 s is rounded up to 60 and leaves 540, a gate
    // bonus of 10 s counts once per zone index, so 600 - 10 * 3 = 570, and all together give 600 -
    // 100 - 10 * 2 - 60 = 420.
    const Case cases[] = {
        {"base only", 600, 0, 0, 0, 0, 600},
        {"card seconds rounded up", 600, 59.2f, 0, 0, 0, 540},
        {"gate card per zone", 600, 0, 10, 3, 0, 570},
        {"everything", 600, 100, 10, 2, 60, 420},
        {"no base falls back to an hour", 0, 0, 0, 0, 0, 3600},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row sets all five inputs, so nothing carries over from the row before.
        configs_.Parameters.BaseWorkerSpawnTime = row.base;
        cards_.parameters[common::CardType::WorkerSpawnTime] = row.cardBonus;
        cards_.parameters[common::CardType::WorkerGateSpawnTime] = row.gateBonus;
        zones_.index = row.zoneIndex;
        zones_.freeWorkerTimeBonus = row.zoneBonus;
        EXPECT_EQ(cannon_.FreeWorkerSpawnTimeSec(), row.expected);
    }
    // A base of 0 is replaced by an hour without an error in the log.
    EXPECT_FALSE(log_.Contains("Balance Error", platform::log::LogLevel::Error));
}

TEST_F(CannonInfoProviderTest, ABalanceWithoutPositiveTimeGivesThirtySecondsAndIsLoggedOnce) {
    // 100 - 100 = 0, and 0 does not count as a usable time.
    configs_.Parameters.BaseWorkerSpawnTime = 100;
    cards_.parameters[common::CardType::WorkerSpawnTime] = 100;
    EXPECT_EQ(cannon_.FreeWorkerSpawnTimeSec(), CannonInfoProvider::FallbackSpawnTimeSec);
    EXPECT_TRUE(
        log_.Contains("Balance Error. FreeTobrinBaseSec:100 cardsBonus:100", platform::log::LogLevel::Error));
    // Clearing the log lets the last check see new messages only. The second bonus gives 100 - 500
    // = -400, a different bad value, and still nothing more is logged.
    log_.Clear();
    cards_.parameters[common::CardType::WorkerSpawnTime] = 500;
    EXPECT_EQ(cannon_.FreeWorkerSpawnTimeSec(), CannonInfoProvider::FallbackSpawnTimeSec);
    EXPECT_FALSE(log_.Contains("Balance Error", platform::log::LogLevel::Error));
}

TEST_F(CannonInfoProviderTest, BelowTheStartLevelTheCannonIsOffInTheMainGameOnly) {
    configs_.Parameters.FreeWorkerStartLevel = 3;
    // Level 2 is below the start level 3 and is refused in the main game, but not in an event.
    // Level 3 itself is enough.
    SetLevel(2);
    EXPECT_FALSE(cannon_.IsFreeWorkerAvailable());
    events::EventsService::SetCurrentEventId("Halloween");
    EXPECT_TRUE(cannon_.IsFreeWorkerAvailable());
    events::EventsService::SetCurrentEventId("Main");
    SetLevel(3);
    EXPECT_TRUE(cannon_.IsFreeWorkerAvailable());
}

TEST_F(CannonInfoProviderTest, TimesSinceAreMeasuredOnTheServerClock) {
    common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{10'000}; });
    UserData().Persistent().ReadWrite().LastFreeWorkerSpawnUtc = 9'400;
    UserData().MysteryBarrelData().ReadWrite().LastMysteryBarrelOpenUtc = 7'000;
    // 10,000 - 9,400 = 600 s; the barrel below gives 10,000 - 7,000 = 3,000 s.
    EXPECT_EQ(cannon_.TimeSinceLastFreeWorkerSpawn(), 600);
    EXPECT_EQ(cannon_.TimeSinceLastMysteryBarrelOpen(), 3'000);
}

}  // namespace
}  // namespace tobrins::balance
