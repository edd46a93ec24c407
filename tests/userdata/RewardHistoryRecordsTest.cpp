/*
 * Checks how the chest, generic and mystery barrel histories are saved, read back, trimmed and
 * queried. Some tests turn records straight into text and back, while others put a file where the
 * saver looks, load it through a proxy and question the read-only view. The clock is fixed for the
 * whole fixture, so ages and windows come out the same on every run. A proxy has to finish loading
 * before its view is asked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RecordJsonTestSupport.h"
#include "SaverTestSupport.h"
#include "balance/ChestHistoryData.h"
#include "balance/GenericHistoryData.h"
#include "common/RarityType.h"
#include "common/ServerTime.h"
#include "config/RandomLevelRewardType.h"
#include "config/SurpriseRewardData.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using balance::ChestHistoryData;
using balance::GenericHistoryData;
using config::UniversalRewardType;
using test_support::FromSavedJson;
using test_support::ToSavedJson;

// Expected timestamps derive from this value: Now - 5 appears in the JSON as 1699999995.
constexpr std::int64_t Now = 1'700'000'000;

class RewardHistoryRecordsTest : public test_support::SaverFixture {
protected:
    RewardHistoryRecordsTest() {
        // The source is set through a static call and so is shared by the whole process, not owned
        // by the fixture.
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
    }
    // Replaces the fixed clock with an empty source, so that it does not carry over into tests
    // that run later in the same process.
    ~RewardHistoryRecordsTest() override { common::ServerTime::SetCurrentUtcSource({}); }
};

// Histories kept per chest start as {} because no chest has an entry yet, while single histories
// already show an empty values list. The texts are compared whole, so a renamed or reordered key
// fails.
TEST_F(RewardHistoryRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    const struct {
        std::string written;
        const char* expected;
    } rows[] = {
        {ToSavedJson(ChestHistoryData{}),
         R"({"freeChestCounters":{},"randomScrollsDropHistory":{},"randomCardsDropHistory":{},)"
         R"("jettonsDropHistory":{},"guaranteedRareRunesDropHistory":{"values":[]},)"
         R"("guaranteedUncommonRunesDropHistory":{"values":[]},"randomRareRunesDropHistory":{"values":[]},)"
         R"("randomUncommonRunesDropHistory":{"values":[]},"randomCommonRunesDropHistory":{"values":[]},)"
         R"("Version":0})"},
        {ToSavedJson(GenericHistoryData{}),
         R"({"randomRewardsFromRockHistory":{"values":[]},"surpriseRewardHistory":{"values":[]},)"
         R"("surpriseOpeningHistory":{"values":[]},"surpriseLastOpeningCount":0,"surpriseLastRewards":[],)"
         R"("surpriseLastLevel":0,"Version":0})"},
        {ToSavedJson(MysteryBarrelData{}),
         R"({"LastMysteryBarrelOpenUtc":0,"OpenedAdMysteryBarrelHistory":[],"OpenedNonAdMysteryBarrelHistory":[],)"
         R"("OpenedRegularMysteryBarrelHistory":[],"Version":0})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
}

TEST_F(RewardHistoryRecordsTest, EnumerationsAreWrittenByNameAndEveryMemberSurvivesARoundTrip) {
    ChestHistoryData chests;
    chests.FreeChestCounters.insert_or_assign("wooden", 3);
    // Indexing creates the history of a chest on first use; a new record has none.
    chests.RandomScrollsDropHistory["wooden"].Add(1, 10);
    chests.RandomCardsDropHistory["wooden"].Add(common::RarityType::Epic, 10);
    chests.RandomCardsDropHistory["wooden"].Add(common::RarityType::Common, 10);
    // Zero is a real outcome to remember here, not a sign of nothing to add.
    chests.JettonsDropHistory["iron"].Add(0, 10);
    chests.GuaranteedRareRunesDropHistory.Add("card_7", ChestHistoryData::CardHistoryMaxLength);
    chests.RandomCommonRunesDropHistory.Add("card_1", ChestHistoryData::CardHistoryMaxLength);
    const std::string chestText = ToSavedJson(chests);
    // Epic was added before Common, and the text must keep that order.
    EXPECT_NE(chestText.find(R"("randomCardsDropHistory":{"wooden":{"values":["Epic","Common"]}})"),
              std::string::npos)
        << chestText;
    EXPECT_EQ(ToSavedJson(FromSavedJson<ChestHistoryData>(chestText)), chestText);

    GenericHistoryData generic;
    // The second arguments in these calls, 100, 50 and 30, do not appear in the text; just the
    // added value is stored.
    generic.RandomRewardsFromRockHistory.Add(config::RandomLevelRewardType::SilverChest, 100);
    generic.SurpriseRewardHistory.Add(4, 50);
    generic.SurpriseOpeningHistory.Add(2, 30);
    generic.SurpriseLastOpeningCount = 3;
    config::SurpriseRewardData reward;
    reward.Type = UniversalRewardType::Scroll;
    reward.Rarity = common::RarityType::Rare;
    reward.Id = "card_3";
    // Too large for 64 bits, so it shows that a reward's amount passes through the file without
    // rounding.
    reward.Value = platform::numeric::BigInteger::Parse("123456789012345678901234567890");
    reward.Slot = "slot_1";
    reward.Scroll = common::RareItemType::WorkerLimit;
    generic.SurpriseLastRewards = {reward};
    generic.SurpriseLastLevel = 2;
    const std::string genericText = ToSavedJson(generic);
    EXPECT_EQ(
        genericText,
        R"({"randomRewardsFromRockHistory":{"values":["SilverChest"]},"surpriseRewardHistory":{"values":[4]},)"
        R"("surpriseOpeningHistory":{"values":[2]},"surpriseLastOpeningCount":3,)"
        R"("surpriseLastRewards":[{"type":"Scroll","rarity":"Rare","id":"card_3",)"
        R"("value":123456789012345678901234567890,"slot":"slot_1","scroll":"WorkerLimit"}],)"
        R"("surpriseLastLevel":2,"Version":0})");
    const GenericHistoryData readGeneric = FromSavedJson<GenericHistoryData>(genericText);
    EXPECT_EQ(ToSavedJson(readGeneric), genericText);
    // Compares the rewards themselves as well, which does not rely on the writer to reveal a
    // difference.
    EXPECT_EQ(readGeneric.SurpriseLastRewards, generic.SurpriseLastRewards);

    MysteryBarrelData barrels;
    barrels.LastMysteryBarrelOpenUtc = Now;
    // The three histories keep different things: the ad one a time with its reward, the non-ad one
    // just the reward, the regular one just the time. That is why the text below holds pairs,
    // names and numbers in turn.
    barrels.AddToAdMysteryBarrelHistory(Now - 5, UniversalRewardType::Chest);
    barrels.AddToNonAdMysteryBarrelHistory(UniversalRewardType::Coin);
    barrels.AddToRegularMysteryBarrelHistory(Now - 9);
    const std::string barrelText = ToSavedJson(barrels);
    EXPECT_EQ(barrelText,
              R"({"LastMysteryBarrelOpenUtc":1700000000,"OpenedAdMysteryBarrelHistory":[{"Item1":"Chest",)"
              R"("Item2":1699999995}],"OpenedNonAdMysteryBarrelHistory":["Coin"],)"
              R"("OpenedRegularMysteryBarrelHistory":[1699999991],"Version":0})");
    EXPECT_TRUE(FromSavedJson<MysteryBarrelData>(barrelText) == barrels);
}

// Files may hold plural names or numbers where singular names are written now: "Gems" reads as
// Gem, "Coins" as Coin, 13 as Crystal and the rarity 1 as Uncommon. Renumbering these enumerations
// would change what such files mean.
TEST_F(RewardHistoryRecordsTest, OldRewardNamesAndNumbersAreStillRead) {
    const MysteryBarrelData barrels = FromSavedJson<MysteryBarrelData>(
        R"({"OpenedAdMysteryBarrelHistory":[{"Item1":"Gems","Item2":7}],"OpenedNonAdMysteryBarrelHistory":["Coins",13]})");
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(barrels.OpenedAdMysteryBarrelHistory.size(), 1u);
    EXPECT_EQ(barrels.OpenedAdMysteryBarrelHistory[0].first, UniversalRewardType::Gem);
    EXPECT_EQ(barrels.OpenedAdMysteryBarrelHistory[0].second, 7);
    EXPECT_EQ(barrels.OpenedNonAdMysteryBarrelHistory,
              (std::vector<UniversalRewardType>{UniversalRewardType::Coin, UniversalRewardType::Crystal}));

    // A name and a number stand in one list, so the form is decided per element, not per file.
    const ChestHistoryData chests =
        FromSavedJson<ChestHistoryData>(R"({"randomCardsDropHistory":{"gold":{"values":["Legendary",1]}}})");
    EXPECT_EQ(chests.RandomCardsDropHistory.at("gold").Values,
              (std::vector<common::RarityType>{common::RarityType::Legendary, common::RarityType::Uncommon}));
}

// With 41 openings and room for 40, the first is dropped: the front is then opening 2 and the back
// opening 41.
TEST_F(RewardHistoryRecordsTest, BarrelHistoriesKeepTheNewestFortyInOpeningOrder) {
    MysteryBarrelData barrels;
    for (std::int64_t opening = 1; opening <= 41; ++opening) {
        barrels.AddToAdMysteryBarrelHistory(opening, UniversalRewardType::Gem);
        // Entries of this history carry no time, so the last one gets a different reward to show
        // that the newest is kept, at the back.
        barrels.AddToNonAdMysteryBarrelHistory(opening == 41 ? UniversalRewardType::Coin
                                                             : UniversalRewardType::Gem);
        barrels.AddToRegularMysteryBarrelHistory(opening);
    }
    ASSERT_EQ(barrels.OpenedAdMysteryBarrelHistory.size(), 40u);
    EXPECT_EQ(barrels.OpenedAdMysteryBarrelHistory.front().second, 2);
    EXPECT_EQ(barrels.OpenedAdMysteryBarrelHistory.back().second, 41);
    ASSERT_EQ(barrels.OpenedNonAdMysteryBarrelHistory.size(), 40u);
    EXPECT_EQ(barrels.OpenedNonAdMysteryBarrelHistory.back(), UniversalRewardType::Coin);
    ASSERT_EQ(barrels.OpenedRegularMysteryBarrelHistory.size(), 40u);
    EXPECT_EQ(barrels.OpenedRegularMysteryBarrelHistory.front(), 2);
}

// A barrel counts when its time is later than now minus the window. Four hours are 14400 seconds,
// so one opened 14400 seconds ago is out and one opened 14399 seconds ago is in.
TEST_F(RewardHistoryRecordsTest, RecentBarrelsAreThoseOpenedStrictlyInsideThePassedHours) {
    const struct {
        const char* name;
        std::int64_t secondsAgo;
        // Fractions matter: 0.25 is a window of 900 seconds, which leaves out 1200 and takes in
        // 600. Cut down to whole hours it would be 0 and count neither.
        double passedHours;
        int counted;
    } rows[] = {
        {"exactly four hours ago", 4 * 3600, 4, 0},
        {"a second later", 4 * 3600 - 1, 4, 1},
        {"an hour ago, asked for one hour", 3600, 1, 0},
        {"half an hour ago, asked for one hour", 1800, 1, 1},
        {"twenty minutes ago, asked for a quarter hour", 1200, 0.25, 0},
        {"ten minutes ago, asked for a quarter hour", 600, 0.25, 1},
    };
    for (const auto& row : rows) {
        MysteryBarrelData record;
        record.AddToAdMysteryBarrelHistory(Now - row.secondsAgo, UniversalRewardType::Chest);
        record.AddToRegularMysteryBarrelHistory(Now - row.secondsAgo);
        // Rows reuse one file, so it is written before the row's own proxy loads it.
        Write(MainFile("mysteryBarrel.json"), ToSavedJson(record));
        UserDataProxy<MysteryBarrelData> proxy(saver_);
        // Waits for the load to finish; the view is asked right after.
        proxy.LoadAsync().GetResult();
        EXPECT_EQ(proxy.ReadOnly().GetOpenedAdMysteryBarrelCountFor(row.passedHours), row.counted)
            << row.name;
        EXPECT_EQ(proxy.ReadOnly().GetOpenedRegularMysteryBarrelCountFor(row.passedHours), row.counted)
            << row.name;
    }
}

TEST_F(RewardHistoryRecordsTest, ViewsOfferTheCountersTheSurpriseLevelAndTheBarrelHistories) {
    // These files hold a few members each, so the loads also have to cope with absent ones.
    Write(MainFile("chestHistory.json"), R"({"freeChestCounters":{"wooden":2,"iron":0}})");
    Write(MainFile("genericHistory.json"), R"({"surpriseLastLevel":3})");
    Write(MainFile("mysteryBarrel.json"),
          R"({"LastMysteryBarrelOpenUtc":42,"OpenedNonAdMysteryBarrelHistory":["Worker"]})");
    UserDataProxy<ChestHistoryData> chests(saver_);
    UserDataProxy<GenericHistoryData> generic(saver_);
    UserDataProxy<MysteryBarrelData> barrels(saver_);
    chests.LoadAsync().GetResult();
    generic.LoadAsync().GetResult();
    barrels.LoadAsync().GetResult();

    EXPECT_EQ(chests.ReadOnly().FreeChestCounters().at("wooden"), 2);
    // Sorted by key, "iron" would come first. The counters must keep the order of the file.
    EXPECT_EQ(chests.ReadOnly().FreeChestCounters().begin()->first, "wooden");
    EXPECT_EQ(generic.ReadOnly().SurpriseLastLevel(), 3);
    EXPECT_EQ(barrels.ReadOnly().LastMysteryBarrelOpenUtc(), 42);
    EXPECT_EQ(barrels.ReadOnly().OpenedNonAdMysteryBarrelHistory(),
              std::vector<UniversalRewardType>{UniversalRewardType::Worker});
    // This list is absent from the file and reads as empty.
    EXPECT_TRUE(barrels.ReadOnly().OpenedAdMysteryBarrelHistory().empty());
}

}  // namespace
}  // namespace tobrins::userdata
