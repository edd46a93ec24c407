#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/peer/LoopbackGameServer.h"

namespace tobrins::app {
namespace {

namespace fs = std::filesystem;
using server::testing::LoopbackGameServer;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game itself, run headless for a few simulated seconds against a game server on this machine
// that takes seconds of real time for each answer of the start-up: far longer than the run's
// simulated seconds take.
class SimulatedRunServerTest : public ::testing::Test {
protected:
    SimulatedRunServerTest() {
        work_ = fs::temp_directory_path() /
                ("tobrins-simulated-run-" + std::to_string(std::random_device{}()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(work_);
        fs::copy(TOBRINS_CONTENT_DIR, work_ / "content", fs::copy_options::recursive);
        const fs::path appConfig = work_ / "content" / "configs" / "app" / "AppConfig.json";
        nlohmann::json config = nlohmann::json::parse(ReadAll(appConfig));
        config["gameServerUri"] = peer_.BaseUri();
        std::ofstream(appConfig, std::ios::binary | std::ios::trunc) << config.dump(2);
    }
    ~SimulatedRunServerTest() override {
        std::error_code ignored;
        fs::remove_all(work_, ignored);
    }

    // The run's exit code; its output is in output_.
    int Run(const std::string& arguments) {
        const fs::path log = work_ / "run.log";
        const std::string command = std::string("\"") + TOBRINS_GAME + "\" --headless " + arguments +
                                    " --data-dir \"" + (work_ / "data").string() + "\" --content \"" +
                                    (work_ / "content").string() + "\" > \"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        output_ = ReadAll(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::int64_t Now() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    LoopbackGameServer peer_;
    fs::path work_;
    std::string output_;
};

TEST_F(SimulatedRunServerTest, TheStartUpsClockAndSignInComeFromTheServerBeforeGameTimeCounts) {
    // A day ahead of the device: the clock shows which of the two it started from.
    const std::int64_t serverNow = Now() + 86400;
    peer_.On("time/current", [serverNow](const LoopbackGameServer::Request&) {
        LoopbackGameServer::Reply reply =
            LoopbackGameServer::Json("{\"time\": " + std::to_string(serverNow) + "}");
        reply.DelayMilliseconds = 2000;
        return reply;
    });
    peer_.On("game/start", [](const LoopbackGameServer::Request&) {
        LoopbackGameServer::Reply reply = LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
        reply.DelayMilliseconds = 2000;
        return reply;
    });
    peer_.On("profile/save", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"version": 1})");
    });
    peer_.On("dynamicPromo/get",
             [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });

    // At the debug level the clock logs the times it took at each synchronisation.
    ASSERT_EQ(Run("--seconds 3 --log-level debug"), 0) << output_;

    EXPECT_EQ(peer_.Received("time/current").size(), 1U) << output_;
    EXPECT_EQ(peer_.Received("game/start").size(), 1U) << output_;
    const nlohmann::json authorization =
        nlohmann::json::parse(ReadAll(work_ / "data" / "authorization.json"), nullptr, false);
    EXPECT_EQ(authorization.is_object() ? authorization.value("Uid", 0) : 0, 42) << output_;
    // The clock's log line names the server's time: the clock was synchronised with it.
    const auto line = output_.find("ServerTime> AnalyticsService, DeviceTime: ");
    ASSERT_NE(line, std::string::npos) << output_;
    const std::string logged = output_.substr(line, output_.find('\n', line) - line);
    const auto server = logged.find(", serverTime: ");
    ASSERT_NE(server, std::string::npos) << logged;
    EXPECT_GE(logged.size() - server - std::string(", serverTime: ").size(), 19U) << logged;
    EXPECT_EQ(output_.find("[exception]"), std::string::npos) << output_;
}

}  // namespace
}  // namespace tobrins::app
