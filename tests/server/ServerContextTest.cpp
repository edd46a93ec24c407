/*
 * Checks the state a client keeps about its server session and the bounded history recorded beside
 * it. The context publishes a changed user id, holds the keys-and-crowns state from which the
 * event's started and finished answers are derived, and describes itself as JSON for diagnostics.
 * Each history entry combines a running index, the crowns read through a callback at that moment,
 * and a scrubbed copy of the data, so many tests trigger records and then read them back.
 */
#include "server/ServerContext.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/ScoreUpdate.h"
#include "server/ServerContextExtensions.h"

namespace tobrins::server {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;

// A response that carries the keys-and-crowns state, as the rating answers do.
struct ContextTestKeysResponse {
    server::KeysAndCrowns State;
    // The history takes the state from here and records its LastEvent, not the whole answer.
    const server::KeysAndCrowns& GetKeysAndCrowns() const { return State; }

    static void Describe(platform::reflect::TypeBuilder<ContextTestKeysResponse>& type) {
        type.Name("ContextTestKeysResponse").Field("State", &ContextTestKeysResponse::State, "keysAndCrowns");
    }
};

TEST(ServerContextTest, AFreshContextHasNoSessionNoEventAndNoHistory) {
    ServerContext context;
    // Without an event, started is false and finished is true, so code that checks for either one
    // treats the event as not running.
    EXPECT_FALSE(ServerContextExtensions::GetIsServerEventStarted(context));
    EXPECT_TRUE(ServerContextExtensions::GetIsServerEventFinished(context));
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::Undefined);
    EXPECT_EQ(context.DataVersion, 1);
    EXPECT_EQ(context.Session, Session::Null());
    EXPECT_EQ(context.UserId(), 0);
    EXPECT_TRUE(context.History.Records().empty());
}

TEST(ServerContextTest, TheUserIdIsPublishedOnlyWhenItChanges) {
    ServerContext context;
    std::vector<std::int32_t> published;
    platform::reactive::Disposable subscription =
        context.ServerIdValueChanged().Subscribe([&](std::int32_t id) { published.push_back(id); });
    // Subscribing publishes nothing by itself: the initial id 0 is not in the expected list. The
    // second 7 equals the current id and is dropped, which leaves 7 and 9.
    context.SetUserId(7);
    context.SetUserId(7);
    context.SetUserId(9);
    EXPECT_EQ(published, (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(context.ServerUid(), 9);
}

TEST(ServerContextTest, TheEventCountsAsStartedAndUnfinishedFromTheServersState) {
    ServerContext context;
    server::KeysAndCrowns state;
    state.LastEvent.Id = "Event12";
    // The event has an id and a start time, and nothing set here marks it as over.
    state.LastEvent.StartedAt = 1700000000;
    context.KeysAndCrowns.SetValueAndForceNotify(state);
    EXPECT_TRUE(ServerContextExtensions::GetIsServerEventStarted(context));
    EXPECT_FALSE(ServerContextExtensions::GetIsServerEventFinished(context));
}

TEST(ServerContextHistoryTest, KeepsTheLast30RecordsWithRunningIndexes) {
    ServerContext context;
    // One record more than the history holds. Indexes start at 1 and are not renumbered when the
    // oldest record drops out, so the 30 left run from 2 to 31.
    for (int i = 0; i < 31; ++i) {
        context.History.ContextDataChange(ScoreUpdate{1, i, i + 1});
    }
    const auto& records = context.History.Records();
    ASSERT_EQ(records.size(), 30U);
    EXPECT_EQ(records.front().Index, 2);
    EXPECT_EQ(records.back().Index, 31);
    EXPECT_EQ(records.back().Type, "ScoreUpdate");
    // The last turn has i = 30, so its update goes from 30 to 31.
    EXPECT_EQ(records.back().Data, platform::json::ToDom(ScoreUpdate{1, 30, 31}));
}

TEST(ServerContextHistoryTest, RecordsOnlyAnswersThatCarryTheKeysAndCrownsState) {
    ServerContext context;
    // A score update brings no keys-and-crowns state, so AddResponse leaves the history as it was.
    // ContextDataChange does record the same type.
    context.History.AddResponse(ScoreUpdate{});
    EXPECT_TRUE(context.History.Records().empty());

    ContextTestKeysResponse response;
    response.State.LastEvent.Id = "Event3";
    response.State.LastEvent.Scores = 40;
    context.History.AddResponse(response);
    ASSERT_EQ(context.History.Records().size(), 1U);
    EXPECT_EQ(context.History.Records()[0].Data, platform::json::ToDom(response.State.LastEvent));
}

TEST(ServerContextHistoryTest, RecordsTheCrownsHeldAtTheEndsOfThe32BitRange) {
    BigInteger crowns{5};
    // The context calls this for each record instead of keeping a number, so changing the local
    // variable changes what the next record holds.
    ServerContext context([&] { return crowns; });
    platform::log::ScopedLogCapture capture;
    context.History.ContextDataChange(ScoreUpdate{});
    // Far above 2147483647, the largest 32-bit value. The record must hold that limit, not a
    // wrapped number.
    crowns = BigInteger::Parse("99999999999999");
    context.History.ContextDataChange(ScoreUpdate{});
    context.History.ContextDataChange(ScoreUpdate{});
    crowns = BigInteger::Parse("-99999999999999");
    context.History.ContextDataChange(ScoreUpdate{});
    const auto& records = context.History.Records();
    EXPECT_EQ(records[0].Crowns, 5);
    EXPECT_EQ(records[1].Crowns, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(records[2].Crowns, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(records[3].Crowns, std::numeric_limits<std::int32_t>::min());
    // Three of the four records were held at a limit, yet the warning is logged once, so a large
    // balance does not fill the log.
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Warning), 1U);
}

TEST(ServerContextHistoryTest, CrownsThatCannotBeReadYetAreRecordedAsZero) {
    // The failing read must not escape ContextDataChange: the record is still made, with 0 crowns,
    // and the exception's text goes into a warning.
    ServerContext context([]() -> BigInteger { throw std::runtime_error("records not loaded"); });
    platform::log::ScopedLogCapture capture;
    context.History.ContextDataChange(ScoreUpdate{});
    ASSERT_EQ(context.History.Records().size(), 1U);
    EXPECT_EQ(context.History.Records()[0].Crowns, 0);
    EXPECT_TRUE(capture.Contains("records not loaded", platform::log::LogLevel::Warning));
}

TEST(ServerContextHistoryTest, TheRecordsTextNamesEveryMemberInOrder) {
    // The initializers follow the order of the printed members. The update {2, 1, 4} appears as
    // Source 2, From 1 and To 4, in JSON without spaces.
    HistoryRecord record{3, "2026-01-02T03:04:05Z", "ScoreUpdate", 12,
                         platform::json::ToDom(ScoreUpdate{2, 1, 4})};
    EXPECT_EQ(
        record.ToString(),
        "HistoryRecord { Index = 3, Time = 2026-01-02T03:04:05Z, Type = ScoreUpdate, Crowns = 12, Data = "
        "{\"Source\":2,\"From\":1,\"To\":4} }");
}

// What a request or answer may carry that must never reach a log, a failure's diagnostics or the
// history; the history scrubs every object it records.
TEST(ServerContextHistoryTest, NoCredentialOrProfilePayloadIsRecorded) {
    // The secrets sit at different depths, and "at" appears at the top and again inside a list, so
    // scrubbing only the outer object would fail here.
    const std::string document = R"({
        "p": {"platformName": "google", "platformData": {"viewer_id": "g-1", "code": "SECRET-CODE"},
              "destinationAt": "SECRET-DEST", "sessionData": {"store": 6},
              "mobileProfile": {"files": {"Global": "SECRET-PROFILE"}, "gems": 3}},
        "at": "SECRET-AT",
        "list": [{"at": "SECRET-NESTED"}]
    })";
    ServerContext context;
    context.History.AddRecord("Envelope", platform::json::Parse(document));
    const std::string recorded = context.History.Records()[0].ToString();
    // Searching the rendered text finds a secret wherever it ended up, whichever key it stands
    // under.
    for (const char* secret :
         {"SECRET-CODE", "SECRET-DEST", "SECRET-PROFILE", "SECRET-AT", "SECRET-NESTED"}) {
        EXPECT_EQ(recorded.find(secret), std::string::npos) << secret << " in " << recorded;
    }
    // A copy of the scrubbed data. Scrubbing is selective: harmless neighbours such as
    // platformName and gems stay, files is replaced by a marker text, and platformData is emptied
    // but remains an object.
    Value kept = context.History.Records()[0].Data;
    EXPECT_EQ(kept["p"]["platformName"], Value("google"));
    EXPECT_EQ(kept["p"]["mobileProfile"]["gems"], Value(3));
    EXPECT_EQ(kept["p"]["mobileProfile"]["files"], Value("[not logged]"));
    EXPECT_EQ(kept["p"]["platformData"], Value::MakeObject());
}

TEST(ServerContextTest, TheDiagnosticDataLeavesTheAccessTokenOut) {
    ServerContext context;
    context.AuthToken = "SECRET-TOKEN";
    context.SetUserId(4);
    const std::string text = context.DescribeForDiagnostics();
    EXPECT_EQ(text.find("SECRET-TOKEN"), std::string::npos);
    // With the token left out, the text must still parse as JSON and carry the other members.
    EXPECT_EQ(platform::json::Parse(text)["UserId"], Value(4));
}

}  // namespace
}  // namespace tobrins::server
