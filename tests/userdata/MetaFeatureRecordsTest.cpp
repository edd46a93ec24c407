/*
 * Checks the JSON text of the daily rewards, mini game and piggy bank records, and what is read
 * back from such text. The first tests work on records in memory: they write a record with
 * ToSavedJson, compare the whole text, and read it again with FromSavedJson. The last test instead
 * puts files on disk and loads them through a UserDataProxy for each record, looking at the values
 * through the read-only views. Because whole texts are compared, key order, key case and the form
 * of enums are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "RecordJsonTestSupport.h"
#include "SaverTestSupport.h"
#include "balance/MiniGameData.h"
#include "userdata/DailyRewardsData.h"
#include "userdata/PiggyBankData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using balance::MiniGameData;
using test_support::FromSavedJson;
using test_support::ToSavedJson;
using RewardsData = DailyRewardsData::RewardsData;

class MetaFeatureRecordsTest : public test_support::SaverFixture {};

// The texts also pin how missing strings and enums look: an unset JsonData or segmentId is written
// as null, the mini game type by its name and the piggy bank state as a number.
TEST_F(MetaFeatureRecordsTest, NewRecordsAreWrittenWithTheirKeysAndDefaults) {
    const struct {
        std::string written;
        const char* expected;
    } rows[] = {
        {ToSavedJson(DailyRewardsData{}), R"({"ActiveDailies":[],"Version":0})"},
        {ToSavedJson(MiniGameData{}),
         R"({"LastFreeRefillLocal":0,"LastAdsRefillUtc":0,"FreeCount":1,"AdsCount":0,"MiniGameType":"Storage",)"
         R"("JsonData":null,"Version":0})"},
        {ToSavedJson(PiggyBankData{}),
         R"({"state":0,"currentValue":0,"segmentId":null,"minimumThreshold":0,"maximumThreshold":0,)"
         R"("gemsCountForMiningEntityInMain":0,"gemsCountForMiningEntityInEvent":0,"purchaseCountForAnalytics":0,)"
         R"("initialGemCountForAnalytics":0,"isFilledPiggyBankWindowShown":false,"Version":0})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected);
    }
}

TEST_F(MetaFeatureRecordsTest, ASeriesWritesItsRemainingDaysButReadsThemFromTheOtherMembers) {
    DailyRewardsData record;
    // The arguments are id, start, duration, rewarded days and source, while the JSON puts the
    // start first. DaysRemaining is worked out as 7 - 3 = 4 when writing.
    record.ActiveDailies.emplace_back("vip_daily", 1'700'000'000, 7, 3, "VipSubscription");
    const std::string text = ToSavedJson(record);
    EXPECT_EQ(
        text,
        R"({"ActiveDailies":[{"StartDate":1700000000,"Duration":7,"RewardsDaysCount":3,"Id":"vip_daily",)"
        R"("SourceName":"VipSubscription","DaysRemaining":4}],"Version":0})");

    // Keys are matched whatever their case; a disagreeing remaining count is ignored.
    const DailyRewardsData read = FromSavedJson<DailyRewardsData>(
        R"({"ActiveDailies":[{"startDate":5,"duration":10,"rewardsDaysCount":4,"id":"pack","sourceName":"Shop",)"
        R"("daysRemaining":99}]})");
    // Stops the test here if the list is empty, since the next lines index element 0.
    ASSERT_EQ(read.ActiveDailies.size(), 1u);
    EXPECT_EQ(read.ActiveDailies[0], RewardsData("pack", 5, 10, 4, "Shop"));
    // 10 days less 4 rewarded gives 6, so the 99 in the text had no influence.
    EXPECT_EQ(read.ActiveDailies[0].DaysRemaining(), 6);
}

// The 64-bit duration is cut to its low 32 bits before the rewarded days are taken off. For (1 <<
// 32) + 5 the low bits are 5, and 5 - 2 gives 3. A series with more rewarded days than its
// duration goes negative, as 3 - 7 = -4, and is not held at 0.
TEST_F(MetaFeatureRecordsTest, RemainingDaysTakeTheDurationAsA32BitNumber) {
    const struct {
        std::int64_t duration;
        std::int32_t rewarded;
        std::int32_t remaining;
    } rows[] = {
        {7, 3, 4},
        {3, 7, -4},
        {(std::int64_t{1} << 32) + 5, 2, 3},
        {std::int64_t{2'147'483'648}, 1,
         2'147'483'647},  // wraps to the lowest value, then one less wraps back
    };
    for (const auto& row : rows) {
        // The start date is 0 in each row because the remaining count depends on the duration and
        // the rewarded days alone.
        EXPECT_EQ(RewardsData("id", 0, row.duration, row.rewarded, "src").DaysRemaining(), row.remaining)
            << row.duration;
    }
}

TEST_F(MetaFeatureRecordsTest, EveryMemberSurvivesAWriteAndARead) {
    MiniGameData miniGame;
    miniGame.LastFreeRefillLocal = 11;
    miniGame.LastAdsRefillUtc = 12;
    // The default is 1, so a 0 that comes back shows the member was really read.
    miniGame.FreeCount = 0;
    miniGame.AdsCount = 3;
    miniGame.JsonData = R"({"crates":[1,2]})";
    const std::string miniGameText = ToSavedJson(miniGame);
    // JsonData is a string that happens to hold JSON, so it is written quoted with its inner
    // quotes escaped, not as a nested object.
    EXPECT_NE(miniGameText.find(R"("JsonData":"{\"crates\":[1,2]}")"), std::string::npos) << miniGameText;
    EXPECT_TRUE(FromSavedJson<MiniGameData>(miniGameText) == miniGame);

    PiggyBankData piggyBank;
    piggyBank.State = PiggyBankState::CollectingButCanBuy;
    piggyBank.CurrentValue = 150;
    // An empty segment id must stay distinct from an unset one: it is written as "" where a new
    // record has null.
    piggyBank.SegmentId = "";
    piggyBank.MinimumThreshold = 100;
    piggyBank.MaximumThreshold = 500;
    piggyBank.GemsCountForMiningEntityInMain = 2;
    piggyBank.GemsCountForMiningEntityInEvent = 3;
    piggyBank.PurchaseCountForAnalytics = 4;
    piggyBank.InitialGemCountForAnalytics = 150;
    piggyBank.IsFilledPiggyBankWindowShown = true;
    const std::string piggyText = ToSavedJson(piggyBank);
    EXPECT_EQ(
        piggyText,
        R"({"state":2,"currentValue":150,"segmentId":"","minimumThreshold":100,"maximumThreshold":500,)"
        R"("gemsCountForMiningEntityInMain":2,"gemsCountForMiningEntityInEvent":3,"purchaseCountForAnalytics":4,)"
        R"("initialGemCountForAnalytics":150,"isFilledPiggyBankWindowShown":true,"Version":0})");
    // The record is compared through its text: if reading dropped a member, writing again would
    // give that member's default and a different text. The exact text checked just before makes
    // sure that no member was already missing there.
    EXPECT_EQ(ToSavedJson(FromSavedJson<PiggyBankData>(piggyText)), piggyText);
}

TEST_F(MetaFeatureRecordsTest, ViewsShowTheLoadedRecords) {
    // The type is given here as the number 0 although it is written by name, so reading has to
    // accept both forms. AdsCount is left out and must come back as 0.
    Write(MainFile("miniGame.json"), R"({"FreeCount":0,"MiniGameType":0,"JsonData":"{}"})");
    // This file and the daily rewards lie directly in the root, while the mini game file goes
    // where MainFile points. A proxy looking in the wrong place would not find the values checked
    // below.
    Write(Root() / "PiggyBank.json", R"({"state":3,"currentValue":500,"segmentId":"whales"})");
    Write(
        Root() / "dailyRewards.json",
        R"({"ActiveDailies":[{"StartDate":1,"Duration":2,"RewardsDaysCount":0,"Id":"a","SourceName":"s"}]})");
    UserDataProxy<MiniGameData> miniGame(saver_);
    UserDataProxy<PiggyBankData> piggyBank(saver_);
    UserDataProxy<DailyRewardsData> dailies(saver_);
    // The files have to exist before this point, and the result of each load is taken before its
    // view is read.
    miniGame.LoadAsync().GetResult();
    piggyBank.LoadAsync().GetResult();
    dailies.LoadAsync().GetResult();

    EXPECT_EQ(miniGame.ReadOnly().FreeCount(), 0);
    EXPECT_EQ(miniGame.ReadOnly().AdsCount(), 0);
    EXPECT_EQ(miniGame.ReadOnly().MiniGameType(), common::MiniGameType::Storage);
    EXPECT_EQ(miniGame.ReadOnly().JsonData(), std::optional<std::string>("{}"));
    EXPECT_EQ(piggyBank.ReadOnly().State(), PiggyBankState::Filled);
    EXPECT_EQ(piggyBank.ReadOnly().CurrentValue(), 500);
    EXPECT_EQ(piggyBank.ReadOnly().SegmentId(), std::optional<std::string>("whales"));
    // The key is not in the file, so the view shows the default.
    EXPECT_FALSE(piggyBank.ReadOnly().IsFilledPiggyBankWindowShown());
    ASSERT_EQ(dailies.ReadOnly().ActiveDailies().size(), 1u);
    EXPECT_EQ(dailies.ReadOnly().ActiveDailies()[0].Id, "a");
}

}  // namespace
}  // namespace tobrins::userdata
