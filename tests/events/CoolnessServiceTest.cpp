/*
 * Tests how a player's coolness is worked out from ads, spending, time and magic points, in both
 * the new and the old model. The first tests call the static lookups with hand-made tables to fix
 * their threshold, range and rounding rules. The fixture then joins one object holding the player
 * data and configs with a two-event calendar, a history and both services. Its tests change that
 * data directly and ask the services again, so each result follows from the values set just
 * before.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/CoolnessConfig.h"
#include "config/ICoolnessConfigsProvider.h"
#include "config/OldCoolnessConfig.h"
#include "events/CoolnessService.h"
#include "events/EventInfo.h"
#include "events/EventsHistory.h"
#include "events/IEventCalendar.h"
#include "events/IEventMagicPointsProvider.h"
#include "events/OldCoolnessService.h"
#include "userdata/CoolnessData.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IAPData.h"
#include "userdata/ICoolnessDataProvider.h"
#include "userdata/IIAPDataProvider.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/NoAdsData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::events {
namespace {

using common::EventType;
using platform::numeric::BigInteger;

// The outer key is the key count, the inner one an ad threshold, and the value the coolness it
// gives. The fixture uses the same table, so a change here also moves the results of the history
// tests.
CoolnessService::AdCoolnessTable CoolnessTestAdTable() {
    CoolnessService::AdCoolnessTable table;
    table[2][0] = 1;
    table[2][10] = 3;
    table[2][3] = 2;
    table[1][5] = 4;
    table[1][10] = 5;
    return table;
}

TEST(CoolnessServiceTest, AdCoolnessIsThatOfTheHighestThresholdReached) {
    struct Case {
        std::int32_t Keys;
        std::int32_t Ads;
        std::int32_t Coolness;
    };
    // Key count 2 lists its thresholds out of order (0, 10, 3).
    const Case cases[] = {{2, 2, 1}, {2, 3, 2}, {2, 9, 2}, {2, 25, 3}, {1, 2, 0}, {1, 5, 4}, {7, 100, 0}};
    // With 2 keys, 9 ads reach the thresholds 0 and 3 but not 10, which gives 2. With 1 key, 2 ads
    // stay below the lowest threshold of 5, and 7 keys have no table; both give 0.
    const auto table = CoolnessTestAdTable();
    for (const auto& entry : cases) {
        EXPECT_EQ(CoolnessService::AdCoolnessFrom(table, entry.Keys, entry.Ads), entry.Coolness)
            << entry.Keys << " keys, " << entry.Ads << " ads";
    }
}

TEST(CoolnessServiceTest, PurchaseCoolnessIsThatOfTheLastRangeHoldingTheAmount) {
    // The ranges overlap between 20 and 50, so an amount there shows which one wins. Square
    // brackets include the bound, round ones exclude it, and a plus leaves the top open.
    CoolnessService::PurchaseCoolnessTable table;
    table["[0-10)"] = 1;
    table["[10-50)"] = 2;
    table["[20-100]"] = 3;
    table["(100+"] = 4;
    table["50"] = 9;  // No brackets: never matches.
    struct Case {
        double Spent;
        std::int32_t Coolness;
    };
    // 25 lies in [10-50) and [20-100], and the later one gives 3. 100 still belongs to the closed
    // range, 100.01 already to (100+. -1 lies in none and gives 0.
    const Case cases[] = {{0, 1},   {10, 2},     {25, 3}, {49.999, 3}, {49.994, 3},
                          {100, 3}, {100.01, 4}, {50, 3}, {-1, 0}};
    for (const auto& entry : cases) {
        EXPECT_EQ(CoolnessService::PurchaseCoolnessFrom(table, entry.Spent), entry.Coolness) << entry.Spent;
    }
    // 49.999 rounds to 50.00, which [10-50) no longer holds.
    CoolnessService::PurchaseCoolnessTable below;
    // Stands alone in this table, because [20-100] above would also take 50.00 and hide the effect
    // of the rounding.
    below["[10-50)"] = 2;
    EXPECT_EQ(CoolnessService::PurchaseCoolnessFrom(below, 49.999), 0);
}

TEST(CoolnessServiceTest, TheOldModelsTimeAndMagicAspectsStepAtTheirThresholds) {
    struct TimeCase {
        std::int64_t Seconds;
        std::int32_t Coolness;
    };
    // A time step starts only after its threshold: 3960 seconds still give 0 and 3961 give 1. The
    // magic aspect below differs, as 1000 itself already gives 1.
    for (const auto& entry : {TimeCase{3960, 0}, TimeCase{3961, 1}, TimeCase{20820, 1}, TimeCase{20821, 2}}) {
        EXPECT_EQ(OldCoolnessService::TimeCoolnessFrom(entry.Seconds), entry.Coolness) << entry.Seconds;
    }
    platform::json::OrderedMap<BigInteger, std::int32_t> magic;
    // Added out of order, with 1000 last. 50000 reaches all three thresholds and must still take
    // the 2 of the highest.
    magic[BigInteger(10000)] = 2;
    magic[BigInteger(0)] = 0;
    magic[BigInteger(1000)] = 1;
    EXPECT_EQ(OldCoolnessService::MagicCoolnessFrom(magic, BigInteger(999)), 0);
    EXPECT_EQ(OldCoolnessService::MagicCoolnessFrom(magic, BigInteger(1000)), 1);
    EXPECT_EQ(OldCoolnessService::MagicCoolnessFrom(magic, BigInteger(50000)), 2);
    // Without the zero entry, 5 points reach no threshold at all, and the answer is 0 instead of a
    // failure.
    magic.erase(BigInteger(0));
    EXPECT_EQ(OldCoolnessService::MagicCoolnessFrom(magic, BigInteger(5)), 0);
}

// Calendar kept in memory, whose events a test sets directly.
class CoolnessCalendar final : public IEventCalendar {
public:
    const std::vector<EventInfo>& Events() const override { return events; }
    // Wraps TryGetEventInfo, so both lookups follow the same matching rule and an unknown id gives
    // an empty optional.
    std::optional<EventInfo> operator[](const std::string& eventId) const override {
        EventInfo info;
        return TryGetEventInfo(eventId, info) ? std::optional<EventInfo>(info) : std::nullopt;
    }
    // Searches in list order and takes the first match. When nothing matches, info is left as the
    // caller passed it.
    bool TryGetEventInfo(const std::string& eventId, EventInfo& info) const override {
        for (const auto& event : events) {
            if (event.Id == eventId) {
                info = event;
                return true;
            }
        }
        return false;
    }
    std::vector<EventInfo> events;
};

// Implements every source the history and the services ask for, so a single object can be passed
// for each of their parameters.
class CoolnessSources final : public userdata::ICoolnessDataProvider,
                              public userdata::IIAPDataProvider,
                              public userdata::INoAdsDataProvider,
                              public userdata::IStatisticsDataProvider,
                              public config::ICoolnessConfigsProvider,
                              public IEventMagicPointsProvider {
public:
    userdata::IUserDataProxy<userdata::CoolnessData>& CoolnessData() override { return coolness; }
    userdata::IUserDataProxy<userdata::IAPData>& IAPData() override { return iap; }
    userdata::IUserDataProxy<userdata::NoAdsData>& NoAdsData() override { return noAds; }
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    const config::CoolnessConfig& CoolnessConfig() const override { return coolnessConfig; }
    const config::OldCoolnessConfig& OldCoolnessConfig() const override { return oldCoolnessConfig; }
    BigInteger GetMagicPointsForEventCalculations() const override { return magicPoints; }

    // Public, so tests can change the inputs between calls. The data and config getters return
    // references to these members, which keeps later changes visible to a service.
    userdata::DetachedUserDataProxy<userdata::CoolnessData> coolness;
    userdata::DetachedUserDataProxy<userdata::IAPData> iap;
    userdata::DetachedUserDataProxy<userdata::NoAdsData> noAds;
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
    config::CoolnessConfig coolnessConfig;
    config::OldCoolnessConfig oldCoolnessConfig;
    BigInteger magicPoints{0};
};

// Two ended events, Event1 and Event2, on a clock past both.
class CoolnessServiceHistoryTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs; it fills the calendar and
    // tables that they were given to work with.
    CoolnessServiceHistoryTest() {
        // The clock source is shared by the whole program. At 10000 it lies past the end of both
        // events, 200 and 400.
        common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{10000}; });
        calendar_.events = {EventInfo{"Event1", EventType::Desert, 1, 100, 200},
                            EventInfo{"Event2", EventType::Desert, 1, 300, 400}};
        sources_.coolnessConfig.AdCoolness = CoolnessTestAdTable();
        sources_.coolnessConfig.PurchaseCoolness["[0-5)"] = 0;
        sources_.coolnessConfig.PurchaseCoolness["[5-20)"] = 1;
        sources_.coolnessConfig.PurchaseCoolness["[20+"] = 3;
        // Ten gems count as one dollar.
        sources_.coolnessConfig.GemDollarExchangeRate = 10;
        sources_.oldCoolnessConfig.MagicCoolness[BigInteger(1000)] = 1;
        sources_.oldCoolnessConfig.NoAdCoolness = 4;
        service_.SetDependency(sources_);
        oldService_.SetDependency(sources_);
    }
    // Takes the fixed clock out again, so it does not leak into tests that run later in the same
    // process.
    ~CoolnessServiceHistoryTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The player took part in the event: its ads, key count and gems.
    void Played(const std::string& eventId, std::int32_t ads, std::int32_t keys, std::int64_t gems,
                std::int64_t start) {
        // Writes all three records under the same event id. A test that wants to undo a visit has
        // to erase all of them, as the first history test does.
        auto& record = sources_.coolness.ReadWrite();
        record.EventAdCount[eventId] = ads;
        record.EventKeysCount[eventId] = keys;
        record.DataByEvents[eventId] = userdata::CoolnessEventData{eventId, gems, start};
    }

    void Bought(const std::string& eventId, double dollars) {
        auto& details = sources_.iap.ReadWrite().SuccessTransactionsDetails;
        userdata::SuccessTransactionDetails purchase;
        purchase.Price = dollars;
        purchase.EventId = eventId;
        // The key comes from the current size, t0 and then t1, so a second purchase does not
        // overwrite the first as long as none is erased.
        details["t" + std::to_string(details.size())] = purchase;
    }

    CoolnessCalendar calendar_;
    CoolnessSources sources_;
    // Members are built in the order of declaration: the history takes the sources and calendar
    // above it, and the services below take the history. Moving one up would hand over an object
    // that is not built yet.
    EventsHistory history_{sources_, calendar_};
    CoolnessService service_{history_, sources_, sources_};
    OldCoolnessService oldService_{history_, sources_, sources_, sources_};
};

TEST_F(CoolnessServiceHistoryTest, NewCoolnessAddsTheAdsAndTheSpendingOfTheLastEvent) {
    EXPECT_EQ(service_.GetCoolness(), 0);  // No history yet.

    Played("Event1", 25, 2, 0, 100);
    Played("Event2", 3, 2, 100, 300);
    Bought("Event2", 4.5);
    Bought("Event1", 100);
    // Ads: 3 of key count 2 give 2; spent: 4.5 dollars and 100 gems at 10 a dollar, 14.5, give 1.
    EXPECT_EQ(service_.GetCoolnessByAd(), 2);
    // The 100 dollars spent in Event1 do not count. Added to the 14.5 they would land in [20+ and
    // give 3.
    EXPECT_EQ(service_.GetCoolnessByPurchases(), 1);
    EXPECT_EQ(service_.GetCoolness(), 3);

    // A player whose last visited event is not the last ended one gets 0, whatever they spent.
    sources_.coolness.ReadWrite().DataByEvents.erase("Event2");
    sources_.coolness.ReadWrite().EventAdCount.erase("Event2");
    sources_.coolness.ReadWrite().EventKeysCount.erase("Event2");
    // Only Event1 is left in the history, while Event2 is the last ended event.
    EXPECT_TRUE(history_.WasSkippedLastEvent());
    EXPECT_EQ(service_.GetCoolness(), 0);
}

TEST_F(CoolnessServiceHistoryTest, AZeroGemRateCountsNoGemsInsteadOfEndlessMoney) {
    Played("Event2", 0, 2, 100, 300);
    sources_.coolnessConfig.GemDollarExchangeRate = 0;
    // The 100 gems add nothing, so the total of 0 falls in [0-5) and gives 0. Treated as infinite
    // money they would reach [20+ and give 3.
    EXPECT_EQ(service_.GetCoolnessByPurchases(), 0);
}

TEST_F(CoolnessServiceHistoryTest, OldCoolnessAddsTheMagicAspectToOneEngagementAspect) {
    sources_.magicPoints = BigInteger(1500);
    // Empty history: the time in the event counts.
    sources_.statistics.ReadWrite().TotalTimeInCurrentEvent = 4000;
    // 1500 points pass the threshold of 1000 and give the first 1. 4000 seconds lie between 3961
    // and 20820 and give the second.
    EXPECT_EQ(oldService_.GetCoolnessAspects(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(oldService_.Coolness(), 2);

    // With history: the last event's ads against its key count.
    Played("Event2", 12, 2, 0, 300);
    // 12 ads with 2 keys reach the threshold of 10, so the second aspect is 3 and the time no
    // longer counts.
    EXPECT_EQ(oldService_.GetCoolnessAspects(), (std::vector<std::int32_t>{1, 3}));
    // A key count without an ad table drops the second aspect.
    sources_.coolness.ReadWrite().EventKeysCount["Event2"] = 9;
    // The aspect is left out of the list, not entered as 0.
    EXPECT_EQ(oldService_.GetCoolnessAspects(), (std::vector<std::int32_t>{1}));

    // Ads disabled: the no-ads coolness, even with an empty history.
    sources_.coolness.ReadWrite() = userdata::CoolnessData{};
    // Later than the fixed clock of 10000, so the temporary pause of ads is still running.
    sources_.noAds.ReadWrite().TemporaryAdsDisableEndTime = 20000;
    EXPECT_TRUE(oldService_.AreAdsDisabled());
    // 1 for the magic points plus the configured no-ads coolness of 4; the time in the event,
    // still 4000, adds nothing.
    EXPECT_EQ(oldService_.Coolness(), 5);
}

}  // namespace
}  // namespace tobrins::events
