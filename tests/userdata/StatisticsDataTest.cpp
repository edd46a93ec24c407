/*
 * Checks the statistics record: its JSON text, the time histories inside it, the play time worked
 * out from the session clock, and the small rules for analytics, install version and upload times.
 * The fixture supplies a fixed now_, a frame clock and a log, so expected times are exact numbers.
 * Records are either built in place and turned into text, or written as statistics.json and loaded
 * through a proxy. Most rules are tried as tables of rows, with the row's input printed when a
 * check fails.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "userdata/StatisticsData.h"
#include "userdata/TimeHistory.h"

namespace tobrins::userdata {
namespace {

using std::chrono::days;

// The expected texts below rest on the fixture's now_ being 1700000000 and on Day being 86400
// seconds.
class StatisticsDataTest : public test_support::RecordFixture {
protected:
    // The session clock reads the frame clock's real time since start-up.
    void SetSessionClock(double seconds) { clock_.BeginFrame(0.0, seconds); }
};

TEST_F(StatisticsDataTest, AFreshFileHoldsEveryKeyWithItsDefaultInOrder) {
    // The text is compared as a whole, so it pins the order of the keys and their uneven spelling
    // too, such as AdRewardHistory beside adWatchRewardHistory. A change to either changes the
    // file format that players' saves are in.
    EXPECT_EQ(
        Text(StatisticsData{}),
        R"({"LastGameLaunchUtc":0,"VisitedConsecutiveDaysRR":0,"LastNonConsecutiveTimeGamePlayedUtc":0,)"
        R"("PlayedNonConsecutiveDays":1,"Purchases":0,"TotalUsdSpent":0.0,"PurchasesHistory":{"data":[]},)"
        R"("OfferwallRewardHistory":{"data":[]},"AdRewardHistory":{"data":[]},)"
        R"("adWatchRewardHistory":{"data":[]},"AdWatchCounter":0,"LoginCount":0,"RateUsShowCount":0,)"
        R"("TotalTimeInGame":0,"TotalMysteryBookCount":-1,"TotalTimeInCurrentEvent":0,"spentGemsCount":0,)"
        R"("IsNonpayingUser":-1,"AlreadyRegisteredMoreThanTargetDay":false,"PreviousLoadedAnalytics":[],)"
        R"("IsUserFromDeepLink":false,"sentAnalyticsEvents":[],"appInstallVersion":"0.0.0",)"
        R"("sessionHistoryV2":[],"sessionDebugData":{"FirstSuccessfulUploadTimeUtc":"0001-01-01T00:00:00",)"
        R"("LastSuccessfulUploadTimeUtc":"0001-01-01T00:00:00","FirstFailedUploadTimeUtc":"0001-01-01T00:00:00",)"
        R"("LastFailedUploadTimeUtc":"0001-01-01T00:00:00","SuccessfulUploadTotal":0,"FailedUploadTotal":0},)"
        R"("isGameSaveAnalyticsSent":false,"gameSaveAnalyticsData":null,"sourceCampaign":"",)"
        R"("levelsChecked":false,"sentTiers":[],"versionHistory":{},"eventHistoryIDs":[],"pendingServerLevels":[],"Version":0})");
    EXPECT_EQ(StatisticsData{}.FileName(), "statistics.json");
    // The record lies in the save root itself and not in the directory of a game mode, so all
    // modes share it.
    EXPECT_EQ(StatisticsData{}.DirectoryPath(), Root());
}

TEST_F(StatisticsDataTest, EveryMemberSurvivesAWriteAndARead) {
    StatisticsData record;
    record.LastGameLaunchUtc = now_;
    record.VisitedConsecutiveDaysRR = -1;
    record.PlayedNonConsecutiveDays = 12;
    record.Purchases = 3;
    record.TotalUsdSpent = 5.5f;
    // 200 days are 17280000 seconds, which gives the 1682720000 looked for in the text below.
    record.PurchasesHistory.Data = {now_ - 200 * Day};
    record.AdWatchRewardHistory.Data = {now_ - 5};
    // Thirty digits do not fit in 64 bits. The value has to be written as a bare JSON number with
    // every digit, neither quoted nor rounded.
    record.TotalMysteryBookCount = platform::numeric::BigInteger::Parse("123456789012345678901234567890");
    record.IsNonpayingUser = 1;
    // Written by name, as "Ostrel" and "Firebase", so the numeric values of the enum do not reach
    // the file.
    record.PreviousLoadedAnalytics = {common::AnalyticsName::Ostrel, common::AnalyticsName::Firebase};
    record.SentAnalyticsEvents = {"level_5"};
    record.AppInstallVersion = "2.13.0";
    userdata::SessionHistoryRecord session;
    session.TimeUtc = now_ - 60;
    session.SessionHistory.Level = 7;
    session.SessionHistory.Hard = 250;
    session.SessionHistory.SessionData.TestGroups = {{"test_1", "B"}};
    // Device holds free-form JSON, which has to come back with its own keys in their own order.
    session.SessionHistory.SessionData.Device = platform::json::Parse(R"({"model":"Pixel","ram":4096})");
    record.SessionHistory = {session};
    record.SessionDebugData.SuccessfulUploadTotal = 2;
    record.GameSaveAnalyticsData =
        userdata::GameSaveAnalyticsData{"DE", "ref", {"media", "camp", "", "", ""}, true};
    record.SourceCampaign = "camp";
    record.SentMarketingPricesTiers = {"purchase_tier_1"};
    record.VersionHistory.insert_or_assign("2.13.0", true);
    record.StartedEventIDs = {"Event55"};
    record.PendingServerLevels = {5, 10};

    const std::string text = Text(record);
    // Fragments are looked up instead of the whole text; each covers a member whose written form
    // is not obvious, such as nested records, lists and maps.
    for (
        const char* part : {
            R"("PurchasesHistory":{"data":[1682720000]})",
            R"("adWatchRewardHistory":{"data":[1699999995]})",
            R"("TotalMysteryBookCount":123456789012345678901234567890)",
            R"("PreviousLoadedAnalytics":["Ostrel","Firebase"])",
            R"("sessionHistoryV2":[{"timeUtc":1699999940,"sessionHistory":{"sessionData":{"store":null,)"
            R"("device":{"model":"Pixel","ram":4096},)",
            R"("testGroups":{"test_1":"B"})",
            R"("gameSaveAnalyticsData":{"countryCode":"DE","referrerData":"ref","source":{"mediaSource":"media",)",
            R"("sentTiers":["purchase_tier_1"],"versionHistory":{"2.13.0":true},"eventHistoryIDs":["Event55"],"pendingServerLevels":[5,10])",
        }) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    Write(Root() / "statistics.json", text);
    // Writing the loaded record again and comparing the texts covers all the saved members at
    // once: one that was dropped or altered on reading would show up as a difference.
    EXPECT_EQ(Text(Load<StatisticsData>()->ReadOnly()), text);
}

TEST_F(StatisticsDataTest, AFileFromBeforeThePendingServerLevelsReadsThemAsNone) {
    // The file lacks the pendingServerLevels key and most others; a missing key must leave the
    // default instead of failing the load.
    Write(Root() / "statistics.json", R"({"sentAnalyticsEvents":["level_5"],"eventHistoryIDs":["Event55"]})");
    const auto loaded = Load<StatisticsData>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->ReadOnly().PendingServerLevels.empty());
    EXPECT_EQ(loaded->ReadOnly().SentAnalyticsEvents, std::vector<std::string>{"level_5"});
}

TEST_F(StatisticsDataTest, ATimeHistoryForgetsTimesOneLifetimeOld) {
    // An entry is kept while its age is below the lifetime. For 31 days that is 2678400 seconds:
    // an age of 2678399 stays, 2678400 goes. A time in the future has a negative age and stays.
    const std::int64_t lifetime = 31 * Day;
    const struct {
        std::int64_t age;
        bool kept;
    } rows[] = {
        {lifetime, false}, {lifetime - 1, true}, {lifetime + 1, false}, {0, true}, {-Day, true},
    };
    for (const auto& row : rows) {
        TimeHistory history(days(31));
        history.Data = {now_ - row.age};
        history.Clean();
        EXPECT_EQ(history.Data.size(), row.kept ? 1u : 0u) << row.age;

        // The list is filled again because Clean may have emptied it above.
        history.Data = {now_ - row.age};
        // Register drops outdated times before it adds the current one, so an outdated entry
        // leaves one time and a kept one leaves two. With an age of 0 the same time is then held
        // twice, as duplicates are not merged.
        history.Register();
        EXPECT_EQ(history.Data.back(), now_);
        EXPECT_EQ(history.Data.size(), row.kept ? 2u : 1u) << row.age;
    }
}

TEST_F(StatisticsDataTest, CountInLastDaysCountsWholeDaysBackAndEverythingAhead) {
    const std::int64_t minute = 60;
    TimeHistory history(days(360));
    // A time counts when the whole days since it are fewer than the number asked for. The first
    // entry is 23 hours 59 minutes old, which is 0 whole days, so it counts from 1 on; the one
    // exactly a day old counts from 2 on. The future entry has a negative number of days and
    // counts even for 0 and -1, where now_ itself does not.
    history.Data = {now_ - (23 * 60 + 59) * minute, now_ - Day, now_ - 3 * Day, now_ + 10 * Day, now_};
    const struct {
        int days;
        int expected;
    } rows[] = {
        {0, 1}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {-1, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(history.CountInLastDays(row.days), row.expected) << row.days;
    }
    // Damaged times at the ends of the range are counted or forgotten, never overflowed.
    history.Data = {INT64_MIN, INT64_MAX};
    // The far future time is the one counted. Taking INT64_MIN from the current time would not fit
    // in 64 bits, so the code under test cannot simply subtract.
    EXPECT_EQ(history.CountInLastDays(1), 1);
    history.Clean();
    EXPECT_EQ(history.Data, (std::vector<std::int64_t>{INT64_MAX}));
}

TEST_F(StatisticsDataTest, LoadedHistoriesKeepTheLifetimesOfTheirMembers) {
    // Both histories get the same 200 day old time, so any difference after Register comes from
    // their lifetimes.
    Write(Root() / "statistics.json", R"({"PurchasesHistory":{"data":[)" + std::to_string(now_ - 200 * Day) +
                                          R"(]},"AdRewardHistory":{"data":[)" +
                                          std::to_string(now_ - 200 * Day) + "]}}");
    const auto proxy = Load<StatisticsData>();

    StatisticsData& record = proxy->ReadWrite();
    record.PurchasesHistory.Register();
    record.AdRewardHistory.Register();
    // The file holds just the times and no lifetime. Loading therefore has to fill the existing
    // history objects; replacing them with new ones would lose the longer lifetime that keeps this
    // old purchase.
    EXPECT_EQ(record.PurchasesHistory.Data, (std::vector<std::int64_t>{now_ - 200 * Day, now_}));
    EXPECT_EQ(record.AdRewardHistory.Data, (std::vector<std::int64_t>{now_}));
    EXPECT_EQ(record.OfferwallRewardHistory.Lifetime(), days(31));
    EXPECT_EQ(proxy->ReadOnly().PurchasesHistory.CountInLastDays(360), 2);
}

TEST_F(StatisticsDataTest, PlayTimeIncludesTheUnaccountedPartOfThisRun) {
    const struct {
        std::int64_t totalTimeInGame;
        double sessionClock;
        std::int64_t lastSaved;
        std::int64_t seconds;
        std::int64_t minutes;
    } rows[] = {
        // In the order of the session clock, which only moves forward.
        {0, 0.0, 0, 0, 0},
        {60, 0.0, 0, 60, 1},
        // Beyond what a single-precision quotient can tell apart.
        {1'000'000'021, 0.0, 0, 1'000'000'021, 16'666'668},
        {0, 0.2, 0, 1, 1},
        {0, 1.0, 0, 1, 1},
        {100, 50.0, 30, 120, 2},
        {0, 61.0, 0, 61, 2},
    };
    for (const auto& row : rows) {
        // The result is the saved total plus the part of the session since the last save, rounded
        // up to whole seconds. With 100 saved, the clock at 50 and the mark at 30 it is 120
        // seconds, or 2 minutes. Minutes round up as well: 61 seconds make 2.
        SetSessionClock(row.sessionClock);
        StatisticsData record;
        record.TotalTimeInGame = row.totalTimeInGame;
        // Setting the mark and reading the play time both work on a const record, since callers
        // reach them through the read-only face.
        const StatisticsData& view = record;
        view.SetLastSavedTimeInSession(row.lastSaved);
        EXPECT_EQ(view.TotalTimeInGameCurrent_Seconds(), row.seconds)
            << row.totalTimeInGame << " " << row.sessionClock;
        EXPECT_EQ(view.TotalTimeInGameCurrent_Minutes(), row.minutes)
            << row.totalTimeInGame << " " << row.sessionClock;
    }
}

TEST_F(StatisticsDataTest, TheRunsPlayTimeMarksAreUnsavedAndStartAtZeroAfterEveryLoad) {
    const auto proxy = Load<StatisticsData>();
    // Written once, so that it is not dirty for being new.
    proxy->ForceSave();
    // The marks are set through the read-only face, so that noting a save does not itself make the
    // record dirty and cause another one.
    proxy->ReadOnly().SetLastSavedTimeInSession(40);
    proxy->ReadOnly().SetLastSavedTimeInEventSession(15);
    EXPECT_FALSE(proxy->ReadOnly().IsDirty());
    // A copy takes the marks along, although they are not part of the JSON text.
    const StatisticsData copy = proxy->ReadOnly();
    EXPECT_EQ(copy.LastSavedTimeInSession(), 40);
    EXPECT_EQ(copy.LastSavedTimeInEventSession(), 15);
    EXPECT_EQ(Text(copy).find("LastSaved"), std::string::npos);

    // The load puts a new record in place, whose marks start at 0. Nothing in the file could bring
    // the old ones back.
    proxy->LoadAsync().GetResult();
    EXPECT_EQ(proxy->ReadOnly().LastSavedTimeInSession(), 0);
    EXPECT_EQ(proxy->ReadOnly().LastSavedTimeInEventSession(), 0);
}

TEST_F(StatisticsDataTest, AnalyticsAreReadyWhileInstallDataWaitsUnsent) {
    const struct {
        bool sent;
        bool hasData;
        bool ready;
    } rows[] = {
        {false, true, true},
        {true, true, false},
        {false, false, false},
        {true, false, false},
    };
    for (const auto& row : rows) {
        StatisticsData record;
        // Ready means that data is there and has not been sent; data already sent and no data at
        // all both give false.
        record.IsGameSaveAnalyticsSent = row.sent;
        if (row.hasData) {
            // An empty value is enough, as the presence of the data counts and not its content.
            record.GameSaveAnalyticsData.emplace();
        }
        EXPECT_EQ(record.IsAnalyticsReady(), row.ready) << row.sent << " " << row.hasData;
    }
}

TEST_F(StatisticsDataTest, TheInstallVersionIsReadAsAVersionAndADamagedOneAsNone) {
    const struct {
        const char* stored;
        const char* expected;
        bool warned;
    } rows[] = {
        {"2.13.0", "2.13.0", false}, {"1.4", "1.4", false}, {"0.0.0", "0.0.0", false},
        {"v2", "0.0.0", true},       {"", "0.0.0", true},
    };
    for (const auto& row : rows) {
        // Without this, the warning from the "v2" row would still be in the log when the next row
        // is checked.
        log_.Clear();
        StatisticsData record;
        record.AppInstallVersion = row.stored;
        // A stored "0.0.0" and a damaged text give the same version, and the warning is what tells
        // them apart. "1.4" keeps its two parts and is not padded to three.
        EXPECT_EQ(record.AppInstallVersionObject().ToString(), row.expected) << row.stored;
        EXPECT_EQ(log_.Contains("install version", platform::log::LogLevel::Warning), row.warned)
            << row.stored;
    }
}

TEST_F(StatisticsDataTest, UploadOutcomesKeepTheirFirstTimeAndMoveTheirLastTime) {
    platform::time::ManualWallClock wallClock;
    // 1709622489 is 2024-03-05 07:08:09 in UTC. The later step of a day and one second changes
    // both the date and the seconds, so first and last times cannot be mixed up.
    wallClock.Set(platform::time::WallClock::FromUnixSeconds(1'709'622'489));
    platform::time::WallClock::SetCurrent(&wallClock);
    userdata::SessionDebugData debug;

    debug.RegisterSessionUploadCompletion(true);
    wallClock.Set(platform::time::WallClock::FromUnixSeconds(1'709'622'489 + Day + 1));
    debug.RegisterSessionUploadCompletion(true);
    debug.RegisterSessionUploadCompletion(false);
    // The current clock is a global pointer to a local object, so it has to be reset before this
    // function returns.
    platform::time::WallClock::SetCurrent(nullptr);

    EXPECT_EQ(debug.SuccessfulUploadTotal, 2);
    EXPECT_EQ(debug.FailedUploadTotal, 1);
    EXPECT_EQ(debug.FirstSuccessfulUploadTimeUtc, "2024-03-05T07:08:09Z");
    EXPECT_EQ(debug.LastSuccessfulUploadTimeUtc, "2024-03-06T07:08:10Z");
    // One failure sets both the first and the last time, and leaves the times of the successes
    // alone.
    EXPECT_EQ(debug.FirstFailedUploadTimeUtc, "2024-03-06T07:08:10Z");
    EXPECT_EQ(debug.LastFailedUploadTimeUtc, "2024-03-06T07:08:10Z");
}

}  // namespace
}  // namespace tobrins::userdata
