/*
 * Sends the get, start, update and finish transactions to a loopback peer and checks what each
 * leaves behind: the request the peer received, the state and connection state in the shared
 * context, the history records and the captured log. A reply queued with ReplyNext answers one
 * request in place of the handler registered with On, so a test queues a failure just before the
 * send that should meet it. The tests of the start's score and difficulty rules call static
 * methods and need no peer.
 */
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "platform/codec/Digest.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/FindException.h"
#include "server/HttpStatusException.h"
#include "server/InternalServerErrorException.h"
#include "server/KeysAndCrownsFinishTransaction.h"
#include "server/KeysAndCrownsGetTransaction.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/KeysAndCrownsUpdateTransaction.h"
#include "server/MalformedResponseException.h"
#include "server/NoInternetException.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using platform::numeric::BigInteger;
using testing::GameServerFixture;
using testing::LoopbackGameServer;

// The state the peer answers with: the player's last event with its score.
std::string StateAnswer(const std::string& eventId, std::int32_t scores) {
    // Only the event id and the score vary, so a test can tell by them which answer was applied.
    // The rating is fixed, and the get test reads p2 back as 30.
    nlohmann::json answer;
    answer["keysAndCrowns"]["last"] = {{"id", eventId}, {"startedAt", 1700000000}, {"scores", scores}};
    answer["keysAndCrowns"]["rating"] = {{"triesCount", 1}, {"list", {{"p1", 12}, {"p2", 30}}}};
    return answer.dump();
}

// Each test starts as user 77 with Event12 at a score of 5, while the peer answers get, update and
// finish with 40. A score of 40 therefore means an answer was applied, and 5 that the state was
// left alone.
class KeysAndCrownsTransactionsTest : public GameServerFixture {
protected:
    KeysAndCrownsTransactionsTest() {
        // A text that occurs nowhere else, so that a search of the history or the log finds it if
        // it was copied there.
        context.AuthToken = "SECRET-TOKEN";
        context.SetUserId(77);
        // The fixture also has a member named server. A name before :: is looked up only among
        // namespaces, types and templates, so this still means the namespace.
        server::KeysAndCrowns state;
        state.LastEvent.Id = "Event12";
        state.LastEvent.Scores = 5;
        context.KeysAndCrowns.SetValueAndForceNotify(state);
        for (const char* endpoint : {"keysAndCrowns/get", "keysAndCrowns/update", "keysAndCrowns/finish"}) {
            peer.On(endpoint, [](const LoopbackGameServer::Request&) {
                return LoopbackGameServer::Json(StateAnswer("Event12", 40));
            });
        }
    }

    // The parser throws on invalid JSON, so a malformed request body fails the test that reads it.
    static nlohmann::json Body(const LoopbackGameServer::Request& request) {
        return nlohmann::json::parse(request.Body);
    }

    // In the sign of an update the second value multiplies the score and the third the user id.
    const GameServerSecrets secrets_{"", 7, 13};
    // As a member it already captures when the constructor body runs, and it goes on until the
    // test has ended.
    platform::log::ScopedLogCapture capture_;
};

TEST_F(KeysAndCrownsTransactionsTest, AnAnswerReplacesTheStateAndRecordsTheScoreChange) {
    KeysAndCrownsGetTransaction transaction(server, context);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Scores, 40);
    EXPECT_EQ(context.KeysAndCrowns.Value().EventRating.List.at("p2"), 30);
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::Ok);
    // The parameters travel under p, which is empty for a get, and the token under at.
    EXPECT_EQ(Body(peer.Received("keysAndCrowns/get").at(0)),
              nlohmann::json::parse(R"({"p":{},"at":"SECRET-TOKEN"})"));

    std::vector<std::string> types;
    // The token is part of the request body, so every record is searched to show that it does not
    // reach the history.
    for (const HistoryRecord& record : context.History.Records()) {
        types.push_back(record.Type);
        EXPECT_EQ(record.ToString().find("SECRET-TOKEN"), std::string::npos);
    }
    // The order counts too: the score change is recorded after the response that caused it.
    EXPECT_EQ(types,
              (std::vector<std::string>{"KeysAndCrownsGetRequest", "KeysAndCrownsResponse", "ScoreUpdate"}));
    // The old score 5 comes from the fixture and the new one, 40, from the answer. The first value
    // is 1 for this get and 2 for an update refused with the same score.
    EXPECT_EQ(context.History.Records().back().Data, platform::json::ToDom(ScoreUpdate{1, 5, 40}));
}

TEST_F(KeysAndCrownsTransactionsTest, TheUpdateSendsTheCrownsSignedWithTheConfiguredFactors) {
    KeysAndCrownsUpdateTransaction transaction(1000, server, context, secrets_);
    // The cast picks the overload for the interface, whose awaited result is a bool. A get
    // transaction passed as it is gives a result object with Success and Exception instead.
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))));
    const nlohmann::json body = Body(peer.Received("keysAndCrowns/update").at(0));
    EXPECT_EQ(body["p"]["scores"], 1000);
    // 1000 * 7 + 77 * 13 = 8001, and the sign is the MD5 of that number's decimal text.
    EXPECT_EQ(body["p"]["sign"], platform::codec::Digest::Md5Hex(std::to_string(1000 * 7 + 77 * 13)));
    // 2147483647 * 2 is 4294967294, which is -2 in 32 signed bits. The user factor 0 keeps the
    // user id out of the sum.
    EXPECT_EQ(KeysAndCrownsUpdateTransaction::GetSign(INT32_MAX, 1, {"", 2, 0}),
              platform::codec::Digest::Md5Hex("-2"))
        << "the combination wraps at 32 bits";
}

TEST_F(KeysAndCrownsTransactionsTest, TwoIdenticalUpdatesInARowShareTheirRequestId) {
    // Two separate objects with equal content, so an equal Rid header cannot come from sending the
    // same object twice.
    KeysAndCrownsUpdateTransaction first(9, server, context, secrets_);
    KeysAndCrownsUpdateTransaction second(9, server, context, secrets_);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(first))));
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(second))));
    const auto received = peer.Received("keysAndCrowns/update");
    // Has to stop the test on a wrong count, because the next line indexes both entries.
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].Header("Rid"), received[1].Header("Rid"));
}

// The server sends its own score as text in the refusal. "12" is a whole number, so the local 5
// becomes 12 and one change is recorded; "abc" or a missing score leaves 5 and records nothing.
// The transaction fails in all three cases.
TEST_F(KeysAndCrownsTransactionsTest, ASameScoreRefusalTakesOverTheServersScoreAndStillFails) {
    struct Case {
        const char* name;
        // Null leaves the whole params object out of the refusal.
        const char* scores;
        std::int32_t expected;
        std::size_t scoreUpdates;
    };
    const Case cases[] = {
        {"a whole score", "12", 12, 1},
        {"not a number", "abc", 5, 0},
        {"no score", nullptr, 5, 0},
    };
    for (const Case& c : cases) {
        nlohmann::json refusal;
        refusal["error"] = {{"exception", "App/Rating/TheSameScoreException"}, {"text", "same"}};
        if (c.scores != nullptr) {
            refusal["error"]["params"] = {{"scores", c.scores}};
        }
        peer.ReplyNext(LoopbackGameServer::Reply{400, "application/json", refusal.dump()});
        // The first case leaves the score at 12, so it is put back to 5, which the other two
        // expect to find unchanged.
        server::KeysAndCrowns state = context.KeysAndCrowns.Value();
        state.LastEvent.Scores = 5;
        context.KeysAndCrowns.SetValueAndForceNotify(state);
        // The history keeps growing from case to case, so only records from this index on belong
        // to the current one.
        const std::size_t recordsBefore = context.History.Records().size();

        KeysAndCrownsUpdateTransaction transaction(30, server, context, secrets_);
        EXPECT_FALSE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))))
            << c.name;
        EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Scores, c.expected) << c.name;
        EXPECT_EQ(context.ConnectionState.Value(), ServerState::ServerError) << c.name;
        std::size_t scoreUpdates = 0;
        for (std::size_t i = recordsBefore; i < context.History.Records().size(); ++i) {
            if (context.History.Records()[i].Type == "ScoreUpdate") {
                ++scoreUpdates;
                // Only the "12" case may get here, which is why the expected values are fixed:
                // from 5 to 12.
                EXPECT_EQ(context.History.Records()[i].Data, platform::json::ToDom(ScoreUpdate{2, 5, 12}));
            }
        }
        EXPECT_EQ(scoreUpdates, c.scoreUpdates) << c.name;
    }
}

TEST_F(KeysAndCrownsTransactionsTest, TheFinishReportsItsOutcomeToTheCompletionSource) {
    struct Case {
        const char* name;
        bool fail;
        bool accepted;
    };
    for (const Case& c : {Case{"accepted", false, true}, Case{"refused", true, false}}) {
        // The accepted pass uses the fixture's handler; only the refused one queues an error.
        if (c.fail) {
            peer.ReplyNext(LoopbackGameServer::ServerError("App/ValidatorException", "no"));
        }
        // The transaction is given just the address, so the source is declared first and outlives
        // it.
        platform::task::TaskCompletionSource<bool> outcome;
        KeysAndCrownsFinishTransaction transaction(server, context, &outcome);
        EXPECT_EQ(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))), c.accepted)
            << c.name;
        // The source must be completed by the time the send is done, whether it was accepted or
        // refused. The result is read only once that is known.
        ASSERT_TRUE(outcome.Task().IsCompleted()) << c.name;
        EXPECT_EQ(outcome.Task().GetResult(), c.accepted) << c.name;
    }
    // The transaction was given no event id, so this one comes from the last event in the
    // context's state.
    EXPECT_EQ(Body(peer.Received("keysAndCrowns/finish").at(0))["p"],
              nlohmann::json::parse(R"({"eventId":"Event12"})"));
}

// Every way an answer can go wrong is a typed failure that leaves the state as it was.
TEST_F(KeysAndCrownsTransactionsTest, FailedAnswersAreTypedAndChangeNoState) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        // The connection state expected afterwards. An application error gives ServerError and a
        // dropped or cut-off connection NoInternet, while a 503, broken JSON or a wrong content
        // type leaves Ok in place.
        ServerState state;
    };
    // The two answers with Event99 carry a full state with score 1. If one were applied in spite
    // of its content type or the cut, the score would read 1 and not 5.
    const Case cases[] = {
        {"server error", LoopbackGameServer::ServerError("App/ValidatorException", "bad"),
         ServerState::ServerError},
        {"unexpected status", LoopbackGameServer::Status(503, "busy"), ServerState::Ok},
        {"malformed body", LoopbackGameServer::Json(R"({"keysAndCrowns": {"last": )"), ServerState::Ok},
        {"wrong content type", LoopbackGameServer::Status(200, StateAnswer("Event99", 1), "text/plain"),
         ServerState::Ok},
        {"dropped connection",
         LoopbackGameServer::Reply{200, "application/json", "{}", 0,
                                   LoopbackGameServer::ConnectionFault::DropConnection},
         ServerState::NoInternet},
        {"truncated body",
         LoopbackGameServer::Reply{200, "application/json", StateAnswer("Event99", 1), 0,
                                   LoopbackGameServer::ConnectionFault::TruncateBody},
         ServerState::NoInternet},
    };
    for (const Case& c : cases) {
        // An earlier case may have left another state, and the cases that expect Ok would then
        // fail.
        context.ConnectionState.SetValue(ServerState::Ok);
        peer.ReplyNext(c.reply);
        KeysAndCrownsGetTransaction transaction(server, context);
        const auto result = Await(sender.ExecuteTransaction(transaction));
        EXPECT_FALSE(result.Success) << c.name;
        EXPECT_TRUE(result.Exception) << c.name;
        EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Scores, 5) << c.name;
        EXPECT_EQ(context.ConnectionState.Value(), c.state) << c.name;
    }
    // Checked once after the loop, since the capture holds the messages of all the failures.
    for (const platform::log::LogMessage& message : capture_.Messages()) {
        EXPECT_EQ(message.text.find("SECRET-TOKEN"), std::string::npos) << message.text;
    }
}

TEST_F(KeysAndCrownsTransactionsTest, WithoutConnectionNothingIsSent) {
    reachability.reachable = false;
    KeysAndCrownsGetTransaction transaction(server, context);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    EXPECT_FALSE(result.Success);
    // The failure has to come from the reachability check, as the peer is running and would have
    // answered.
    EXPECT_NE(FindException<NoInternetException>(result.Exception), nullptr);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::NoInternet);
}

// Hands out a copy of data on each read, so a test fills in data before it sends the transaction.
class StartTestSource final : public IKeysAndCrownsStartSource {
public:
    KeysAndCrownsStartData Read() const override { return data; }
    KeysAndCrownsStartData data;
};

// Keeps only the group of each reported error, which is what the score test compares.
class StartTestReporter final : public common::ErrorReporter {
public:
    void ReportError(common::ErrorData& error) override { groups.push_back(error.Group); }
    std::vector<std::string> groups;
};

// Keeps the entries in the order given. The order matters, because the start score depends on
// which entries stand just before the current event.
std::vector<userdata::EventRatingHistoryEntry> History(
    std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    std::vector<userdata::EventRatingHistoryEntry> history;
    for (const auto& [key, value] : entries) {
        history.push_back({key, value});
    }
    return history;
}

// The keys are inclusive upper bounds: a value up to 10 earns 100, up to 50 earns 60, up to 100
// earns 30, and 101 earns nothing. They are added out of order, so the lookup must not depend on
// the order of insertion.
config::EventRatingScoresConfig Scores() {
    config::EventRatingScoresConfig scores;
    scores[100] = 30;
    scores[10] = 100;
    scores[50] = 60;
    return scores;
}

TEST(KeysAndCrownsStartScoreTest, CountsTheLastThreeEventsBeforeTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<userdata::EventRatingHistoryEntry> history;
        std::int64_t score;
    };
    // In the first case E3, E4 and E5 give 100 + 60 + 30 = 190; E1 and E2 would add 200 but lie
    // too far back. Without the current event the count runs from the end of the list, so values
    // 10 and 11 give 100 + 60 = 160.
    const Case cases[] = {
        {"five before", History({{"E1", 1}, {"E2", 1}, {"E3", 10}, {"E4", 50}, {"E5", 100}, {"Now", 1}}),
         190},
        {"current first", History({{"Now", 1}, {"E1", 1}}), 0},
        {"current absent", History({{"E1", 10}, {"E2", 11}}), 160},
        {"above every threshold", History({{"E1", 101}}), 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeysAndCrownsStartTransaction::GetScore("Now", c.history, Scores()), c.score) << c.name;
    }
}

TEST(KeysAndCrownsStartScoreTest, OnlyAScoreOver3000IsReported) {
    StartTestReporter reporter;
    common::ErrorReporter::SetCurrent(&reporter);
    platform::log::ScopedLogCapture capture;
    // 3000 itself is still accepted; the report starts at 3001.
    KeysAndCrownsStartTransaction::ValidateRatingHistory(3000, {});
    EXPECT_TRUE(reporter.groups.empty());
    KeysAndCrownsStartTransaction::ValidateRatingHistory(3001, History({{"E1", 4}}));
    // The reporter is a local object, so its address is taken back before the test ends. The
    // checks above are EXPECTs, which do not leave the test early and skip this.
    common::ErrorReporter::SetCurrent(nullptr);
    EXPECT_EQ(reporter.groups, (std::vector<std::string>{"PRUVO2-3726 Events history error"}));
    EXPECT_TRUE(capture.Contains("Scores: 3001 History: [E1: 4]", platform::log::LogLevel::Error));
}

TEST(KeysAndCrownsStartScoreTest, TheDifficultyComesFromTheVariantsLevelConfigName) {
    struct Case {
        std::optional<std::string> name;
        bool hasVariant;
        EventDifficulty difficulty;
        bool logged;
    };
    // Names are matched exactly, case included, so "Hard" is as unknown as a missing variant: both
    // give Default and one log entry at exception level.
    const Case cases[] = {
        {"hard", true, EventDifficulty::Hard, false},
        {"difficultly_9", true, EventDifficulty::Difficultly_9, false},
        {"Hard", true, EventDifficulty::Default, true},
        {std::nullopt, false, EventDifficulty::Default, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the count below starts from zero.
        platform::log::ScopedLogCapture capture;
        std::optional<config::EventVariantConfig> variant;
        if (c.hasVariant) {
            variant.emplace();
            variant->LevelConfigName = c.name;
        }
        EXPECT_EQ(KeysAndCrownsStartTransaction::GetEventDifficultySafe(variant), c.difficulty)
            << c.name.value_or("-");
        EXPECT_EQ(capture.Count(platform::log::LogLevel::Exception), c.logged ? 1U : 0U)
            << c.name.value_or("-");
    }
}

TEST_F(KeysAndCrownsTransactionsTest, TheStartSendsTheEventWithItsScoreHeldAt3000) {
    // The fixture registers no handler for the start endpoint.
    peer.On("keysAndCrowns/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(StateAnswer("Event12", 0));
    });
    StartTestSource source;
    source.data.BalanceId = "2.1";
    source.data.EventId = "Event12";
    source.data.EventTypeName = "Forest";
    // Above the 32-bit maximum, so it is sent as 2147483647 and the full number appears only in a
    // warning.
    source.data.MagicPoints = BigInteger::Parse("5000000000");
    source.data.Variant.emplace();
    source.data.Variant->LevelConfigName = "normal";
    // Both history values are 1 and fall under the bound 10, so they earn 2000 each. The sum of
    // 4000 is sent as 3000.
    source.data.ScoresConfig[10] = 2000;
    source.data.RatingHistory = History({{"E1", 1}, {"E2", 1}});

    KeysAndCrownsStartTransaction transaction(source, server, context);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))));
    const nlohmann::json p = Body(peer.Received("keysAndCrowns/start").at(0))["p"];
    EXPECT_EQ(p, nlohmann::json::parse(R"({"balanceId":"2.1","eventId":"Event12","difficulty":2,
                                          "params":{"magic":2147483647,"scores":3000}})"));
    // A missing rotation is logged as an error but does not stop the start, which has succeeded
    // above.
    EXPECT_TRUE(
        capture_.Contains("Can't get rotation for event type \"Forest\"", platform::log::LogLevel::Error));
    EXPECT_TRUE(capture_.Contains("magic 5000000000", platform::log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::server
