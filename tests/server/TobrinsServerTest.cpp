#include "server/TobrinsServer.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/NoInternetException.h"
#include "server/TimeTransaction.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using testing::GameServerFixture;
using testing::LoopbackGameServer;

class TobrinsServerTest : public GameServerFixture {};

TEST_F(TobrinsServerTest, TimeRequestGoesOutAsTheEnvelopeWithTheProtocolHeaders) {
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"time": 1767000000})");
    });
    context.AuthToken = "secret-token";
    server.SetRequestIdForTests(41000);

    TimeTransaction transaction(server, context);
    const TimeResponse response = Await(transaction.Send());

    EXPECT_EQ(response.Time, 1767000000);
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::Ok);
    const auto received = peer.Received("time/current");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].Body, R"({"p":{},"at":"secret-token"})");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("Accept"), "application/json");
    EXPECT_EQ(received[0].Header("Rid"), "41001");
    EXPECT_EQ(received[0].Header("Sid"), "0");
    EXPECT_EQ(received[0].Header("CV"), ClientVersion);
}

TEST_F(TobrinsServerTest, WithoutConnectionNothingLeavesTheDevice) {
    reachability.reachable = false;
    TimeTransaction transaction(server, context);

    EXPECT_THROW(Await(transaction.Send()), NoInternetException);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::NoInternet);
}

}  // namespace
}  // namespace tobrins::server
