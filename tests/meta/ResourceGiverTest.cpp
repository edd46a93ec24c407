/*
 * Pays currencies through a giver into real user records and checks the stored amounts, the
 * analytics events with their sources and totals, and the streams that announce or redraw a gain.
 * The fixture builds the containers, the analytics recorder and the giver; a test fills a request,
 * hands it to a Give method, then reads the record back through the containers. Balances add up
 * within a test, so the order of calls in a body matters. The last test goes the other way and
 * spends through the taker, which reaches the same records by way of the utility.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MiniGameEvents.h"
#include "common/ChestSource.h"
#include "common/SoundType.h"
#include "meta/RewardsTestSupport.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/ResourceTestSupport.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::meta::rewards {
namespace {

using analytics::MiniGameCoinSource;
using config::UniversalRewardType;
using platform::log::LogLevel;
using platform::numeric::BigInteger;
using userdata::ResourceGiverData;

// Leaves the chest source empty and asks for sound unless told otherwise. The lock test depends on
// the sound default: silence proves something just when the gain asked to be heard.
ResourceGiverData Data(const BigInteger& amount, std::string source = "test",
                       std::optional<common::ChestSource> chest = std::nullopt, bool withSound = true) {
    ResourceGiverData data;
    data.Amount = amount;
    data.Source = std::move(source);
    data.ChestSource = chest;
    data.IsWithSound = withSound;
    return data;
}

// Members are built in declaration order and later ones take earlier ones: mode needs configs and
// global, the giver needs analytics, both containers and miniGames. Moving one up could hand out
// an object that is not constructed yet.
class ResourceGiverTest : public userdata::test_support::SaverFixture {
protected:
    // The body runs after the members are built, so messages logged while building them are
    // dropped and later error counts cover the test's own calls.
    ResourceGiverTest() { log_.Clear(); }

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    test_support::RecordingAnalytics analytics;
    analytics::MiniGameEvents miniGames{analytics};
    // Position alone tells the giver which container serves which role, as mode and global each
    // appear several times.
    ResourceGiver giver{analytics, mode, global, mode,   global,   global,
                        global,    mode, global, global, miniGames};
    ResourceUtility utility{global, mode};
    ResourceTaker taker{utility};
};

// Every currency lands in its own record, big amounts exactly.
TEST_F(ResourceGiverTest, EachCurrencyIsAddedToItsRecord) {
    // Thirty digits do not fit a 64-bit integer, so a step that narrowed the amount would show up
    // in the sums below.
    const BigInteger big = BigInteger::Parse("123456789012345678901234567890");
    // A pair of closures per currency lets one loop drive methods with different signatures, such
    // as GiveScrolls with its extra item type.
    struct Case {
        const char* name;
        std::function<void(const ResourceGiverData&)> give;
        std::function<BigInteger()> read;
    };
    const std::vector<Case> cases{
        {"gems", [&](const ResourceGiverData& d) { giver.GiveHard(d); },
         [&] { return global.HardResource().ReadOnly().Value(); }},
        {"elixir", [&](const ResourceGiverData& d) { giver.GiveElixir(d); },
         [&] { return mode.Resource().ReadOnly().Elixirs.Value(); }},
        {"coins", [&](const ResourceGiverData& d) { giver.GiveSoft(d); },
         [&] { return mode.Resource().ReadOnly().Soft.Value(); }},
        {"jettons", [&](const ResourceGiverData& d) { giver.GiveJetton(d); },
         [&] { return mode.JettonReadOnly().Value(); }},
        {"scrolls",
         [&](const ResourceGiverData& d) { giver.GiveScrolls(d, common::RareItemType::WorkerLimit); },
         [&] { return global.RareItemsContainer().GetItemSafe(common::RareItemType::WorkerLimit).Value(); }},
        {"mystery pages", [&](const ResourceGiverData& d) { giver.GiveMysteryPage(d); },
         [&] { return global.MysteryPageReadOnly().Value(); }},
        {"compasses", [&](const ResourceGiverData& d) { giver.GiveCompass(d); },
         [&] { return global.CompassResource().ReadOnly().Value(); }},
        {"hammers", [&](const ResourceGiverData& d) { giver.GiveHammer(d); },
         [&] { return global.HammerResource().ReadOnly().Value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting balance is read rather than assumed to be zero. The second gain of 7 tells
        // adding from overwriting: a record that was merely set would end at 7.
        const BigInteger before = c.read();
        c.give(Data(big));
        EXPECT_EQ(c.read(), before + big);
        c.give(Data(7));
        EXPECT_EQ(c.read(), before + big + 7);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// The total counts the three gains, 5 + 3 + 2 = 10. The second has the text "shop" but also a
// chest source, and the chest wins: its 3 goes to FromChest and FromShop stays at 5. The text
// "nowhere" raises the total without touching either bucket.
TEST_F(ResourceGiverTest, ElixirIsBookedInTheCumulativeTotalAndItsSourceBucket) {
    giver.GiveElixir(Data(5, "shop"));
    giver.GiveElixir(Data(3, "shop", common::ChestSource::Mail));
    giver.GiveElixir(Data(2, "nowhere"));
    const auto& cumulative = mode.Resource().ReadOnly().ElixirsCummulative;
    EXPECT_EQ(cumulative.Value(), 10);
    EXPECT_EQ(cumulative.FromShop, 5);
    EXPECT_EQ(cumulative.FromChest, 3);
}

// With a chest source the type follows it: Mail reports 10 and Cones -1. Without one the text
// decides, so the text "cones" gives 0. The source field carries the text in both cases.
TEST_F(ResourceGiverTest, HardGetTypeComesFromTheChestSourceElseTheSourceText) {
    struct Case {
        const char* source;
        std::optional<common::ChestSource> chest;
        std::int32_t type;
    };
    const std::vector<Case> cases{
        {"x", common::ChestSource::Mail, 10},
        {"x", common::ChestSource::Cones, -1},
        {"cones", std::nullopt, 0},
        {"dailyQuestReward", std::nullopt, 12},
        {"dailyQuestHammersReward", std::nullopt, 12},
        {"jettonsShop", std::nullopt, 13},
        {"jettonsShopBonusReward", std::nullopt, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        giver.GiveHard(Data(4, c.source, c.chest));
        EXPECT_EQ(analytics.Last("hard_get", "type"), std::to_string(c.type));
        EXPECT_EQ(analytics.Last("hard_get", "source"), c.source);
    }
    // The event shortens the gain to "2.5M" yet writes the balance in full. After the seven gains
    // of 4 above, that balance is 2500028.
    giver.GiveHard(Data(BigInteger::Parse("2500000"), "shop"));
    EXPECT_EQ(analytics.Last("hard_get", "amount"), "2.5M");
    EXPECT_EQ(analytics.Last("hard_get", "amount_current"),
              global.HardResource().ReadOnly().Value().ToString());
}

TEST_F(ResourceGiverTest, JettonsReportTheSourceTheTextsDecide) {
    struct Case {
        MiniGameCoinSource given;
        std::optional<common::ChestSource> chest;
        const char* source;
        MiniGameCoinSource reported;
    };
    // In the first row a known text overrides the given source: MegaPromotion goes out as
    // DailyTask. In the second, "jettonsShop" also beats the chest source. An unknown text leaves
    // a given source alone, so Free stays Free even with a chest, and Undefined with neither chest
    // nor known text is reported as it is.
    const std::vector<Case> cases{
        {MiniGameCoinSource::MegaPromotion, std::nullopt, "dailyQuestReward", MiniGameCoinSource::DailyTask},
        {MiniGameCoinSource::Undefined, common::ChestSource::Mail, "jettonsShop",
         MiniGameCoinSource::JettonsShop},
        {MiniGameCoinSource::Undefined, common::ChestSource::Mail, "chest", MiniGameCoinSource::Chest},
        {MiniGameCoinSource::Undefined, std::nullopt, "other", MiniGameCoinSource::Undefined},
        {MiniGameCoinSource::Ads, std::nullopt, "Delayed rewards promotion", MiniGameCoinSource::Promotion},
        {MiniGameCoinSource::Free, common::ChestSource::Mail, "other", MiniGameCoinSource::Free},
    };
    // The handler writes to this vector by reference, so it is declared before the subscriptions
    // and outlives them.
    std::vector<BigInteger> given;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(
        giver.JettonsGiveSubject().Subscribe([&](const BigInteger& amount) { given.push_back(amount); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        giver.GiveJetton(Data(6, c.source, c.chest), c.given);
        EXPECT_EQ(analytics.Last("get_minigame_coins", "type"), std::to_string(static_cast<int>(c.reported)));
        EXPECT_EQ(analytics.events.back().AnalyticsToSend,
                  analytics::AnalyticsEventInfo::NonAppMetricaAnalytics());
    }
    EXPECT_EQ(given.size(), cases.size());
}

// The pages event reports the lifetime total, which spending does not lower.
TEST_F(ResourceGiverTest, PagesGetReportsTheLifetimeTotal) {
    // Two gains of 3 with 2 spent between them leave 4 pages in hand, while amount_current is 3 +
    // 3 = 6. The spending has to come before the second gain, or the event could not tell the
    // balance from the lifetime total.
    giver.GiveMysteryPage(Data(3));
    global.MysteryPageResource().DecrementWithRedraw(2, false);
    giver.GiveMysteryPage(Data(3));
    EXPECT_EQ(analytics.Last("pages_get", "amount"), "3");
    EXPECT_EQ(analytics.Last("pages_get", "amount_current"), "6");
    EXPECT_EQ(analytics.Last("pages_get", "level"), "1");
    EXPECT_EQ(analytics.Last("pages_get", "soft2_currency"), "0");
}

// Scrolls given apart from their event (as chests do) are reported once, with the item's total.
TEST_F(ResourceGiverTest, ScrollAnalyticsCanBeSentApartFromTheGain) {
    giver.GiveScrollsWithoutAnalytics(Data(4), common::RareItemType::ObstacleReward);
    giver.GiveScrollsWithoutAnalytics(Data(5), common::RareItemType::ObstacleReward);
    EXPECT_EQ(analytics.CountOf("scrolls_get"), 0);
    // The 9 passed here is reported but not added to the stored 4 + 5; otherwise amount_current
    // would be 18.
    giver.SendScrollsAnalytics(Data(9), common::RareItemType::ObstacleReward);
    EXPECT_EQ(analytics.CountOf("scrolls_get"), 1);
    EXPECT_EQ(analytics.Last("scrolls_get", "id"), "ObstacleReward");
    EXPECT_EQ(analytics.Last("scrolls_get", "amount"), "9");
    EXPECT_EQ(analytics.Last("scrolls_get", "amount_current"), "9");
    EXPECT_EQ(analytics.events.back().AnalyticsToSend,
              analytics::AnalyticsEventInfo::NonAppMetricaAnalytics());
}

// Every cone collected after a line's end reaches the next line.
TEST_F(ResourceGiverTest, CachedConesAddUpAndAreNotAnnounced) {
    int announced = 0;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(giver.ConesGivenStream().Subscribe([&](const BigInteger&) { ++announced; }));
    // With the flag set, gains collect in Cached, 5 + 3 = 8, and neither the value nor the stream
    // moves.
    giver.GiveCones({5, "cones", true});
    giver.GiveCones({3, "cones", true});
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Cached, 8);
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Value(), 0);
    EXPECT_EQ(announced, 0);
    // Without the flag the 4 goes straight to the value and is announced; the 8 in the cache are
    // not swept in with it.
    giver.GiveCones({4, "cones", false});
    EXPECT_EQ(mode.ConeResource().ReadOnly().Data().Value(), 4);
    EXPECT_EQ(announced, 1);
}

// While locked a gain changes the value at once but plays nothing and redraws only at Unlock.
TEST_F(ResourceGiverTest, LockHoldsBackTheRedrawUntilUnlock) {
    userdata::test_support::RecordingSounds sounds;
    // The counter subscribes before the lock, so a redraw sent too early, during the gain, would
    // break the zero check.
    userdata::test_support::Counter redraws(global.HardResource().ReadOnly().RedrawStream());
    giver.Lock();
    giver.GiveHard(Data(10));
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 10);
    EXPECT_EQ(redraws.count, 0);
    giver.Unlock();
    EXPECT_EQ(redraws.count, 1);
    // The gain asked for sound, so an empty list means the lock held it back and Unlock did not
    // play it late.
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(ResourceGiverTest, TakerSpendsAndAnswersWithoutThrowingForKindsItCannotRead) {
    giver.GiveHard(Data(5));
    // Enough means at least the price: with 5 gems, 5 passes and 6 does not.
    EXPECT_TRUE(taker.IsEnough(UniversalRewardType::Gem, 5));
    EXPECT_FALSE(taker.IsEnough(UniversalRewardType::Gem, 6));
    taker.Take(UniversalRewardType::Gem, 2);
    EXPECT_EQ(global.HardResource().ReadOnly().Value(), 3);

    global.CrystalResource().IncrementWithoutRedraw(4);
    // IsEnough cannot read crystals, so it logs an error and answers false although 4 are held.
    // Take still reaches them and leaves 4 - 1 = 3, so false here does not mean the balance is
    // short.
    EXPECT_FALSE(taker.IsEnough(UniversalRewardType::Crystal, 1));
    EXPECT_TRUE(log_.Contains("Unknown UniversalRewardType: Crystal", LogLevel::Error));
    taker.Take(UniversalRewardType::Crystal, 1);
    EXPECT_EQ(global.CrystalReadOnly().Value(), 3);

    // FAIL returns from the test if the call comes back, and the message check pins which kind the
    // exception names.
    try {
        utility.GetResourceReadWrite(UniversalRewardType::Key);
        FAIL() << "a kind without a resource must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown UniversalRewardType: Key");
    }
}

}  // namespace
}  // namespace tobrins::meta::rewards
