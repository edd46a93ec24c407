/*
 * Checks how level events travel to the game server: held until a profile save, sent one at a time
 * in order, retried with a growing wait, and kept in the statistics record until accepted. A
 * loopback peer answers the requests on its own threads while the test steps the game clock by
 * hand. Settle bridges the two by running zero-length frames until the answer is in, so the
 * measured waits are in game time and do not depend on how fast the peer is. The record belongs to
 * the fixture, which lets a second group pick up what the first one left.
 */
#include "analytics/events/LevelEventsAppsFlyer.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/json/Json.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/time/FrameClock.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::analytics::events {
namespace {

using server::testing::LoopbackGameServer;
using test_support::MemoryStatistics;

constexpr const char* kLevelEventsAppsFlyerEndpoint = "appsflyer/event";

// Reports a player who is authorized from the start and stays so: both properties are exposed
// read-only and nothing here writes to them. The literal true in AuthorizationState has to agree
// with the initial value of state_.
class LevelEventsAppsFlyerAuthorization final : public server::IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return true; }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type_.AsReadOnly();
    }

private:
    platform::reactive::ReactiveProperty<bool> state_{true};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type_{
        userdata::AuthorizationType::None};
};

class LevelEventsAppsFlyerTest : public server::testing::GameServerFixture {
protected:
    LevelEventsAppsFlyerTest() {
        sender.Initialize(context, authorization);
        // Default answer for the endpoint. It reads refuse on every request, so a test can switch
        // between 503 and acceptance in the middle of a run.
        peer.On(kLevelEventsAppsFlyerEndpoint, [this](const LoopbackGameServer::Request&) {
            return refuse ? LoopbackGameServer::Status(503) : LoopbackGameServer::Json(R"({"time":1})");
        });
    }
    ~LevelEventsAppsFlyerTest() override {
        // The back-off table test never calls Start, so group may be null here. The group is
        // disposed before the sender it was built with.
        if (group) {
            group->Dispose();
        }
        sender.Dispose();
    }

    // Builds a group over the fixture's statistics and sender. Calling it again after disposing
    // the first group imitates a restart, because the pending levels stay in statistics.
    void Start(bool appsFlyerLoaded = true) {
        LevelEventsAppsFlyerSources sources;
        sources.ProfileSaved = saved;
        sources.IsAppsFlyerLoaded = [appsFlyerLoaded] { return appsFlyerLoaded; };
        sources.AppsFlyerId = [] { return std::string("af-42"); };
        group =
            std::make_unique<LevelEventsAppsFlyer>(context, server, sender, statistics, std::move(sources));
        group->Initialize();
    }

    // Steps the game clock a quarter second at a time; while a level's transaction is on its way
    // the clock stands still and the peer answers in real time. Notes the game time of each send.
    void PassSeconds(double seconds) {
        // The small tolerance keeps a rounding error in the sum from adding an extra frame.
        // PassSeconds(3) runs 12 frames of 0.25 s.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.25) {
            RunFrame(0.25);
            Settle();
        }
    }
    void Settle() {
        if (!group->IsSending()) {
            return;
        }
        // Noted once per transaction, before the zero-length frames, so it is the game time at
        // which the send was first seen.
        sends.push_back(platform::time::FrameClock::Current().Time());
        // A real-time limit, so a peer that does not answer fails the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (group->IsSending() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(group->IsSending()) << "the peer did not answer in time";
    }
    std::vector<double> Waits() const {
        std::vector<double> waits;
        for (std::size_t i = 1; i < sends.size(); ++i) {
            // Rounds each gap to the nearest quarter second, the step of PassSeconds, so that
            // floating-point noise in the clock cannot break the exact comparison. A gap of 1.9999
            // becomes 2.0.
            waits.push_back(std::round((sends[i] - sends[i - 1]) * 4.0) / 4.0);
        }
        return waits;
    }
    // The request record inside the envelope the client sends.
    static platform::json::Value RequestRecord(const LoopbackGameServer::Request& request) {
        const platform::json::Value envelope = platform::json::Parse(request.Body);
        const platform::json::Value* record = envelope.Find("p");
        // Find points into the local envelope, so the record is returned by value. Without a "p"
        // member the result is an empty object, which SentNames then shows as "(no name)".
        return record != nullptr ? *record : platform::json::Value::MakeObject();
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& request : peer.Received(kLevelEventsAppsFlyerEndpoint)) {
            const platform::json::Value body = RequestRecord(request);
            const platform::json::Value* name = body.Find("name");
            names.push_back(name != nullptr ? name->AsString() : "(no name)");
        }
        return names;
    }

    LevelEventsAppsFlyerAuthorization authorization;
    MemoryStatistics statistics;
    platform::reactive::Subject<platform::reactive::Unit> saved;
    std::unique_ptr<LevelEventsAppsFlyer> group;
    std::vector<double> sends;
    // Read on the peer's threads.
    std::atomic<bool> refuse{false};
};

TEST_F(LevelEventsAppsFlyerTest, LevelsWaitForAProfileSaveThenGoInOrderOneAtATime) {
    Start();
    group->SendLevelEvent(5);
    group->SendLevelEvent(10);
    PassSeconds(3);
    EXPECT_TRUE(peer.Received(kLevelEventsAppsFlyerEndpoint).empty()) << "nothing before a profile save";
    EXPECT_EQ(group->PendingLevels(), (std::vector<std::int32_t>{5, 10}));

    // Releases the levels queued so far, 5 and 10. A level handed in later needs a save of its
    // own.
    saved.OnNext({});
    group->SendLevelEvent(15);  // after the save: waits for the next one
    PassSeconds(2);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"server_level_5", "server_level_10"}));
    EXPECT_EQ(group->PendingLevels(), std::vector<std::int32_t>{15});

    const auto received = peer.Received(kLevelEventsAppsFlyerEndpoint);
    const platform::json::Value body = RequestRecord(received[0]);
    ASSERT_TRUE(body.Contains("afPlatform") && body.Contains("afId")) << received[0].Body;
    EXPECT_EQ(*body.Find("afPlatform"), platform::json::Value(1));
    EXPECT_EQ(*body.Find("afId"), platform::json::Value("af-42"));

    saved.OnNext({});
    PassSeconds(1);
    EXPECT_EQ(SentNames().back(), "server_level_15");
    EXPECT_TRUE(group->PendingLevels().empty());
    EXPECT_TRUE(statistics.data.PendingServerLevels.empty());
}

TEST_F(LevelEventsAppsFlyerTest, ARefusedLevelIsSentAgainAfterTwoFourAndEightSecondsAndKeepsTheNextBehindIt) {
    Start();
    group->SendLevelEvent(5);
    group->SendLevelEvent(10);
    // Three refusals, after which the handler set in the constructor accepts. Counted from the
    // first send, the sends fall at 0, 2, 6, 14 and 14.25 seconds, which fits in the 16 seconds
    // passed below.
    peer.ReplyNext(LoopbackGameServer::Status(503), 3);
    saved.OnNext({});
    PassSeconds(2 + 4 + 8 + 2);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"server_level_5", "server_level_5", "server_level_5",
                                                     "server_level_5", "server_level_10"}));
    EXPECT_EQ(Waits(), (std::vector<double>{2, 4, 8, 0.25})) << "the next level goes on the next frame";
    EXPECT_TRUE(statistics.data.PendingServerLevels.empty());
}

TEST_F(LevelEventsAppsFlyerTest, TheWaitGrowsToTwoHundredFiftySixSecondsAndStaysThere) {
    // The wait is two to the power of the failure count, with the exponent capped at 8: 3 failures
    // give 8 s, 8 give 256 s, and 9 or 40 still give 256 s. The row with 40 shows that a long
    // outage does not overflow the result.
    const std::vector<std::pair<std::int32_t, double>> rows = {{0, 1},   {1, 2},   {2, 4},   {3, 8},
                                                               {7, 128}, {8, 256}, {9, 256}, {40, 256}};
    for (const auto& [failures, seconds] : rows) {
        EXPECT_EQ(LevelEventsAppsFlyer::BackOffSeconds(failures), seconds) << failures << " failures";
    }
}

TEST_F(LevelEventsAppsFlyerTest, LevelsNotYetAcceptedAreSentAfterARestart) {
    Start();
    group->SendLevelEvent(5);
    saved.OnNext({});
    group->SendLevelEvent(10);  // handed in, never released in this run
    refuse = true;
    // One second is shorter than the 2 s wait after a first failure, so exactly one attempt is
    // expected.
    PassSeconds(1);
    ASSERT_EQ(SentNames(), std::vector<std::string>{"server_level_5"});
    // The old group has to be gone before Start builds the next one; otherwise two groups would
    // exist over the same statistics for a moment.
    group->Dispose();
    group.reset();
    EXPECT_EQ(statistics.data.PendingServerLevels, (std::vector<std::int32_t>{5, 10}))
        << "what the server has not accepted stays in the record";

    // The next run reads the same record.
    refuse = false;
    sends.clear();
    Start();
    PassSeconds(1);
    // The peer's list spans both runs, so the single request counted here is the refused one from
    // the first run.
    EXPECT_EQ(SentNames().size(), 1U) << "nothing before this run's first profile save";
    saved.OnNext({});
    PassSeconds(1);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"server_level_5", "server_level_5", "server_level_10"}));
    EXPECT_TRUE(statistics.data.PendingServerLevels.empty());
}

TEST_F(LevelEventsAppsFlyerTest, WithoutTheAttributionBackEndLevelsAreKeptAndNeverSent) {
    Start(false);
    group->SendLevelEvent(5);
    saved.OnNext({});
    PassSeconds(2);
    EXPECT_TRUE(peer.Received(kLevelEventsAppsFlyerEndpoint).empty());
    // The save alone does not empty the queue: the level stays pending while the attribution back
    // end is not loaded.
    EXPECT_EQ(group->PendingLevels(), std::vector<std::int32_t>{5});
}

}  // namespace
}  // namespace tobrins::analytics::events
