#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/codec/Digest.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/FindException.h"
#include "server/HttpStatusException.h"
#include "server/InternalServerErrorException.h"
#include "server/KeysAndCrownsFinishTransaction.h"
#include "server/KeysAndCrownsGetTransaction.h"
#include "server/KeysAndCrownsUpdateTransaction.h"
#include "server/MalformedResponseException.h"
#include "server/NoInternetException.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using testing::GameServerFixture;
using testing::LoopbackGameServer;

// The state the peer answers with: the player's last event with its score.
std::string StateAnswer(const std::string& eventId, std::int32_t scores) {
    nlohmann::json answer;
    answer["keysAndCrowns"]["last"] = {{"id", eventId}, {"startedAt", 1700000000}, {"scores", scores}};
    answer["keysAndCrowns"]["rating"] = {{"triesCount", 1}, {"list", {{"p1", 12}, {"p2", 30}}}};
    return answer.dump();
}

class KeysAndCrownsTransactionsTest : public GameServerFixture {
protected:
    KeysAndCrownsTransactionsTest() {
        context.AuthToken = "SECRET-TOKEN";
        context.SetUserId(77);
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

    static nlohmann::json Body(const LoopbackGameServer::Request& request) {
        return nlohmann::json::parse(request.Body);
    }

    const GameServerSecrets secrets_{"", 7, 13};
    platform::log::ScopedLogCapture capture_;
};

TEST_F(KeysAndCrownsTransactionsTest, AnAnswerReplacesTheStateAndRecordsTheScoreChange) {
    KeysAndCrownsGetTransaction transaction(server, context);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Scores, 40);
    EXPECT_EQ(context.KeysAndCrowns.Value().EventRating.List.at("p2"), 30);
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::Ok);
    EXPECT_EQ(Body(peer.Received("keysAndCrowns/get").at(0)),
              nlohmann::json::parse(R"({"p":{},"at":"SECRET-TOKEN"})"));

    std::vector<std::string> types;
    for (const HistoryRecord& record : context.History.Records()) {
        types.push_back(record.Type);
        EXPECT_EQ(record.ToString().find("SECRET-TOKEN"), std::string::npos);
    }
    EXPECT_EQ(types,
              (std::vector<std::string>{"KeysAndCrownsGetRequest", "KeysAndCrownsResponse", "ScoreUpdate"}));
    EXPECT_EQ(context.History.Records().back().Data, platform::json::ToDom(ScoreUpdate{1, 5, 40}));
}

TEST_F(KeysAndCrownsTransactionsTest, TheUpdateSendsTheCrownsSignedWithTheConfiguredFactors) {
    KeysAndCrownsUpdateTransaction transaction(1000, server, context, secrets_);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))));
    const nlohmann::json body = Body(peer.Received("keysAndCrowns/update").at(0));
    EXPECT_EQ(body["p"]["scores"], 1000);
    EXPECT_EQ(body["p"]["sign"], platform::codec::Digest::Md5Hex(std::to_string(1000 * 7 + 77 * 13)));
    EXPECT_EQ(KeysAndCrownsUpdateTransaction::GetSign(INT32_MAX, 1, {"", 2, 0}),
              platform::codec::Digest::Md5Hex("-2"))
        << "the combination wraps at 32 bits";
}

TEST_F(KeysAndCrownsTransactionsTest, TwoIdenticalUpdatesInARowShareTheirRequestId) {
    KeysAndCrownsUpdateTransaction first(9, server, context, secrets_);
    KeysAndCrownsUpdateTransaction second(9, server, context, secrets_);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(first))));
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(second))));
    const auto received = peer.Received("keysAndCrowns/update");
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].Header("Rid"), received[1].Header("Rid"));
}

TEST_F(KeysAndCrownsTransactionsTest, ASameScoreRefusalTakesOverTheServersScoreAndStillFails) {
    struct Case {
        const char* name;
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
        server::KeysAndCrowns state = context.KeysAndCrowns.Value();
        state.LastEvent.Scores = 5;
        context.KeysAndCrowns.SetValueAndForceNotify(state);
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
        if (c.fail) {
            peer.ReplyNext(LoopbackGameServer::ServerError("App/ValidatorException", "no"));
        }
        platform::task::TaskCompletionSource<bool> outcome;
        KeysAndCrownsFinishTransaction transaction(server, context, &outcome);
        EXPECT_EQ(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))), c.accepted)
            << c.name;
        ASSERT_TRUE(outcome.Task().IsCompleted()) << c.name;
        EXPECT_EQ(outcome.Task().GetResult(), c.accepted) << c.name;
    }
    EXPECT_EQ(Body(peer.Received("keysAndCrowns/finish").at(0))["p"],
              nlohmann::json::parse(R"({"eventId":"Event12"})"));
}

// Every way an answer can go wrong is a typed failure that leaves the state as it was.
TEST_F(KeysAndCrownsTransactionsTest, FailedAnswersAreTypedAndChangeNoState) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        ServerState state;
    };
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
        context.ConnectionState.SetValue(ServerState::Ok);
        peer.ReplyNext(c.reply);
        KeysAndCrownsGetTransaction transaction(server, context);
        const auto result = Await(sender.ExecuteTransaction(transaction));
        EXPECT_FALSE(result.Success) << c.name;
        EXPECT_TRUE(result.Exception) << c.name;
        EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Scores, 5) << c.name;
        EXPECT_EQ(context.ConnectionState.Value(), c.state) << c.name;
    }
    for (const platform::log::LogMessage& message : capture_.Messages()) {
        EXPECT_EQ(message.text.find("SECRET-TOKEN"), std::string::npos) << message.text;
    }
}

TEST_F(KeysAndCrownsTransactionsTest, WithoutConnectionNothingIsSent) {
    reachability.reachable = false;
    KeysAndCrownsGetTransaction transaction(server, context);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    EXPECT_FALSE(result.Success);
    EXPECT_NE(FindException<NoInternetException>(result.Exception), nullptr);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::NoInternet);
}

}  // namespace
}  // namespace tobrins::server
