/*
 * Pings loopback servers that are alive, gone or never there, and checks that the awaited result,
 * the reachability flag and the change stream agree. The flag starts false and the stream carries
 * changes only, so repeated results stay silent. The periodic pings are driven by the fixture's
 * frames, while the requests they send travel in real time.
 */
#include "server/ConnectionChecker.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/OperationCanceledException.h"
#include "server/peer/GameServerFixture.h"

namespace tobrins::server {
namespace {

using testing::GameServerFixture;
using testing::LoopbackGameServer;

class ConnectionCheckerTest : public GameServerFixture {
protected:
    ConnectionCheckerTest() {
        // The server ends with this constructor, which leaves an address that was valid but that
        // it no longer serves.
        LoopbackGameServer gone;
        deadAddress = gone.BaseUri();
    }

    std::string deadAddress;
};

TEST_F(ConnectionCheckerTest, AnyAddressThatAnswersMakesTheInternetReachable) {
    struct Case {
        const char* name;
        std::vector<std::string> addresses;
        bool reachable;
    };
    // The dead address comes first in the second row, so one failure must not settle the result.
    // An empty list counts as unreachable.
    const std::vector<Case> cases{
        {"the server", {peer.BaseUri()}, true},
        {"the second of two", {deadAddress, peer.BaseUri()}, true},
        {"none answers", {deadAddress, deadAddress}, false},
        {"no address", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionChecker checker(http, c.addresses);
        std::vector<bool> changes;
        auto subscription =
            checker.ConnectionStatusChanged().Subscribe([&changes](bool value) { changes.push_back(value); });
        EXPECT_EQ(Await(checker.Ping(1000)), c.reachable);
        EXPECT_EQ(checker.IsInternetReachable(), c.reachable);
        // Reachability starts false: only a change to true is published.
        EXPECT_EQ(changes, c.reachable ? std::vector<bool>{true} : std::vector<bool>{});
        subscription.Dispose();
    }
}

TEST_F(ConnectionCheckerTest, LosingTheServerIsPublishedOnce) {
    // Held by pointer so that the server can be destroyed halfway while the checker keeps its
    // address.
    auto lost = std::make_unique<LoopbackGameServer>();
    ConnectionChecker checker(http, {lost->BaseUri()});
    std::vector<bool> changes;
    auto subscription =
        checker.ConnectionStatusChanged().Subscribe([&changes](bool value) { changes.push_back(value); });
    ASSERT_TRUE(Await(checker.Ping(1000)));
    lost.reset();
    EXPECT_FALSE(Await(checker.Ping(1000)));
    // The flag is already false here, so this ping adds nothing: three pings, two changes.
    EXPECT_FALSE(Await(checker.Ping(1000)));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    subscription.Dispose();
}

// Offline is all the game is told; the log says why, once rather than at every ping.
TEST_F(ConnectionCheckerTest, TheReasonOfAFailedPingIsLoggedOncePerOutage) {
    const platform::log::ScopedLogCapture capture;
    auto lost = std::make_unique<LoopbackGameServer>();
    const std::string address = lost->BaseUri();
    ConnectionChecker checker(http, {address});
    // Counts all warnings, not just the checker's, so a warning from elsewhere would fail the test
    // too.
    const auto reasons = [&capture] { return capture.Count(platform::log::LogLevel::Warning); };
    // No ping succeeds in this test. The flag is false from the start, so the warning cannot
    // depend on a change from true to false.
    lost.reset();
    EXPECT_FALSE(Await(checker.Ping(1000)));
    EXPECT_EQ(reasons(), 1U);
    EXPECT_TRUE(capture.Contains("No answer from the game server: " + address));
    EXPECT_FALSE(Await(checker.Ping(1000)));
    EXPECT_EQ(reasons(), 1U);
}

TEST_F(ConnectionCheckerTest, ACheckCutShortByDisposeChangesNothing) {
    ConnectionChecker checker(http, {peer.BaseUri()});
    // Awaited only after Dispose: the task then ends with an exception rather than with false, and
    // the flag keeps its starting value although the peer is up.
    auto pending = checker.Ping(1000);
    checker.Dispose();
    EXPECT_THROW(Await(std::move(pending)), platform::task::OperationCanceledException);
    EXPECT_FALSE(checker.IsInternetReachable());
}

TEST_F(ConnectionCheckerTest, OnlyTheFirstStartOfThePeriodicPingsCounts) {
    ConnectionChecker checker(http, {peer.BaseUri()});
    EXPECT_FALSE(checker.IsInitialized());
    checker.InitializePingService(1000, 15, true);
    // Had this call counted, false would have cleared the flag and a period of 1 would have
    // brought pings within the ten seconds below.
    checker.InitializePingService(1000, 1, false);
    EXPECT_TRUE(checker.IsInitialized());
    EXPECT_TRUE(checker.IsInternetReachable());

    RunFrames(10 * 60);  // ten seconds
    EXPECT_EQ(peer.GetCount(), 0U);
    // Sixteen seconds in all: past the first ping at 15, well before a second at 30.
    RunFrames(6 * 60);
    // The ping is due by now, but its request needs real time to reach the peer. Frames go on
    // until it arrives, with a real limit of ten seconds so that a missing ping fails the test
    // instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (peer.GetCount() == 0 && std::chrono::steady_clock::now() < giveUp) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(peer.GetCount(), 1U);
    checker.Dispose();
}

}  // namespace
}  // namespace tobrins::server
