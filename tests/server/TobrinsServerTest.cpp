/*
 * Exercises the server client over a loopback game server: what a request looks like on the wire,
 * how each kind of bad answer becomes a typed exception, what the log and diagnostics may hold,
 * and how a disposed or offline client behaves. A test usually arranges the peer's reply first,
 * then sends a transaction and waits with Await() for a result or FailureOf() for an exception.
 * The peer keeps the requests it receives, so tests also check what was sent, or that nothing was.
 * The shared context supplies the token and shows the connection state a request leaves behind.
 */
#include "server/TobrinsServer.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerTestRequests.h"
#include "common/ExceptionExtensions.h"
#include "platform/http/HttpRequestException.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/OperationCanceledException.h"
#include "server/FindException.h"
#include "server/HttpStatusException.h"
#include "server/InternalServerErrorException.h"
#include "server/MalformedResponseException.h"
#include "server/NoInternetException.h"
#include "server/TimeTransaction.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using testing::GameServerFixture;
using testing::LoopbackGameServer;
using testing::SampleRequest;
using testing::SampleResponse;
using testing::SampleTransaction;
using ErrorType = InternalServerErrorException::ErrorType;
using ErrorSpecifiedType = InternalServerErrorException::ErrorSpecifiedType;
using Reply = LoopbackGameServer::Reply;

class TobrinsServerTest : public GameServerFixture {
protected:
    nlohmann::json SentBody(std::size_t index = 0) const {
        const auto received = peer.Received();
        EXPECT_GT(received.size(), index);
        return received.size() > index ? nlohmann::json::parse(received[index].Body) : nlohmann::json();
    }
};

TEST_F(TobrinsServerTest, TimeRequestGoesOutAsTheEnvelopeWithTheProtocolHeaders) {
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"time": 1767000000})");
    });
    context.AuthToken = "secret-token";
    // The counter is raised before use, so a start value of 41000 gives the first request the id
    // 41001.
    server.SetRequestIdForTests(41000);

    TimeTransaction transaction(server, context);
    const TimeResponse response = Await(transaction.Send());

    EXPECT_EQ(response.Time, 1767000000);
    EXPECT_EQ(context.ConnectionState, ServerState::Ok);
    const auto received = peer.Received("time/current");
    ASSERT_EQ(received.size(), 1U);
    // Compared as exact text, so member order counts: the parameters under p first, even when
    // empty, then the token.
    EXPECT_EQ(received[0].Body, R"({"p":{},"at":"secret-token"})");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("Accept"), "application/json");
    EXPECT_EQ(received[0].Header("Rid"), "41001");
    EXPECT_EQ(received[0].Header("Sid"), "0");
    EXPECT_EQ(received[0].Header("CV"), ClientVersion);
}

TEST_F(TobrinsServerTest, WithoutConnectionNothingLeavesTheDevice) {
    // The peer stays up, so its empty list shows that the flag alone stopped the request.
    reachability.reachable = false;
    TimeTransaction transaction(server, context);

    EXPECT_THROW(Await(transaction.Send()), NoInternetException);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_EQ(context.ConnectionState, ServerState::NoInternet);
}

// "at" only with a token and only for requests that carry one; null members nowhere, at any depth.
TEST_F(TobrinsServerTest, TheEnvelopeLeavesOutNullsAndTheTokenWhereItDoesNotBelong) {
    struct Case {
        const char* name;
        std::optional<std::string> token;
        bool addAtToken;
        bool withMembers;
        const char* expected;
    };
    // A count of 0 stays in the body because zero is a value, not a null; only members without a
    // value are dropped. The third case has a token in the context and still leaves it out, as the
    // request clears AddAtToken.
    const std::vector<Case> cases{
        {"empty request, no token", std::nullopt, true, false, R"({"p":{"count":0}})"},
        {"token", "tok", true, false, R"({"p":{"count":0},"at":"tok"})"},
        {"login request keeps its token out", "tok", false, false, R"({"p":{"count":0}})"},
        {"members and nested nulls", std::nullopt, true, true,
         R"({"p":{"name":"n","count":3,"nested":{"value":7}}})"},
    };
    peer.On("sample/echo", [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleRequest request;
        request.AddAtToken = c.addAtToken;
        if (c.withMembers) {
            request.Name = "n";
            request.Count = 3;
            // The first member is empty and the second is 7, so the nested object must come out
            // with value alone.
            request.Nested = testing::SampleNested{std::nullopt, 7};
        }
        context.AuthToken = c.token;
        SampleTransaction transaction(server, context, request);
        Await(transaction.Send());
        const auto received = peer.Received();
        ASSERT_FALSE(received.empty());
        // The peer keeps the requests of earlier cases too, so the last one belongs to this case.
        EXPECT_EQ(received.back().Body, c.expected);
    }
}

TEST_F(TobrinsServerTest, ARatingRequestRepeatingTheLastBodyKeepsItsRequestId) {
    server.SetRequestIdForTests(5000);
    const std::string update = R"({"p":{"scores":3}})";
    // Starting from 5000, the first call takes 5001. Repeating endpoint and body gives 5001 again,
    // and a score of 4 instead of 3 makes a new request with 5002.
    EXPECT_EQ(server.GetRequestId("keysAndCrowns/update", update), "5001");
    EXPECT_EQ(server.GetRequestId("keysAndCrowns/update", update), "5001");
    EXPECT_EQ(server.GetRequestId("keysAndCrowns/update", R"({"p":{"scores":4}})"), "5002");
    // The same body to another endpoint always counts on.
    EXPECT_EQ(server.GetRequestId("time/current", "{}"), "5003");
    EXPECT_EQ(server.GetRequestId("time/current", "{}"), "5004");
    // Only the request just before counts: an unrelated one in between breaks the repetition.
    EXPECT_EQ(server.GetRequestId("keysAndCrowns/update", update), "5005");
    EXPECT_EQ(server.GetRequestId("game/start", "{}"), "5006");
    EXPECT_EQ(server.GetRequestId("keysAndCrowns/update", update), "5007");
}

// Every answer that is not a success is a failure of its own type, with the connection state it
// leaves behind.
TEST_F(TobrinsServerTest, EveryFailedAnswerIsATypedFailure) {
    // The kind selects both the exception type and the expected state. Refused leaves ServerError,
    // Transport and Timeout leave NoInternet, while Status and Malformed must not touch the state
    // at all.
    enum class Kind { Refused, Status, Malformed, Transport, Timeout };
    struct Case {
        const char* name;
        Reply reply;
        Kind kind;
        std::string message;
        ErrorType type = ErrorType::Undefined;
        ErrorSpecifiedType specified = ErrorSpecifiedType::Undefined;
    };
    // The body is valid JSON; only the content type is changed, and that alone makes the client
    // treat the answer as having no object.
    Reply plainJson = LoopbackGameServer::Json(R"({"time": 5})");
    plainJson.ContentType = "text/plain";
    // Arrives complete but ends inside the object, so parsing fails. It differs from cutShort,
    // where the body itself breaks off in transit and the result is a transport failure.
    Reply truncatedJson = LoopbackGameServer::Json(R"({"time": 12)");
    Reply arrayJson = LoopbackGameServer::Json("[1, 2]");
    Reply nullJson = LoopbackGameServer::Json("null");
    Reply dropped = LoopbackGameServer::Json(R"({"time": 5})");
    dropped.Fault = LoopbackGameServer::ConnectionFault::DropConnection;
    Reply cutShort = LoopbackGameServer::Json(R"({"time": 1767000000, "debug": {}})");
    cutShort.Fault = LoopbackGameServer::ConnectionFault::TruncateBody;
    Reply late = LoopbackGameServer::Json(R"({"time": 5})");
    // The extra 1500 ms make sure the client's own time limit runs out before the reply comes.
    late.DelayMilliseconds = RequestTimeoutMilliseconds + 1500;
    Reply refusedAsText = LoopbackGameServer::Status(400, "bad request");

    // A server error may name its exception as a path, and the client keeps the part after the
    // last slash: App/Server/TokenExpiredException and the bare name both give
    // (TokenExpiredException). For GDPRException the text decides the specified type. A name the
    // client does not know keeps type Undefined but is still a refusal, as is a 400 whose body is
    // not JSON; that one yields an empty name and text, hence the message "() ".
    const std::vector<Case> cases{
        {"path of a token expiry",
         LoopbackGameServer::ServerError("App/Server/TokenExpiredException", "expired"), Kind::Refused,
         "(TokenExpiredException) expired", ErrorType::TokenExpired},
        {"bare token expiry", LoopbackGameServer::ServerError("TokenExpiredException", "expired"),
         Kind::Refused, "(TokenExpiredException) expired", ErrorType::TokenExpired},
        {"same score", LoopbackGameServer::ServerError("TheSameScoreException", "same"), Kind::Refused,
         "(TheSameScoreException) same", ErrorType::TheSameScoreException},
        {"multi-session whose text is its name",
         LoopbackGameServer::ServerError("MultiSessionException", "MultiSessionException"), Kind::Refused,
         "(MultiSessionException) MultiSessionException", ErrorType::MultiSessionException},
        {"removal not asked",
         LoopbackGameServer::ServerError("Gdpr/GDPRException", "User not asked for remove!"), Kind::Refused,
         "(GDPRException) User not asked for remove!", ErrorType::GDPRException,
         ErrorSpecifiedType::GDPRExceptionRemoveNotRequested},
        {"removal already asked",
         LoopbackGameServer::ServerError("Gdpr/GDPRException", "User already asked for remove!"),
         Kind::Refused, "(GDPRException) User already asked for remove!", ErrorType::GDPRException,
         ErrorSpecifiedType::GDPRExceptionRemoveAlreadyRequested},
        {"validator", LoopbackGameServer::ServerError("ValidatorException", "bad"), Kind::Refused,
         "(ValidatorException) bad", ErrorType::ValidatorException},
        {"unknown exception", LoopbackGameServer::ServerError("SomethingElse", "odd"), Kind::Refused,
         "(SomethingElse) odd"},
        {"refusal that is not JSON", refusedAsText, Kind::Refused, "() "},
        {"server error", LoopbackGameServer::Status(500, "boom"), Kind::Status,
         "Unexpected http status 500 InternalServerError received"},
        {"unavailable", LoopbackGameServer::Status(503), Kind::Status,
         "Unexpected http status 503 ServiceUnavailable received"},
        {"not found", LoopbackGameServer::Status(404), Kind::Status,
         "Unexpected http status 404 NotFound received"},
        {"JSON under another content type", plainJson, Kind::Malformed, "Server response object is null"},
        {"JSON null", nullJson, Kind::Malformed, "Server response object is null"},
        {"truncated JSON", truncatedJson, Kind::Malformed, "not readable JSON"},
        {"JSON that is not an object", arrayJson, Kind::Malformed, "not a JSON object"},
        {"dropped connection", dropped, Kind::Transport, ""},
        {"body cut short", cutShort, Kind::Transport, ""},
        {"no answer in time", late, Kind::Timeout, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a state left by the previous one cannot pass for the result,
        // and Undefined afterwards means that no new state was set.
        context.ConnectionState = ServerState::Undefined;
        peer.ReplyNext(c.reply);
        TimeTransaction transaction(server, context);
        // The exception is taken as a pointer rather than thrown, so FindException can look for
        // several types in it.
        const std::exception_ptr failure = FailureOf(transaction.Send());
        ASSERT_NE(failure, nullptr);
        switch (c.kind) {
            case Kind::Refused: {
                const auto* refusal = FindException<InternalServerErrorException>(failure);
                ASSERT_NE(refusal, nullptr) << common::ExceptionExtensions::TypeName(failure);
                EXPECT_EQ(std::string(refusal->what()), c.message);
                EXPECT_EQ(refusal->Type(), c.type);
                EXPECT_EQ(refusal->SpecifiedType(), c.specified);
                EXPECT_EQ(context.ConnectionState, ServerState::ServerError);
                break;
            }
            case Kind::Status: {
                const auto* status = FindException<HttpStatusException>(failure);
                ASSERT_NE(status, nullptr) << common::ExceptionExtensions::TypeName(failure);
                EXPECT_EQ(std::string(status->what()), c.message);
                EXPECT_EQ(context.ConnectionState, ServerState::Undefined);
                break;
            }
            case Kind::Malformed: {
                const auto* malformed = FindException<MalformedResponseException>(failure);
                ASSERT_NE(malformed, nullptr) << common::ExceptionExtensions::TypeName(failure);
                // Only part of the text is compared, because the full message may hold more than
                // the case lists.
                EXPECT_NE(std::string(malformed->what()).find(c.message), std::string::npos)
                    << malformed->what();
                EXPECT_EQ(context.ConnectionState, ServerState::Undefined);
                break;
            }
            case Kind::Transport:
                EXPECT_NE(FindException<platform::http::HttpRequestException>(failure), nullptr)
                    << common::ExceptionExtensions::TypeName(failure);
                // A timeout would leave the same NoInternet state, so the exception type is what
                // tells the two apart.
                EXPECT_EQ(FindException<platform::http::HttpTimeoutException>(failure), nullptr);
                EXPECT_EQ(context.ConnectionState, ServerState::NoInternet);
                break;
            case Kind::Timeout:
                EXPECT_NE(FindException<platform::http::HttpTimeoutException>(failure), nullptr)
                    << common::ExceptionExtensions::TypeName(failure);
                EXPECT_EQ(context.ConnectionState, ServerState::NoInternet);
                break;
        }
    }
    // The client is still usable after all of them.
    peer.ReplyNext(LoopbackGameServer::Json(R"({"time": 9})"));
    TimeTransaction transaction(server, context);
    EXPECT_EQ(Await(transaction.Send()).Time, 9);
}

// What the reports get: where the request went and what came back, never a credential.
TEST_F(TobrinsServerTest, AFailureCarriesItsDiagnosticEntriesWithoutCredentials) {
    // Started before the request is built, so that the messages of the whole exchange are caught.
    const platform::log::ScopedLogCapture capture;
    context.AuthToken = "secret-token";
    SampleRequest request;
    // Credentials can sit in three places of a request: the context's token, a map of platform
    // data and a member of its own. Each holds a different text, so a leak points to its source.
    request.PlatformData = std::map<std::string, std::string>{{"access_token", "fb-credential"}};
    request.DestinationAt = "other-account-token";
    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "bad"));

    SampleTransaction transaction(server, context, request);
    const std::exception_ptr failure = FailureOf(transaction.Send());

    const std::string info = common::ExceptionExtensions::GetExceptionInfo(failure);
    for (const char* entry :
         {"ServerUri", "Endpoint", "Request", "Sid", "Status", "ContentType", "Rid", "Response", "Context"}) {
        // The quotes make the search match a whole entry name, so Rid or Sid is not found by
        // chance inside other text.
        EXPECT_NE(info.find(std::string("\"") + entry + "\""), std::string::npos) << entry << " in " << info;
    }
    EXPECT_NE(info.find("sample/echo"), std::string::npos) << info;
    // What went out carried them all; nothing kept or logged does.
    const std::string sent = peer.Received().at(0).Body;
    for (const char* secret : {"secret-token", "fb-credential", "other-account-token"}) {
        // First shown to be in the sent body; otherwise its absence from the diagnostics and the
        // log would prove nothing.
        EXPECT_NE(sent.find(secret), std::string::npos) << secret;
        EXPECT_EQ(info.find(secret), std::string::npos) << secret << " in " << info;
        for (const auto& message : capture.Messages()) {
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
            EXPECT_EQ(message.details.find(secret), std::string::npos) << message.details;
        }
    }
}

TEST_F(TobrinsServerTest, TheExchangeLogLineLeavesOutTokensOfRequestAndAnswer) {
    const platform::log::ScopedLogCapture capture;
    context.AuthToken = "secret-token";
    // The answer mixes a harmless member with a token and a game payload, to show that the last
    // two are removed from the log while the first stays.
    peer.On("sample/echo", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"echo": "hi", "at": "fresh-token", "game": {"files": "payload"}})");
    });
    SampleTransaction transaction(server, context);
    EXPECT_EQ(Await(transaction.Send()).Echo, "hi");

    // Without this flag the test would also pass if no exchange line were written, as there would
    // be nothing to search.
    bool logged = false;
    for (const auto& message : capture.Messages()) {
        if (message.text.starts_with("Endpoint: sample/echo")) {
            logged = true;
            // The harmless part must survive, so dropping the whole answer from the log does not
            // satisfy the test.
            EXPECT_NE(message.text.find("\"echo\": \"hi\""), std::string::npos) << message.text;
            EXPECT_NE(message.text.find("Rid: "), std::string::npos) << message.text;
        }
        // Checked on every message, not only on the exchange line.
        for (const char* secret : {"secret-token", "fresh-token", "payload"}) {
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
        }
    }
    EXPECT_TRUE(logged);
}

// The ids that sign a device or a player in are credentials too: in the request's device and in the
// answer's user.
TEST_F(TobrinsServerTest, TheExchangeLogLineLeavesOutTheDeviceAndPlayerIds) {
    const platform::log::ScopedLogCapture capture;
    peer.On("sample/echo", [](const LoopbackGameServer::Request&) {
        // One id lies inside the user object and one at the top level, so the removal has to work
        // at both depths.
        return LoopbackGameServer::Json(
            R"({"echo": "hi", "user": {"id": 7, "platform_user_id": "PLAYER-SECRET"}, "device_id": "DEVICE-SECRET"})");
    });
    SampleTransaction transaction(server, context);
    EXPECT_EQ(Await(transaction.Send()).Echo, "hi");

    bool logged = false;
    for (const auto& message : capture.Messages()) {
        logged = logged || message.text.starts_with("Endpoint: sample/echo");
        for (const char* secret : {"PLAYER-SECRET", "DEVICE-SECRET"}) {
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
        }
    }
    EXPECT_TRUE(logged);
}

// A huge body, of a success or a failure, JSON or not, leaves at most a bounded prefix in the log
// and in the failure's diagnostic entries.
TEST_F(TobrinsServerTest, AHugeBodyLeavesOnlyABoundedPrefixInTheLog) {
    // Even this shorter text is over three times the 64,000 characters allowed below, so logging
    // one body in full fails the test.
    const std::string bigText(200'000, 'x');
    const std::string hugeText(20'000'000, 'y');
    struct Case {
        const char* name;
        Reply reply;
    };
    const std::vector<Case> cases{
        {"refusal with a long JSON text", LoopbackGameServer::ServerError("ValidatorException", bigText)},
        {"error page of 20 MB", LoopbackGameServer::Status(500, hugeText)},
        {"JSON error of 20 MB",
         LoopbackGameServer::Status(503, "{\"text\": \"" + hugeText + "\"}", "application/json")},
        {"success with a long member", LoopbackGameServer::Json("{\"echo\": \"" + bigText + "\"}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the sizes of one case do not add to the next.
        const platform::log::ScopedLogCapture capture;
        peer.ReplyNext(c.reply);
        SampleTransaction transaction(server, context);
        // Sent through the sender, so its own log lines about the failure count towards the limit
        // as well.
        const std::exception_ptr failure = Await(sender.ExecuteTransaction(transaction)).Exception;
        std::size_t logged = 0;
        for (const auto& message : capture.Messages()) {
            // All messages are added up, because many short lines could exceed the limit as well
            // as one long line.
            logged += message.text.size() + message.details.size();
        }
        EXPECT_LT(logged, 64'000U);
        // The last case is a success and has no exception to describe.
        if (failure) {
            EXPECT_LT(common::ExceptionExtensions::GetExceptionInfo(failure).size(), 32'000U);
        }
    }
}

TEST_F(TobrinsServerTest, ADisposedClientCancelsWhatIsInFlightAndEverythingAfter) {
    Reply late = LoopbackGameServer::Json(R"({"time": 5})");
    // Long enough for Dispose() to come while the request is still waiting for its answer.
    late.DelayMilliseconds = 800;
    peer.ReplyNext(late);
    TimeTransaction inFlight(server, context);
    // Kept as a task without awaiting it, since the client is disposed in the middle of the
    // request.
    auto pending = inFlight.Send();
    // Disposed only once the request is at the server, waiting for its answer.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames have to run by hand while the request is on its way; after ten seconds the loop gives
    // up and the assertion below reports it.
    while (peer.Received().empty() && std::chrono::steady_clock::now() < giveUp) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(peer.Received().size(), 1U);
    server.Dispose();

    const std::exception_ptr canceled = FailureOf(std::move(pending));
    const auto* cancellation = FindException<platform::task::OperationCanceledException>(canceled);
    ASSERT_NE(cancellation, nullptr);
    EXPECT_STREQ(cancellation->what(), TobrinsServer::CanceledMessage);

    TimeTransaction later(server, context);
    const std::exception_ptr refused = FailureOf(later.Send());
    ASSERT_NE(FindException<platform::task::OperationCanceledException>(refused), nullptr);
    // Still the first request alone: the later one was refused before it reached the peer.
    EXPECT_EQ(peer.Received().size(), 1U);
}

TEST_F(TobrinsServerTest, AnOfflineClientRefusesWithoutTouchingTheNetwork) {
    // Built without any settings, so it counts as not configured and answers like a device without
    // connection, although the fixture's peer is available.
    TobrinsServer offline;
    EXPECT_FALSE(offline.IsConfigured());
    TimeTransaction transaction(offline, context);
    EXPECT_NE(FindException<NoInternetException>(FailureOf(transaction.Send())), nullptr);
    EXPECT_TRUE(peer.Received().empty());
}

}  // namespace
}  // namespace tobrins::server
