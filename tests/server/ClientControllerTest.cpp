/*
 * Runs the fixture's client against a loopback server and checks what it makes of good, bad, late
 * and absent answers. The constructor tells the client where to ask for the time and which
 * reachability object to consult. An ordinary request hands back an error answer with its status
 * and body, while the direct time request turns each outcome into a response whose fields the
 * table spells out.
 */
#include "server/ClientController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using testing::GameServerFixture;
using testing::LoopbackGameServer;

class ClientControllerTest : public GameServerFixture {
protected:
    ClientControllerTest() {
        // The address is built from the port the peer got at run time. Reachability goes in by
        // pointer, so a row can switch the flag later without registering again.
        client.SetTimeResponder("http://127.0.0.1:" + std::to_string(peer.Port()) + "/time", &reachability);
    }
};

TEST_F(ClientControllerTest, AnAnswerOfAnyStatusIsReturnedAndAFailedOneWarnedAbout) {
    const ScopedLogCapture capture;
    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "bad"));
    const auto answer =
        Await(client.SendRequest(platform::http::HttpRequest::PostJson(peer.BaseUri() + "x", "{}")));
    EXPECT_EQ(answer.StatusCode, 400);
    EXPECT_EQ(answer.MediaType(), "application/json");
    EXPECT_NE(answer.Body.find("ValidatorException"), std::string::npos);
    EXPECT_TRUE(capture.Contains("Error when sending request. StatusCode:400", LogLevel::Warning));
}

// The direct time request never fails: what came, and how long it took, is in the response.
TEST_F(ClientControllerTest, TheDirectTimeRequestAlwaysGivesAResponse) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        bool reachable;
        std::int64_t timestamp;
        bool received;
        // -1: measured (below the time-out).
        std::int64_t responseTime;
        // The line an error answer leaves, if any.
        const char* logged = nullptr;
    };
    LoopbackGameServer::Reply late = LoopbackGameServer::Json(R"({"timestamp": 5})");
    // Three times the 400 ms the test allows, so this answer comes too late.
    late.DelayMilliseconds = 1200;
    // A response time of 400 is the time-out passed in, given for a 504 and for no answer. 3000
    // lies above that time-out, so it cannot have been measured. In the log, a code in the body
    // wins over the status (403 with code 17 logs 17), and a body that is not JSON logs code 0 and
    // an empty error.
    const std::vector<Case> cases{
        {"a time", LoopbackGameServer::Json(R"({"timestamp": 1767000000})"), true, 1767000000, true, -1},
        {"no time in the answer", LoopbackGameServer::Json("{}"), true, 0, false, 3000},
        {"gateway time-out",
         LoopbackGameServer::Status(504, R"({"code": 504, "error": "late"})", "application/json"), true, 0,
         false, 400, "Request error. Server status code 504 error late"},
        {"refused with an error body",
         LoopbackGameServer::Status(403, R"({"code": 17, "error": "banned", "text": "t"})",
                                    "application/json"),
         true, 0, false, -1, "Request error. Server status code 17 error banned"},
        {"server error", LoopbackGameServer::Status(500, "<html>"), true, 0, false, -1,
         "Request error. Server status code 0 error "},
        {"no answer in time", late, true, 0, false, 400},
        {"network off", LoopbackGameServer::Json(R"({"timestamp": 9})"), false, 0, false, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler keeps its own copy of the reply and serves until the next row replaces it.
        peer.OnGet([reply = c.reply](const LoopbackGameServer::Request&) { return reply; });
        reachability.reachable = c.reachable;
        // The peer's count runs on across the rows, so it is compared with its value before the
        // call. With the network off it must not grow: no request goes out at all.
        const std::size_t asked = peer.GetCount();
        // A fresh capture for each row, so that a line logged by an earlier one cannot satisfy the
        // check.
        const ScopedLogCapture capture;
        const ServerTimeResponse response = Await(client.GetServerTime(400));
        if (c.logged != nullptr) {
            EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
        }
        EXPECT_EQ(response.Timestamp, c.timestamp);
        EXPECT_EQ(response.GetServerTimeInfo.IsServerTimeReceived, c.received);
        if (c.responseTime >= 0) {
            EXPECT_EQ(response.GetServerTimeInfo.ResponseTimeMilliseconds, c.responseTime);
        } else {
            EXPECT_LT(response.GetServerTimeInfo.ResponseTimeMilliseconds, 400);
        }
        EXPECT_EQ(peer.GetCount() > asked, c.reachable);
    }
}

}  // namespace
}  // namespace tobrins::server
