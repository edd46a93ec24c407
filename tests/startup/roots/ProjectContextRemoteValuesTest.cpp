#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "analytics/AnrManager.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteValue.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "server/peer/LoopbackGameServer.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RemoteConfigModule.h"

namespace tobrins::startup {
namespace {

using server::testing::LoopbackGameServer;

// A content pack whose application config names a loopback server of remote values, which no
// saved or built-in config knows yet: the first start after an install.
class ProjectContextRemoteValuesTest : public test_support::RootsFixture {
protected:
    ProjectContextRemoteValuesTest() {
        // The same peer is the game server, so that the game is online.
        peer_.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"time": 2000000000})");
        });
        gameServerUri_ = peer_.BaseUri();
        peer_.OnGet([](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"first_start_value": "from the server", "anr_manager_config": {"isEnabled": false}})");
        });
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path app = contentCopy_.Path() / "configs" / "app" / "AppConfig.json";
        std::string text = platform::device::FileSystem::ReadAllText(app).value_or("{}");
        text.insert(text.find('{') + 1, R"("remoteConfigsUri": "http://127.0.0.1:)" +
                                            std::to_string(peer_.Port()) + R"(/remote/values",)");
        EXPECT_TRUE(platform::device::FileSystem::WriteAllText(app, text));
        UseContent(contentCopy_.Path());
    }

    LoopbackGameServer peer_;
    platform::device::test_support::TemporaryDirectory contentCopy_;
};

TEST_F(ProjectContextRemoteValuesTest,
       TheFirstStartFetchesTheRemoteValuesTheContentsConfigPointsToAndTheWatchdogFollowsThem) {
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));
    EXPECT_GE(peer_.GetCount(), 1U);
    config::RemoteValue value;
    ASSERT_TRUE(
        root_->RemoteConfig().FirebaseRemoteConfigsService().TryGetRemoteValue("first_start_value", value));
    EXPECT_EQ(value.Text, "from the server");
    // The watchdog took the remote settings, which switch it off.
    EXPECT_FALSE(root_->Platform().AnrManager().Config().IsEnabled);
    EXPECT_FALSE(root_->Platform().AnrManager().IsStarted());
}

}  // namespace
}  // namespace tobrins::startup
