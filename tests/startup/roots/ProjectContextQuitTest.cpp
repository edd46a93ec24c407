/*
 * Quits the game at random moments during a profile save or a sign-in, then checks that the
 * records on disk are whole and no exception was logged. The constructor gives the peer its
 * answers, two of them with a delay that a test draws before Boot(). Each test waits until the
 * peer has the request, runs on for a drawn time and calls Quit(). The draws come from one seeded
 * generator, and the seed goes into the trace.
 */
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/RecordsModule.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "server/peer/LoopbackGameServer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/AuthorizationData.h"

namespace tobrins::startup {
namespace {

using server::testing::LoopbackGameServer;

// The game quit as the application quits it (the quit listeners, then the scenes torn down) at a
// random moment while one of its exchanges with a game server on this machine is under way. Each
// case draws its moments afresh; the seed is in the failure message.
class ProjectContextQuitTest : public test_support::RootsFixture, public ::testing::WithParamInterface<int> {
protected:
    ProjectContextQuitTest() : seed_(std::random_device{}()), random_(seed_) {
        peer_.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json("{\"time\": " + std::to_string(DeviceNowUtc()) + "}");
        });
        // The delay is read when the request comes, not when the handler is registered, so a test
        // can still set it after construction. The same holds for the save below.
        peer_.On("game/start", [this](const LoopbackGameServer::Request&) {
            LoopbackGameServer::Reply reply = LoopbackGameServer::Json(
                R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
            reply.DelayMilliseconds = signInDelayMilliseconds_;
            return reply;
        });
        peer_.On("profile/save", [this](const LoopbackGameServer::Request&) {
            LoopbackGameServer::Reply reply = LoopbackGameServer::Json(R"({"version": 1})");
            reply.DelayMilliseconds = saveDelayMilliseconds_;
            return reply;
        });
        peer_.On("dynamicPromo/get",
                 [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
        gameServerUri_ = peer_.BaseUri();
    }

    // Both ends can be drawn. Each call advances the generator, so replaying a seed needs the same
    // draws in the same order.
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // The record of that name wherever the saver keeps it; null when there is none.
    nlohmann::json ReadRecord(const std::string& name) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(save_.Path())) {
            if (entry.is_regular_file() && entry.path().filename() == name) {
                return nlohmann::json::parse(
                    platform::device::FileSystem::ReadAllText(entry.path()).value_or(""), nullptr, false);
            }
        }
        return nullptr;
    }

    // Must stay above random_, which is initialised from it: members are built in the order of
    // their declaration.
    const unsigned seed_;
    std::mt19937 random_;
    int signInDelayMilliseconds_ = 0;
    int saveDelayMilliseconds_ = 0;
    LoopbackGameServer peer_;
};

TEST_P(ProjectContextQuitTest, QuittingWhileAProfileSaveIsUnderWayEndsCleanlyAndKeepsTheRecords) {
    // The two draws overlap on purpose. With an answer after 300 ms and a quit after 100 the save
    // is still open; with 100 and 300 it has been answered.
    saveDelayMilliseconds_ = Draw(0, 400);
    const int quitAfter = Draw(0, 500);
    SCOPED_TRACE("seed " + std::to_string(seed_) + ", the save answers after " +
                 std::to_string(saveDelayMilliseconds_) + " ms, the quit comes " + std::to_string(quitAfter) +
                 " ms after it was sent");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return !peer_.Received("profile/save").empty(); }));
    RunForMilliseconds(quitAfter);
    // Read while the game still runs, since Quit() tears it down; the check itself waits until the
    // records have been looked at.
    const bool signedIn =
        root_->Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid() == 42;

    Quit();

    ExpectEveryRecordWhole();
    EXPECT_TRUE(signedIn);
    const nlohmann::json authorization = ReadRecord("authorization.json");
    EXPECT_EQ(authorization.value("Uid", 0), 42) << authorization.dump();
    EXPECT_EQ(Exceptions(), "");
}

TEST_P(ProjectContextQuitTest, QuittingWhileTheStartUpSignsInEndsCleanlyAndKeepsTheRecords) {
    signInDelayMilliseconds_ = Draw(0, 400);
    const int quitAfter = Draw(0, 500);
    SCOPED_TRACE("seed " + std::to_string(seed_) + ", the sign-in answers after " +
                 std::to_string(signInDelayMilliseconds_) + " ms, the quit comes " +
                 std::to_string(quitAfter) + " ms after it was sent");
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return !peer_.Received("game/start").empty(); }));
    // The quit may come before the sign-in is answered, so unlike the test above this one expects
    // no user id.
    RunForMilliseconds(quitAfter);

    Quit();

    ExpectEveryRecordWhole();
    EXPECT_EQ(Exceptions(), "");
}

// The parameter, 0 to 3, is not read by the tests; it just repeats each of them four times with a
// fresh seed.
INSTANTIATE_TEST_SUITE_P(RandomMoments, ProjectContextQuitTest, ::testing::Range(0, 4));

}  // namespace
}  // namespace tobrins::startup
