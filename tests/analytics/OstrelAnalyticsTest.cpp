/*
 * Drives the analytics client through starting, pausing, stopping and forgetting, and looks at
 * what that leaves in its store, the preferences and the log. Destroying a client, reloading the
 * preferences and building another over the same directory acts as a new run. Time comes from
 * wallClock_ and RunFrames, so hours and time-outs pass without real waiting. The clients have no
 * HTTP client, so pushed events stay where they can be counted. MessageStorage() can be null, as
 * after a start that could not open its store, so a test must know the client has one before using
 * it.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/MessageStorageBase.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/OstrelAnalyticsImpl.h"
#include "analytics/OstrelTestSupport.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::analytics {
namespace {

class OstrelAnalyticsTest : public testing::OstrelFixture {
protected:
    // No collector: events stay in the store, as with the default content.
    std::unique_ptr<OstrelAnalytics> Client() {
        return std::make_unique<OstrelAnalytics>(*preferences_, dataDirectory_, nullptr);
    }
    std::unique_ptr<OstrelAnalytics> StartedClient() {
        auto client = Client();
        client->StartSdk("");
        return client;
    }
    void Push(OstrelAnalytics& client, int number) {
        const auto event = Event("e", number);
        client.PushEvent("e", &event);
    }
    static std::size_t StoredCount(const OstrelAnalytics& client) {
        // Both streams are added up because a swap moves events from one to the other. The client
        // must have a store, as the pointer is used unchecked.
        return client.MessageStorage()->ReadInput().size() + client.MessageStorage()->ReadOutput().size();
    }
};

TEST_F(OstrelAnalyticsTest, AFirstStartMakesAUserAndLaterStartsKeepIt) {
    platform::log::ScopedLogCapture logs;
    std::string userId;
    std::string firstSession;
    {
        auto client = StartedClient();
        userId = client->UserId();
        // 36 characters is the length of a UUID written with its hyphens.
        EXPECT_EQ(userId.size(), 36U);
        EXPECT_TRUE(
            logs.Contains("OstrelAnalytics> Starting Ostrel Analytics SDK (url=) with new user: " + userId));
        firstSession = preferences_->GetString(OstrelAnalytics::FirstSessionKey);
        EXPECT_EQ(firstSession, "2023-11-14 22:13:20.000");
        EXPECT_EQ(preferences_->GetString(OstrelAnalytics::LastSessionKey), firstSession);
    }
    // The extra five milliseconds show that the saved time keeps its fraction: 22:13:20.000
    // becomes 23:13:20.005.
    wallClock_.Advance(std::chrono::hours(1) + std::chrono::milliseconds(5));
    ReloadPreferences();
    // Without this the log of the first start would still be in the capture and could satisfy the
    // checks on the second.
    logs.Clear();
    auto client = StartedClient();
    EXPECT_EQ(client->UserId(), userId);
    EXPECT_TRUE(logs.Contains("with existing user: " + userId));
    EXPECT_EQ(preferences_->GetString(OstrelAnalytics::FirstSessionKey), firstSession);
    EXPECT_EQ(preferences_->GetString(OstrelAnalytics::LastSessionKey), "2023-11-14 23:13:20.005");
}

// The cases share one client, so each compares against the session id it found on entry. The
// time-out is exclusive: exactly 300 seconds away keeps the session, 301 opens a new one.
TEST_F(OstrelAnalyticsTest, OnlyAResumeAfterMoreThanTheTimeOutOpensASession) {
    struct Case {
        const char* name;
        bool paused;
        int backgroundSeconds;
        bool newSession;
    };
    const std::vector<Case> cases = {
        {"299 seconds away", true, 299, false},
        {"300 seconds away", true, 300, false},
        {"301 seconds away", true, 301, true},
        {"a resume with no pause before it", false, 1000, false},
    };
    auto client = StartedClient();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::string session = client->SessionId();
        // The last case skips the pause, so its 1000 seconds count for nothing although they are
        // far over the time-out.
        if (item.paused) {
            client->OnApplicationPause(true);
        }
        wallClock_.Advance(std::chrono::seconds(item.backgroundSeconds));
        client->OnApplicationPause(false);
        EXPECT_EQ(client->SessionId() != session, item.newSession);
    }
    // A second resume does not measure from the pause the first one used.
    client->OnApplicationPause(true);
    client->OnApplicationPause(false);
    // The pause above has been used up by its resume, so the 400 seconds that follow have no
    // starting point to be measured from.
    const std::string session = client->SessionId();
    wallClock_.Advance(std::chrono::seconds(400));
    client->OnApplicationPause(false);
    EXPECT_EQ(client->SessionId(), session);
}

TEST_F(OstrelAnalyticsTest, EventsAreStoredOnlyWhileStarted) {
    platform::log::ScopedLogCapture logs;
    auto client = Client();
    Push(*client, 1);
    EXPECT_TRUE(logs.Contains("OstrelAnalytics> Need initialize SDK", platform::log::LogLevel::Warning));
    // The client has not started, yet the null map gets its own error, so that check does not
    // depend on a start.
    client->PushEvent("none", nullptr);
    EXPECT_TRUE(
        logs.Contains("OstrelAnalytics> Ostrel analytics error. Can't push event. Null eventParams provided",
                      platform::log::LogLevel::Error));
    client->StartSdk("");
    Push(*client, 2);
    client->StopSDK();
    Push(*client, 3);
    const std::vector<StorageRecord> stored = client->MessageStorage()->ReadInput();
    // Of the three events only number 2 fell between the start and the stop. The store can still
    // be read after the stop.
    ASSERT_EQ(stored.size(), 1U);
    const platform::json::Value message = platform::json::Parse(stored[0].Message);
    ASSERT_EQ(message.Members().size(), 3U);
    // The 30 characters end with the quote that opens the third member's name, so this fixes the
    // order: event name first, then the caller's parameters, then the added event id.
    EXPECT_EQ(stored[0].Message.substr(0, 30), R"({"event_name":"e","number":2,")");
    const platform::json::Value* id = message.Find(OstrelAnalyticsImpl::EventIdKey);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->AsString().size(), 36U);
}

TEST_F(OstrelAnalyticsTest, AnEventTooLongForABatchHasItsLongestValueCut) {
    auto client = StartedClient();
    auto event = Event("long");
    event.insert_or_assign("short", platform::json::Value(std::string(1000, 's')));
    // Cutting this one value from 1,199,000 to 256 characters makes the event short enough, so the
    // 1000-character value next to it must be left whole.
    event.insert_or_assign("long", platform::json::Value(std::string(1199000, 'l')));
    client->PushEvent("long", &event);
    const std::vector<StorageRecord> stored = client->MessageStorage()->ReadInput();
    ASSERT_EQ(stored.size(), 1U);
    const platform::json::Value message = platform::json::Parse(stored[0].Message);
    EXPECT_EQ(message.Find("long")->AsString(), std::string(256, 'l'));
    EXPECT_EQ(message.Find("short")->AsString().size(), 1000U);
    // The caller's map is its own.
    EXPECT_EQ(event.at("long").AsString().size(), 1199000U);
}

TEST_F(OstrelAnalyticsTest, AStoreThatCannotBeOpenedLeavesTheGameWithoutAnalytics) {
    // A directory where the write file should be: the directory is writable, the file is not.
    std::filesystem::create_directories(StoreDirectory() / "A");
    platform::log::ScopedLogCapture logs;
    auto client = Client();
    EXPECT_NO_THROW(client->StartSdk(""));
    EXPECT_FALSE(client->HasStarted());
    // There is no fallback to memory here, unlike for a store directory that can't be written; the
    // client simply does not start.
    EXPECT_EQ(client->MessageStorage(), nullptr);
    EXPECT_TRUE(logs.Contains("the game runs without analytics", platform::log::LogLevel::Error));
    logs.Clear();
    Push(*client, 1);
    client->StartUpload();
    // After the one error at the start, pushes and uploads stay silent, so a game that sends many
    // events does not fill its log.
    EXPECT_EQ(logs.Count(platform::log::LogLevel::Warning) + logs.Count(platform::log::LogLevel::Error), 0U);
}

TEST_F(OstrelAnalyticsTest, ThirtySecondsAfterTheStartTheWriteFileIsCutToItsNewest500) {
    // Within the slack the store allows past its bound, so only the check cuts it.
    auto client = StartedClient();
    // Pushed straight into the store, so that the test controls the exact records and can compare
    // them as a range.
    ASSERT_TRUE(client->MessageStorage()->Push(NumberedRange(1, 540)));
    // 59 frames of half a second make 29.5 seconds, just short of the check. The two frames after
    // that bring it to 30.5, and 540 - 500 + 1 = 41 is then the oldest record left.
    RunFrames(59, 0.5);
    EXPECT_EQ(client->MessageStorage()->ReadInput().size(), 540U);
    RunFrames(2, 0.5);
    EXPECT_EQ(client->MessageStorage()->ReadInput(), NumberedRange(41, 540));

    // A stopped client checks nothing: the 500 kept and 40 more stay.
    client.reset();
    // The second client opens the same directory and so begins with the 500 records the first one
    // left.
    auto stopped = StartedClient();
    ASSERT_TRUE(stopped->MessageStorage()->Push(NumberedRange(1, 40)));
    stopped->StopSDK();
    // 35 seconds, enough for the check to have run had the client not been stopped.
    RunFrames(70, 0.5);
    EXPECT_EQ(stopped->MessageStorage()->ReadInput().size(), 500U + 40U);
}

TEST_F(OstrelAnalyticsTest, AnUnwritableStoreDirectoryKeepsEventsInMemory) {
    // A plain file takes the directory's name, so no file store can be opened there. The client
    // still starts, and the last check shows that it left the file alone.
    std::ofstream(StoreDirectory()) << "a file where the directory should be";
    auto client = StartedClient();
    ASSERT_TRUE(client->HasStarted());
    Push(*client, 1);
    EXPECT_EQ(StoredCount(*client), 1U);
    EXPECT_TRUE(std::filesystem::is_regular_file(StoreDirectory()));
}

TEST_F(OstrelAnalyticsTest, StopTrackingMeDropsEventsFromNowOnAndAcrossRuns) {
    {
        auto client = StartedClient();
        Push(*client, 1);
        platform::log::ScopedLogCapture logs;
        client->StopTrackingMe();
        EXPECT_FALSE(client->IsTracking());
        EXPECT_TRUE(client->HasStarted());
        EXPECT_TRUE(logs.Contains("OstrelAnalytics> Stopped the tracking"));
        // The capture began after the start had logged the user id, so this covers the opt-out
        // alone.
        EXPECT_FALSE(logs.Contains(client->UserId()));
        EXPECT_EQ(preferences_->GetInt(OstrelAnalytics::StopTrackingMeKey), 1);
        Push(*client, 2);
        EXPECT_EQ(StoredCount(*client), 1U);
    }
    ReloadPreferences();
    auto client = StartedClient();
    EXPECT_FALSE(client->IsTracking());
    Push(*client, 3);
    // Event 1 from the first run is still there: opting out refuses new events but does not erase
    // the old ones.
    EXPECT_EQ(StoredCount(*client), 1U);

    client->StopSDK();
    client->ClearPersistentData();
    // Clearing removes the saved opt-out too, so the client counts as tracking again.
    EXPECT_TRUE(client->IsTracking());
    EXPECT_FALSE(preferences_->HasKey(OstrelAnalytics::StopTrackingMeKey));
    EXPECT_EQ(StoredCount(*client), 0U);
}

TEST_F(OstrelAnalyticsTest, ForgetMeErasesTheStoredEventsInEveryMode) {
    enum class Mode { Tracking, NotTracking, NotStarted };
    for (const Mode mode : {Mode::Tracking, Mode::NotTracking, Mode::NotStarted}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // ForgetMe leaves a key behind that outlasts the client, so each mode has to begin with
        // empty preferences and no store files.
        preferences_->DeleteAll();
        std::filesystem::remove_all(StoreDirectory());
        {
            auto client = StartedClient();
            Push(*client, 1);
            // The swap leaves one event in each stream, so erasing only one of them would be
            // noticed.
            client->MessageStorage()->TrySwap();
            Push(*client, 2);
            if (mode == Mode::NotTracking) {
                client->StopTrackingMe();
            }
            client->MessageStorage()->FlushBuffers();
        }
        // The client that is never started has to erase events that an earlier run left on disk.
        auto client = mode == Mode::NotStarted ? Client() : StartedClient();
        if (mode == Mode::Tracking) {
            ASSERT_EQ(StoredCount(*client), 2U);
        }
        client->ForgetMe();
        EXPECT_FALSE(client->IsTracking());
        EXPECT_TRUE(preferences_->HasKey(OstrelAnalytics::ForgottenKey));
        // A client that was not started may have no store to count. For that mode the proof comes
        // further down, where the next client opens the directory and finds nothing.
        if (client->MessageStorage() != nullptr) {
            EXPECT_EQ(StoredCount(*client), 0U);
            Push(*client, 3);
            EXPECT_EQ(StoredCount(*client), 0U);
        }
        // Used twice: directly after ForgetMe, and after a later start that might have created the
        // keys again.
        const auto expectForgotten = [this] {
            for (const std::string_view key : {OstrelAnalytics::UserIdKey, OstrelAnalytics::FirstSessionKey,
                                               OstrelAnalytics::LastSessionKey}) {
                EXPECT_FALSE(preferences_->HasKey(key)) << key;
            }
        };
        expectForgotten();
        // The old client goes before the preferences are reloaded, so nothing it holds can carry
        // over into the next run.
        client.reset();
        ReloadPreferences();
        platform::log::ScopedLogCapture logs;
        auto next = StartedClient();
        EXPECT_FALSE(next->IsTracking());
        EXPECT_EQ(StoredCount(*next), 0U);
        // A later start makes no id and no session times again, and so logs none.
        expectForgotten();
        EXPECT_TRUE(logs.Contains("without tracking"));
        EXPECT_FALSE(logs.Contains(" user: "));
    }
}

TEST_F(OstrelAnalyticsTest, OfflineEventsGetTheIndexOfTheSessionTheyFellIn) {
    auto client = StartedClient();
    // The sessions given below start at 1000 and 2000. 1996 is four seconds early for the second
    // and still gets 8, while 1994 is six seconds early and gets 7. 990 is ten seconds before the
    // first session and keeps -1. Only -1 is a placeholder: an event without the member, or with
    // index 3, stays as it is.
    const std::vector<std::pair<std::int64_t, std::string>> stored = {
        {1996, R"({"id":1,"session_index":-1})"}, {1994, R"({"id":2,"session_index":-1})"},
        {990, R"({"id":3,"session_index":-1})"},  {1500, R"({"id":4})"},
        {1500, R"({"id":5,"session_index":3})"},
    };
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_TRUE(client->MessageStorage()->Push(Record(stored[i].first, stored[i].second)));
        if (i == 1) {
            client->MessageStorage()->TrySwap();  // the first two wait in the read file
        }
    }
    client->UpdateOfflineSessionIndexes({{1000, 7}, {2000, 8}});
    // Re-indexing gathers both streams into the write stream, with the events of the read file
    // ahead of the later ones.
    EXPECT_TRUE(client->MessageStorage()->ReadOutput().empty());
    EXPECT_EQ(
        client->MessageStorage()->ReadInput(),
        (std::vector<StorageRecord>{
            Record(1996, R"({"id":1,"session_index":8})"), Record(1994, R"({"id":2,"session_index":7})"),
            Record(990, R"({"id":3,"session_index":-1})"), Record(1500, R"({"id":4})"),
            Record(1500, R"({"id":5,"session_index":3})")}));
}

TEST_F(OstrelAnalyticsTest, AStoredEventWithADamagedSessionIndexIsDroppedAndTheOthersAreReindexed) {
    // As a previous run left them on disk.
    std::filesystem::create_directories(StoreDirectory());
    std::ofstream(StoreDirectory() / "A", std::ios::binary) << StorageRecord::Encode(
        {Record(1500, R"({"id":1,"session_index":-1})"), Record(1500, R"({"id":2,"session_index":"x"})"),
         Record(1500, R"({"id":3,"session_index":1.5})"), Record(1500, R"({"id":4,"session_index":-1})")});
    platform::log::ScopedLogCapture logs;
    auto client = StartedClient();
    EXPECT_NO_THROW(client->UpdateOfflineSessionIndexes({{1000, 7}}));
    // The text "x" and the fraction 1.5 are no usable index, so those two events are dropped. The
    // error tells how many, and events 1 and 4 on either side still get index 7.
    EXPECT_TRUE(logs.Contains("Dropped 2 stored events", platform::log::LogLevel::Error));
    EXPECT_EQ(client->MessageStorage()->ReadInput(),
              (std::vector<StorageRecord>{Record(1500, R"({"id":1,"session_index":7})"),
                                          Record(1500, R"({"id":4,"session_index":7})")}));
}

TEST_F(OstrelAnalyticsTest, RemovingTheCacheClosesTheStoreFirstAndKeepsTheClientWorking) {
    auto client = StartedClient();
    Push(*client, 1);
    client->RemoveCache();
    EXPECT_EQ(StoredCount(*client), 0U);
    // No second start is needed between removing the cache and pushing again.
    Push(*client, 2);
    client->MessageStorage()->FlushBuffers();
    EXPECT_EQ(StoredCount(*client), 1U);
    // On POSIX a store that kept its old file open would go on writing to a deleted file. A
    // non-empty A in the directory shows that the new event went to a new file.
    EXPECT_GT(std::filesystem::file_size(StoreDirectory() / "A"), 0U);
}

}  // namespace
}  // namespace tobrins::analytics
