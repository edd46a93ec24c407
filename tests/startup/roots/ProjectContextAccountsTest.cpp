#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/RecordsModule.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/log/LogLevel.h"
#include "server/DeepLinkService.h"
#include "server/RemoveProgressService.h"
#include "server/peer/LoopbackGameServer.h"
#include "startup/roots/GameContext.h"
#include "state/GlobalUserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "userdata/AuthorizationData.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using server::testing::LoopbackGameServer;

// The whole start-up against a game server on this machine that signs the device in and binds
// link codes; the link the game is opened with comes as from the command line.
class ProjectContextAccountsTest : public test_support::RootsFixture {
protected:
    ProjectContextAccountsTest() {
        peer_.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
        });
        peer_.On("game/start", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
        });
        peer_.On("externalBind/saveCode",
                 [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
        // What a signed-in start asks besides.
        peer_.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 1})");
        });
        peer_.On("dynamicPromo/get",
                 [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    }
    ~ProjectContextAccountsTest() override { platform::engine::Application::SetAbsoluteUrl(std::nullopt); }

    // The error lines of the run, one a line, so that a failure shows them.
    std::string Errors() const {
        std::string lines;
        for (const auto& message : log_.Messages()) {
            if (message.level == LogLevel::Error || message.level == LogLevel::Exception) {
                lines += message.text + " " + message.details + "\n";
            }
        }
        if (!lines.empty()) {
            for (const auto& request : peer_.Received()) {
                lines += "asked " + request.Endpoint + "\n";
            }
        }
        return lines;
    }

    LoopbackGameServer peer_;
};

TEST_F(ProjectContextAccountsTest, TheOpeningLinksCodeIsBoundAfterTheSignInAndALaterLinkIsHandledAtOnce) {
    platform::engine::Application::SetAbsoluteUrl("https://tobrins.example/invite?id=ROOTS-CODE");
    gameServerUri_ = peer_.BaseUri();

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] {
        return GameReady() && root_->Records()
                                      .GlobalUserDataContainer()
                                      .AuthorizationData()
                                      .ReadOnly()
                                      .DeepLinkData()
                                      .State == userdata::DeepLinkSendState::Sent;
    }));

    const auto bound = peer_.Received("externalBind/saveCode");
    ASSERT_EQ(bound.size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(bound[0].Body)["p"]["code"], "ROOTS-CODE");
    EXPECT_TRUE(root_->Accounts().DeepLinkService().IsUserFromDeepLink());

    const std::string install = "https://fb-install.test/ad?c=1";
    platform::engine::Application::ActivateDeepLink(install);
    EXPECT_EQ(root_->Accounts().DeepLinkService().HandledUrl(), install);
    EXPECT_EQ(Errors(), "");
}

// A removal whose time has passed by the server's clock wipes the data before the records load.
TEST_F(ProjectContextAccountsTest, ARemovalThatIsDueByTheServersClockWipesTheSavedDataAtStart) {
    Write("resetProgress.json", nlohmann::json{{"deleteTime", ServerNowUtc() - 60}}.dump());
    Write("Event3/level.json", "{}");
    gameServerUri_ = peer_.BaseUri();

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    EXPECT_FALSE(std::filesystem::exists(save_.Path() / "Event3"));
    EXPECT_EQ(root_->Accounts().RemoveProgressService().GetUserRemoveProgressState(),
              server::UserRemoveProgressState::NotRequested);
    EXPECT_EQ(Errors(), "");
}

// Offline the clock is the device's guess: nothing is wiped, the removal stays pending and the
// game's start waits on its cancel window.
TEST_F(ProjectContextAccountsTest, OfflineAPendingRemovalWipesNothing) {
    Write("resetProgress.json", nlohmann::json{{"deleteTime", 1'000'000'000}}.dump());
    Write("Event3/level.json", "{}");

    Boot();
    ASSERT_TRUE(RunUntil([this] {
        if (Game() == nullptr) {
            return false;
        }
        try {
            return Game()->Popups().PopupController().IsPopupOpenedOfViewType(
                "CancelRemoveProgressPopupProvider");
        } catch (const std::exception&) {
            return false;  // the scene has not built its popups yet
        }
    }));
    EXPECT_FALSE(GameReady());

    EXPECT_TRUE(std::filesystem::exists(save_.Path() / "Event3" / "level.json"));
    EXPECT_EQ(root_->Accounts().RemoveProgressService().GetUserRemoveProgressState(),
              server::UserRemoveProgressState::Requested);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace tobrins::startup
