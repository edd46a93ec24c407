#include "startup/roots/ProjectContext.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "config/AppConfigProvider.h"
#include "platform/codec/Digest.h"
#include "platform/log/LogLevel.h"
#include "server/AuthorizationService.h"
#include "server/ProgressAndAuthManager.h"
#include "server/ServerContext.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/peer/LoopbackGameServer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/AuthorizationData.h"
#include "userdata/BalanceVersionData.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using server::testing::LoopbackGameServer;

// The start-up of the whole game with a game server on this machine.
class ProjectContextGameServerTest : public test_support::RootsFixture {
protected:
    // Frames in real time: the peer answers in real time, not in frames.
    bool RunUntilInRealTime(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    std::size_t LinesContaining(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& message : log_.Messages()) {
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Far from the device's clock, so that the start-up's base shows which one it took.
    static constexpr std::int64_t ServerNow = 2'000'000'000;
};

TEST_F(ProjectContextGameServerTest, WithAGameServerTheClockStartsFromTheServersTime) {
    LoopbackGameServer peer;
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNow) + "}");
    });
    // The start-up signs the device in; a signed-in start saves its profile and asks for its promotions.
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
    });
    peer.On("profile/save",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(R"({"version": 1})"); });
    peer.On("dynamicPromo/get",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    gameServerUri_ = peer.BaseUri();

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    EXPECT_TRUE(root_->ServerTime().HasServerTime());
    EXPECT_LE(common::ServerTime::GameStartupUtc(), ServerNow);
    EXPECT_GT(common::ServerTime::GameStartupUtc(), ServerNow - 600);
    const auto asked = peer.Received("time/current");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].Header("CV"), root_->CodeVersionConfig().Version);
    // The connection check asked the same server.
    EXPECT_GT(peer.GetCount(), 0U);
    EXPECT_EQ(LinesContaining("The game server is " + peer.BaseUri()), 1U);
    EXPECT_EQ(LinesContaining("runs offline"), 0U);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
    EXPECT_EQ(log_.Count(LogLevel::Exception), 0U);
}

TEST_F(ProjectContextGameServerTest, AServerThatDoesNotAnswerLeavesTheGameOnTheDevicesClock) {
    std::string address;
    {
        LoopbackGameServer gone;
        address = gone.BaseUri();
    }
    gameServerUri_ = address;

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    EXPECT_FALSE(root_->ServerTime().HasServerTime());
    EXPECT_LT(common::ServerTime::GameStartupUtc(), ServerNow - 100'000'000);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

TEST_F(ProjectContextGameServerTest, TheDefaultPackRunsOfflineAndSaysSoOnce) {
    EXPECT_TRUE(MakeTemplate().GameServerUri.empty());
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));

    EXPECT_FALSE(root_->ServerTime().HasServerTime());
    EXPECT_EQ(LinesContaining("No game server is configured: the game runs offline"), 1U);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

TEST_F(ProjectContextGameServerTest, TheSignInServiceStartsWithTheGameAndSignsTheDeviceInAtItsServer) {
    LoopbackGameServer peer;
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNow) + "}");
    });
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
    });
    gameServerUri_ = peer.BaseUri();
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    server::AuthorizationService& service = root_->AuthorizationService();
    EXPECT_EQ(&root_->IAuthorizationStateProvider(), &service);
    // The start-up's sign-in was applied: the device plays signed in, and save points reach the
    // server.
    EXPECT_TRUE(service.AuthorizationState());
    EXPECT_TRUE(root_->ProgressAndAuthManager().AuthorizationState());
    EXPECT_EQ(root_->ServerContext().UserId(), 42);
    EXPECT_EQ(root_->GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(), 42);
    ASSERT_EQ(peer.Received("game/start").size(), 1U);
    for (userdata::AuthorizationType type :
         {userdata::AuthorizationType::Facebook, userdata::AuthorizationType::AppleSignIn,
          userdata::AuthorizationType::Google}) {
        EXPECT_TRUE(service.HasProvider(type));
    }

    platform::task::Task<server::AuthorizationService::LoginResult> device =
        service.Authorize(userdata::GameStartType::Mobile, userdata::AuthorizationType::None, 0);
    ASSERT_TRUE(RunUntilInRealTime([&] { return device.IsCompleted(); }));
    const server::AuthorizationService::LoginResult result = device.GetResult();
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Response->User.Id, 42);
    EXPECT_TRUE(service.IsAnyGameStartSucceeded().Value());
    const nlohmann::json body = nlohmann::json::parse(peer.Received("game/start").back().Body);
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    // The login is signed with the deployment's shared text from the application config.
    EXPECT_EQ(body["p"]["platformData"]["auth_key"],
              platform::codec::Digest::Md5Hex(deviceId +
                                              root_->AppConfigProvider().Config().GameServerAuthKeySalt));
    EXPECT_EQ(body["p"]["sessionData"]["coreBalanceVersion"], root_->GlobalUserDataContainer()
                                                                  .BalanceVersionData()
                                                                  .ReadOnly()
                                                                  .CurrentMainBalanceVersion.CurrentVersion);

    // The desktop has no social sign-in.
    const std::size_t starts = peer.Received("game/start").size();
    platform::task::Task<server::AuthorizationService::LoginResult> facebook =
        service.TryLogIn(userdata::AuthorizationType::Facebook, 0);
    ASSERT_TRUE(RunUntilInRealTime([&] { return facebook.IsCompleted(); }));
    EXPECT_FALSE(facebook.GetResult().Success);
    EXPECT_EQ(peer.Received("game/start").size(), starts);
    EXPECT_EQ(LinesContaining("SECRET-AT"), 0U);
}

}  // namespace
}  // namespace tobrins::startup
