/*
 * Runs the curl client against a server on the loopback interface and checks how each request
 * ends: with an answer, a time-out, a transport failure, a refused body or a cancellation. Send
 * returns a task at once; the tests then run frames until it completes, and GetResult returns the
 * response or throws what ended the request. The server is told beforehand what to reply, per
 * endpoint or for the next requests, including delays and connection faults. RequestsInFlight
 * shows whether ended requests have also left the client.
 */
#include "platform/http/CurlHttpClient.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/http/HttpAnswerTooLargeException.h"
#include "platform/http/HttpRequestException.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/OperationCanceledException.h"
#include "server/peer/LoopbackGameServer.h"

namespace tobrins::platform::http {
namespace {

using server::testing::LoopbackGameServer;

class CurlHttpClientTest : public task::FrameLoopFixture {
protected:
    // Runs frames in real time until the task is done; then its result, or its failure thrown.
    HttpResponse Await(const task::Task<HttpResponse>& pending) {
        // Twenty seconds is far above the delays and time-outs used in these tests, so a request
        // still open by then counts as stuck. The steady clock keeps the limit unaffected by
        // changes of the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pending.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            // The pause gives the network real time between frames and keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Leaving the loop does not mean success: it also ends when time runs out, and an
        // unfinished task has no result to read.
        if (!pending.IsCompleted()) {
            throw std::runtime_error("the request did not end in time");
        }
        return pending.GetResult();
    }

    std::string Uri(const std::string& endpoint) const { return peer.BaseUri() + endpoint; }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackGameServer peer;
    // The time-out in milliseconds for requests that set none of their own.
    CurlHttpClient client{2000};
};

TEST_F(CurlHttpClientTest, APostCarriesItsBodyAndHeadersAndAnyStatusComesBack) {
    peer.On("echo", [](const LoopbackGameServer::Request& request) {
        // Sends the body back under 418, a status that is no success, to show that such an answer
        // is returned as a response and not thrown.
        LoopbackGameServer::Reply reply =
            LoopbackGameServer::Status(418, request.Body, "text/plain; charset=utf-8");
        return reply;
    });
    HttpRequest request = HttpRequest::PostJson(Uri("echo"), R"({"a":1})");
    request.AddHeader("Rid", "7").AddHeader("CV", "1.0");

    const HttpResponse response = Await(client.Send(request));

    EXPECT_EQ(response.StatusCode, 418);
    EXPECT_FALSE(response.IsSuccessStatus());
    EXPECT_EQ(response.ContentType, "text/plain; charset=utf-8");
    EXPECT_EQ(response.Body, R"({"a":1})");
    const auto received = peer.Received("echo");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("Rid"), "7");
    EXPECT_EQ(received[0].Header("CV"), "1.0");
    // By the time the result can be read, the request no longer counts as in flight.
    EXPECT_EQ(client.RequestsInFlight(), 0U);
}

TEST_F(CurlHttpClientTest, AFormAndAGetReachTheServerAsTheyWereBuilt) {
    peer.On("form", [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    Await(client.Send(HttpRequest::PostForm(Uri("form"), {{"json", "[1]"}})));
    ASSERT_EQ(peer.Received("form").size(), 1U);
    // The brackets are escaped to %5B and %5D, while the = between name and value stays as it is.
    EXPECT_EQ(peer.Received("form")[0].Body, "json=%5B1%5D");
    EXPECT_EQ(peer.Received("form")[0].Header("Content-Type"), "application/x-www-form-urlencoded");

    const HttpResponse got =
        Await(client.Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(peer.Port()) + "/")));
    EXPECT_EQ(got.StatusCode, 200);
    EXPECT_EQ(got.MediaType(), "application/json");
    // The form was posted to the same server, so a count of 1 means that only the GET was counted.
    EXPECT_EQ(peer.GetCount(), 1U);
}

TEST_F(CurlHttpClientTest, RequestsRunSideBySide) {
    LoopbackGameServer::Reply slow = LoopbackGameServer::Json(R"({"slow":true})");
    // One second is long enough for the fast answer to overtake this one, yet below the client's
    // 2000 ms, so the slow request is still answered and does not time out.
    slow.DelayMilliseconds = 1000;
    peer.On("slow", [slow](const LoopbackGameServer::Request&) { return slow; });
    peer.On("fast",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(R"({"fast":true})"); });

    task::Task<HttpResponse> first = client.Send(HttpRequest::PostJson(Uri("slow"), "{}"));
    task::Task<HttpResponse> second = client.Send(HttpRequest::PostJson(Uri("fast"), "{}"));
    // Both count as soon as Send returns, before a frame has run.
    EXPECT_EQ(client.RequestsInFlight(), 2U);
    EXPECT_EQ(Await(second).Body, R"({"fast":true})");
    // Awaiting the second request runs frames for both. A client that sent them one after the
    // other would have finished the first by now.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Await(first).Body, R"({"slow":true})");
}

// How a request without an answer ends: each a failure of its own kind.
TEST_F(CurlHttpClientTest, ARequestWithoutAnAnswerFailsByItsKind) {
    enum class Kind { Timeout, Transport };
    LoopbackGameServer::Reply late = LoopbackGameServer::Json("{}");
    // Longer than both time-outs tried below, 300 ms on the request and 1000 ms on the client.
    late.DelayMilliseconds = 1500;
    LoopbackGameServer::Reply dropped = LoopbackGameServer::Json(R"({"a":1})");
    dropped.Fault = LoopbackGameServer::ConnectionFault::DropConnection;
    LoopbackGameServer::Reply truncated = LoopbackGameServer::Json(R"({"a":1234567890})");
    truncated.Fault = LoopbackGameServer::ConnectionFault::TruncateBody;
    std::string closedPort;
    {
        // This server exists only to lend its address; once the block ends, nobody listens on that
        // port.
        LoopbackGameServer gone;
        closedPort = gone.BaseUri() + "x";
    }
    struct Case {
        const char* name;
        // Left empty when the request never reaches peer; queuing a reply then would leave it over
        // for a later request.
        std::optional<LoopbackGameServer::Reply> reply;
        std::string uri;
        // 0 leaves the time-out to the client, which is 1000 ms for quick.
        std::int64_t timeout;
        Kind kind;
    };
    const std::vector<Case> cases{
        {"time-out of the request", late, Uri("x"), 300, Kind::Timeout},
        {"time-out of the client", late, Uri("x"), 0, Kind::Timeout},
        {"dropped connection", dropped, Uri("x"), 0, Kind::Transport},
        {"truncated body", truncated, Uri("x"), 0, Kind::Transport},
        {"nobody listening", std::nullopt, closedPort, 0, Kind::Transport},
    };
    CurlHttpClient quick(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            peer.ReplyNext(*c.reply);
        }
        HttpRequest request = HttpRequest::PostJson(c.uri, "{}");
        request.TimeoutMilliseconds = c.timeout;
        task::Task<HttpResponse> pending = quick.Send(request);
        // The type of the exception tells the kind. An answer is recorded as a failure and the
        // loop goes on, while an exception of another type leaves the loop and ends the test.
        try {
            Await(pending);
            ADD_FAILURE() << "an answer came";
        } catch (const HttpTimeoutException&) {
            EXPECT_EQ(c.kind, Kind::Timeout);
        } catch (const HttpRequestException& error) {
            EXPECT_EQ(c.kind, Kind::Transport) << error.what();
        }
    }
}

// A body over the limit fails its request, announced (Content-Length) or not (chunked), and neither
// that failure nor the others stop the client: the requests beside it and after it are answered.
TEST_F(CurlHttpClientTest, AnAnswerLongerThanTheLimitFailsItsRequestAndTheClientServesTheNextOnes) {
    constexpr std::size_t limit = 64 * 1024;
    // The second argument is the longest body accepted, here 65536 bytes.
    CurlHttpClient capped(2000, limit);
    peer.On("fine", [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    struct Case {
        const char* name;
        std::size_t bodyBytes;
        LoopbackGameServer::ConnectionFault fault;
        bool refused;
    };
    // The limit itself is allowed: 65536 bytes pass and 65537 fail. A chunked answer names no
    // total length in advance, so the excess shows only by counting the bytes as they arrive.
    const std::vector<Case> cases{
        {"announced, far over", 3 * limit, LoopbackGameServer::ConnectionFault::None, true},
        {"chunked, far over", 3 * limit, LoopbackGameServer::ConnectionFault::Chunked, true},
        {"announced, one byte over", limit + 1, LoopbackGameServer::ConnectionFault::None, true},
        {"chunked, one byte over", limit + 1, LoopbackGameServer::ConnectionFault::Chunked, true},
        {"announced, at the limit", limit, LoopbackGameServer::ConnectionFault::None, false},
        {"chunked, at the limit", limit, LoopbackGameServer::ConnectionFault::Chunked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGameServer::Reply huge = LoopbackGameServer::Status(200, std::string(c.bodyBytes, ' '));
        huge.Fault = c.fault;
        // Registering "big" again replaces the reply of the case before; the handler keeps its own
        // copy of huge.
        peer.On("big", [huge](const LoopbackGameServer::Request&) { return huge; });
        // Both requests are sent before either is awaited, so a refusal of the big one happens
        // while its neighbour is under way.
        task::Task<HttpResponse> big = capped.Send(HttpRequest::PostJson(Uri("big"), "{}"));
        task::Task<HttpResponse> beside = capped.Send(HttpRequest::PostJson(Uri("fine"), "{}"));
        if (c.refused) {
            EXPECT_THROW(Await(big), HttpAnswerTooLargeException);
        } else {
            EXPECT_EQ(Await(big).Body.size(), c.bodyBytes);
        }
        EXPECT_EQ(Await(beside).StatusCode, 200);
        EXPECT_EQ(Await(capped.Send(HttpRequest::PostJson(Uri("fine"), "{}"))).StatusCode, 200);
        // Catches a refused request that failed its task but was never taken off the client's
        // count.
        EXPECT_EQ(capped.RequestsInFlight(), 0U);
    }
}

TEST_F(CurlHttpClientTest, ACanceledRequestEndsCanceledAndADestroyedClientEndsItsRequests) {
    LoopbackGameServer::Reply late = LoopbackGameServer::Json("{}");
    late.DelayMilliseconds = 800;
    // One late reply for each of the two requests below; 800 ms leaves time to cut both before an
    // answer comes.
    peer.ReplyNext(late, 2);

    task::CancellationTokenSource cancel;
    task::Task<HttpResponse> canceled = client.Send(HttpRequest::PostJson(Uri("x"), "{}"), cancel.Token());
    RunFrames(2);
    cancel.Cancel();
    // No frame runs between Cancel and this check, so the task has to be completed by the time
    // Cancel returns.
    EXPECT_TRUE(canceled.IsCompleted());
    EXPECT_THROW(canceled.GetResult(), task::OperationCanceledException);
    EXPECT_EQ(client.RequestsInFlight(), 0U);

    // Held by pointer so that the client can be destroyed while its task lives on.
    auto owner = std::make_unique<CurlHttpClient>();
    task::Task<HttpResponse> orphan = owner->Send(HttpRequest::PostJson(Uri("x"), "{}"));
    RunFrames(2);
    owner.reset();
    // Destroying the client has to complete the task as well, or whoever awaits it would wait for
    // ever.
    EXPECT_TRUE(orphan.IsCompleted());
    EXPECT_THROW(orphan.GetResult(), task::OperationCanceledException);
}

}  // namespace
}  // namespace tobrins::platform::http
