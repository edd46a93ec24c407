/*
 * Boots the whole game against a loopback peer, a dead address or no server at all, then checks
 * the clock, the sign-in, the profile saves, the log and the files left on the device. A test
 * registers the peer's answers by endpoint and, where it wants a server, puts an address in
 * gameServerUri_; both come before Boot(), which starts the game on them. It then runs the game
 * until a condition holds and compares the state of the game's services with the requests the peer
 * recorded and the lines in log_. The parameterised fixture further down reuses the same helpers
 * for a table of server times.
 */
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/RemoteConfigModule.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RootsTestSupport.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "config/AppConfigProvider.h"
#include "events/EventsService.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Gzip.h"
#include "platform/device/DataDirectory.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "server/AuthorizationService.h"
#include "server/ProgressAndAuthManager.h"
#include "server/ServerContext.h"
#include "server/ServerProfileManager.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/peer/LoopbackGameServer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/AuthorizationData.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/IKeyResourceProvider.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;
using server::testing::LoopbackGameServer;

// The start-up of the whole game with a game server on this machine.
class ProjectContextGameServerTest : public test_support::RootsFixture {
protected:
    // The device is signed in (user 42); a signed-in start saves its profile and asks for its
    // promotions.
    static void AnswerTheSignedInStart(LoopbackGameServer& peer) {
        peer.On("game/start", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
        });
        AnswerTheSaveAndPromotions(peer);
    }
    // Kept apart from the sign-in answer so that a test with a game/start reply of its own, such
    // as the profile bomb, can still take these two.
    static void AnswerTheSaveAndPromotions(LoopbackGameServer& peer) {
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 1})");
        });
        peer.On("dynamicPromo/get",
                [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    }

    // Serves as the failure text of an error count. The comparison relies on the order of
    // LogLevel: a level ranked at or above Error is listed.
    std::string ErrorLines() const {
        std::string lines;
        for (const auto& message : log_.Messages()) {
            if (message.level >= LogLevel::Error) {
                lines += message.text + "\n";
            }
        }
        return lines;
    }

    std::size_t LinesContaining(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& message : log_.Messages()) {
            // A message adds one however often the text occurs in it, so the result is a number of
            // messages, not of occurrences. The search looks at message.text alone.
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // A server that gives its time, signs the device in and takes every profile save; then the
    // game started against it, signed in.
    void BootSignedIn(LoopbackGameServer& peer) {
        // The time is worked out for each request, so a later question gets a later answer. ASSERT
        // macros return from the function they stand in, which is why this helper has to be void.
        peer.On("time/current", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
        });
        // This reply also carries a platform_user_id, which the shared sign-in answer lacks. The
        // test of the session's files searches the log for that marker.
        peer.On("game/start", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(
                R"({"at": "SECRET-AT", "user": {"id": 42, "platform_user_id": "SECRET-PLAYER"},)"
                R"( "game": {"session": {"id": 5}}})");
        });
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 1})");
        });
        gameServerUri_ = peer.BaseUri();
        Boot();
        ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));
        // GameReady() is not taken as proof of the sign-in, so the authorization state gets a wait
        // of its own before the test goes on.
        ASSERT_TRUE(RunUntilInRealTime(
            [this] { return root_->Accounts().ProgressAndAuthManager().AuthorizationState(); }));
    }
    // Runs until the peer has received more profile saves than the count given.
    bool SavedMoreThan(const LoopbackGameServer& peer, std::size_t count) {
        // The count is strict: with 2 saves before, a third has to reach the peer. The second
        // condition then waits until the manager is no longer busy with a save, so a caller that
        // takes a new count does not start in the middle of one.
        return RunUntilInRealTime([&] {
            return peer.Received("profile/save").size() > count &&
                   !root_->Accounts().ServerProfileManager().IsProfileSaveInProcess();
        });
    }
};

TEST_F(ProjectContextGameServerTest, WithAGameServerTheClockStartsFromTheServersTime) {
    LoopbackGameServer peer;
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
    });
    // The start-up signs the device in; a signed-in start saves its profile and asks for its promotions.
    AnswerTheSignedInStart(peer);
    gameServerUri_ = peer.BaseUri();

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    EXPECT_TRUE(root_->GameServer().ServerTime().HasServerTime());
    // Startup has to lie within the ten minutes before the server's present time. The server's
    // clock moves on while the game boots, hence a range and not an equality.
    EXPECT_LE(common::ServerTime::GameStartupUtc(), ServerNowUtc());
    EXPECT_GT(common::ServerTime::GameStartupUtc(), ServerNowUtc() - 600);
    const auto asked = peer.Received("time/current");
    // An empty list has to end the test here, because the next line reads its first element.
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
        // The peer lives just long enough to be given an address. It is destroyed at the closing
        // brace, before Boot(), so the game is pointed at a server that has gone; the address
        // survives because it was copied to the outer string.
        LoopbackGameServer gone;
        address = gone.BaseUri();
    }
    gameServerUri_ = address;

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    EXPECT_FALSE(root_->GameServer().ServerTime().HasServerTime());
    // ServerNowUtc() runs well ahead of the device's clock, which is what tells the two apart. A
    // startup more than 432000 seconds (five days) behind it cannot have come from the server's
    // time, which would put it within 600 seconds.
    EXPECT_LT(common::ServerTime::GameStartupUtc(), ServerNowUtc() - 5 * 86400);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

// A profile that inflates to far more than any save (a gzip bomb: 100 MiB of blanks in some hundred
// kilobytes) is refused as it inflates; the start goes on with the progress on the device.
TEST_F(ProjectContextGameServerTest, AProfileBombFromTheServerLeavesTheGameOnItsLocalProgress) {
    // Compressed once, before the peer exists, so the reply need not build it while the game
    // waits. Base64 lets the compressed bytes travel in a JSON string.
    const std::string bomb = platform::codec::Base64::Encode(
        platform::codec::Gzip::Compress(std::string(100U * 1024 * 1024, ' ')));
    LoopbackGameServer peer;
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
    });
    // The handler holds a reference to the bomb, so the string must stay declared before the peer:
    // locals are destroyed in reverse order, and the peer goes first. The same bomb is sent as
    // both the Main and the Global file.
    peer.On("game/start", [&bomb](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(nlohmann::json{
            {"at", "SECRET-AT"},
            {"user", {{"id", 42}}},
            {"game",
             {{"session", {{"id", 5}}},
              {"profile",
               {{"version", 3}, {"mobileData", {{"files", {{"Main", bomb}, {"Global", bomb}}}}}}}}}}
                                            .dump());
    });
    // The sign-in answer was registered above with the profile in it, so just the remaining two
    // answers are taken from the helper.
    AnswerTheSaveAndPromotions(peer);
    gameServerUri_ = peer.BaseUri();
    // Level 1 marks the local progress. If it is still there after the start, the server's profile
    // did not replace it.
    Write("Main/persistent.json", R"({"Level":1})");

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    // One request shows that the refused profile did not make the start sign in again.
    EXPECT_EQ(peer.Received("game/start").size(), 1U);
    // A missing file is read as an empty object and yields -1, which fails the comparison with 1,
    // so lost progress is caught as well as replaced progress.
    const nlohmann::json persistent =
        nlohmann::json::parse(Read("Main/persistent.json").value_or("{}"), nullptr, false);
    EXPECT_EQ(persistent.value("Level", -1), 1) << persistent.dump();
    EXPECT_EQ(log_.Count(LogLevel::Exception), 0U);
}

// One row of the table: what the server answers, what an earlier start left behind and which clock
// should win. The time is a function and not a number because it depends on the device's clock
// when the test runs, not when the table is built.
struct ServerTimeCase {
    const char* name;
    // From the device's clock now.
    std::int64_t (*serverTime)(std::int64_t deviceNow);
    // In seconds; 0 means that no record is written, as on a device without a saved visit.
    std::int64_t lastVisit;
    // Selects both the expected clock, the server's or the device's, and the log line that must
    // appear.
    bool serverTimeTaken;
};

// Adds the parameter to the existing fixture, which TEST_P needs, and keeps the helpers that
// answer the signed-in start.
class ProjectContextServerTimeTest : public ProjectContextGameServerTest,
                                     public ::testing::WithParamInterface<ServerTimeCase> {};

// A garbled server time is refused with a log line and moves nothing; a last visit that such a time
// stamped on an earlier start does not hold the clock either: the next plausible time repairs it.
TEST_P(ProjectContextServerTimeTest, AnImplausibleServerTimeIsRefusedAndALastVisitItStampedIsRepaired) {
    const ServerTimeCase& c = GetParam();
    // Read once, so that the server's answer, the install time and the expected startup are all
    // measured from the same instant.
    const std::int64_t deviceNow = DeviceNowUtc();
    const std::int64_t serverTime = c.serverTime(deviceNow);
    LoopbackGameServer peer;
    peer.On("time/current", [serverTime](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(serverTime) + "}");
    });
    AnswerTheSignedInStart(peer);
    gameServerUri_ = peer.BaseUri();
    // Installed yesterday.
    Write("installTime.json", std::to_string(deviceNow - 86400) + "\n");
    if (c.lastVisit != 0) {
        Write("Main/persistent.json", nlohmann::json{{"LastVisitTimeUtc", c.lastVisit}}.dump());
    }

    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    const std::int64_t startup = common::ServerTime::GameStartupUtc();
    EXPECT_EQ(root_->GameServer().ServerTime().HasServerTime(), c.serverTimeTaken);
    // BeforeTheInstall answers three days ago while the install is stamped one day ago, so the
    // time is refused and the device's clock is expected. The plausible case answers one day
    // ahead, is taken, and startup must be near that. The window runs from just under ten minutes
    // before the expected time to one minute after it.
    const std::int64_t expected = c.serverTimeTaken ? serverTime : deviceNow;
    EXPECT_LE(startup, expected + 60);
    EXPECT_GT(startup, expected - 600);
    // The taken case in the table also has a bad last visit, so this branch expects the line about
    // dropping it. A new row with a plausible time and no last visit would need a branch of its
    // own.
    if (c.serverTimeTaken) {
        EXPECT_EQ(LinesContaining("the clock starts without it"), 1U);
    } else {
        EXPECT_EQ(LinesContaining("The server's time " + std::to_string(serverTime) + " is refused"), 1U);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U) << ErrorLines();
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. The field is a plain function pointer, so a lambda here may capture nothing and
// must return exactly std::int64_t; the constant one therefore spells out its return type.
INSTANTIATE_TEST_SUITE_P(
    Answers, ProjectContextServerTimeTest,
    ::testing::Values(
        ServerTimeCase{"InTheYear5138", [](std::int64_t) -> std::int64_t { return 99'999'999'999; }, 0,
                       false},
        ServerTimeCase{"AYearBehind", [](std::int64_t now) { return now - 365 * 86400; }, 0, false},
        ServerTimeCase{"BeforeTheInstall", [](std::int64_t now) { return now - 3 * 86400; }, 0, false},
        ServerTimeCase{"PlausibleAfterAVisitStampedIn5138", [](std::int64_t now) { return now + 86400; },
                       99'999'999'999, true}),
    [](const ::testing::TestParamInfo<ServerTimeCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectContextGameServerTest, TheDefaultPackRunsOfflineAndSaysSoOnce) {
    // Checks the premise first: if the template gained an address, the offline start below would
    // no longer be what is tested.
    EXPECT_TRUE(MakeTemplate().GameServerUri.empty());
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));

    EXPECT_FALSE(root_->GameServer().ServerTime().HasServerTime());
    EXPECT_EQ(LinesContaining("No game server is configured: the game runs offline"), 1U);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0U);
}

// A plain address to another host would send the access token in clear: outside a development
// build the game says so and plays offline.
TEST_F(ProjectContextGameServerTest, APlainAddressOfAnotherHostIsRefusedAndTheGameRunsOffline) {
    // The host is from a block reserved for documentation, so no real server stands behind it even
    // if a request did go out.
    gameServerUri_ = "http://192.0.2.1:9/api/";
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));

    EXPECT_FALSE(root_->GameServer().ServerTime().HasServerTime());
    EXPECT_FALSE(root_->GameServer().TobrinsServer().IsConfigured());
    EXPECT_EQ(LinesContaining("is no https:// address"), 1U);
    // An accepted address is logged with these words, as the first test expects, so their absence
    // shows that the refusal came before the server was taken into use.
    EXPECT_EQ(LinesContaining("The game server is "), 0U);
}

TEST_F(ProjectContextGameServerTest, TheSignInServiceStartsWithTheGameAndSignsTheDeviceInAtItsServer) {
    LoopbackGameServer peer;
    peer.On("time/current", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json("{\"time\": " + std::to_string(ServerNowUtc()) + "}");
    });
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"at": "SECRET-AT", "user": {"id": 42}, "game": {"session": {"id": 5}}})");
    });
    gameServerUri_ = peer.BaseUri();
    Boot();
    ASSERT_TRUE(RunUntilInRealTime([this] { return GameReady(); }));

    server::AuthorizationService& service = root_->Accounts().AuthorizationService();
    // Compares addresses: the interface must lead to the same object, or its users would see
    // another sign-in state than the service holds.
    EXPECT_EQ(&root_->Accounts().IAuthorizationStateProvider(), &service);
    // The start-up's sign-in was applied: the device plays signed in, and save points reach the
    // server.
    EXPECT_TRUE(service.AuthorizationState());
    EXPECT_TRUE(root_->Accounts().ProgressAndAuthManager().AuthorizationState());
    EXPECT_EQ(root_->Accounts().ServerContext().UserId(), 42);
    EXPECT_EQ(root_->Records().GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(), 42);
    ASSERT_EQ(peer.Received("game/start").size(), 1U);
    for (userdata::AuthorizationType type :
         {userdata::AuthorizationType::Facebook, userdata::AuthorizationType::AppleSignIn,
          userdata::AuthorizationType::Google}) {
        EXPECT_TRUE(service.HasProvider(type));
    }

    // A second sign-in, asked for directly after the start-up's own, so that its result can be
    // inspected.
    platform::task::Task<server::AuthorizationService::LoginResult> device =
        service.Authorize(userdata::GameStartType::Mobile, userdata::AuthorizationType::None, 0);
    ASSERT_TRUE(RunUntilInRealTime([&] { return device.IsCompleted(); }));
    const server::AuthorizationService::LoginResult result = device.GetResult();
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Response->User.Id, 42);
    EXPECT_TRUE(service.IsAnyGameStartSucceeded().Value());
    // The last request is the one just made; the first belongs to the start-up.
    const nlohmann::json body = nlohmann::json::parse(peer.Received("game/start").back().Body);
    // The expected key is built anew from the device id followed directly by the salt, so the
    // order of the two matters.
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    // The login is signed with the deployment's shared text from the application config.
    EXPECT_EQ(body["p"]["platformData"]["auth_key"],
              platform::codec::Digest::Md5Hex(
                  deviceId + root_->RemoteConfig().AppConfigProvider().Config().GameServerAuthKeySalt));
    EXPECT_EQ(body["p"]["sessionData"]["coreBalanceVersion"], root_->Records()
                                                                  .GlobalUserDataContainer()
                                                                  .BalanceVersionData()
                                                                  .ReadOnly()
                                                                  .CurrentMainBalanceVersion.CurrentVersion);

    // The desktop has no social sign-in.
    const std::size_t starts = peer.Received("game/start").size();
    // A provider is registered for Facebook, yet the attempt has to fail on the device: the number
    // of game/start requests must not change.
    platform::task::Task<server::AuthorizationService::LoginResult> facebook =
        service.TryLogIn(userdata::AuthorizationType::Facebook, 0);
    ASSERT_TRUE(RunUntilInRealTime([&] { return facebook.IsCompleted(); }));
    EXPECT_FALSE(facebook.GetResult().Success);
    EXPECT_EQ(peer.Received("game/start").size(), starts);
    EXPECT_EQ(LinesContaining("SECRET-AT"), 0U);
}

// A signed-in session saves its profile with the device it runs on, and every file it leaves in the
// data directory (records, preferences with the device id, analytics, the journal) is the user's
// alone, as is the directory itself.
TEST_F(ProjectContextGameServerTest, ASignedInSessionsSaveNamesItsDeviceAndItsFilesAreTheUsersAlone) {
    LoopbackGameServer peer;
    BootSignedIn(peer);
    // The start may already have saved, so the test counts from here and not from zero.
    const std::size_t before = peer.Received("profile/save").size();
    root_->Accounts().ServerProfileManager().OnSavePointTriggered();
    ASSERT_TRUE(SavedMoreThan(peer, before));

    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    const nlohmann::json save = nlohmann::json::parse(peer.Received("profile/save").back().Body);
    EXPECT_EQ(save["p"]["mobileProfile"]["device"]["id"], deviceId);
    // The device id signs the device in: no log line shows it, nor the player's id at its platform.
    EXPECT_EQ(LinesContaining(deviceId), 0U);
    EXPECT_EQ(LinesContaining("SECRET-PLAYER"), 0U);

    RunFrames(5);
    const std::filesystem::path directory = platform::device::DataDirectory::Directory();
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    // Masking leaves the permission bits, and the directory must match owner_all exactly: a
    // missing owner right fails as much as an extra one for others.
    EXPECT_EQ(std::filesystem::status(directory).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_all);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            ++files;
            // Files are checked just for group and other rights, whatever the owner may do: mode
            // 0640 leaves 0040 and fails, 0600 leaves nothing and passes.
            EXPECT_EQ(entry.status().permissions() & others, std::filesystem::perms::none)
                << entry.path().string();
        }
    }
    // Guards the loop above, which would pass on an empty directory; at least four files must have
    // been looked at.
    EXPECT_GT(files, 3U);
}

// Claimed event rewards and collected keys are save points of the game scene.
TEST_F(ProjectContextGameServerTest, ClaimedEventRewardsAndCollectedKeysSaveTheProfile) {
    LoopbackGameServer peer;
    BootSignedIn(peer);
    // A save still under way from the start could otherwise arrive after the count and pass for
    // the one the keys cause.
    ASSERT_TRUE(RunUntilInRealTime(
        [this] { return !root_->Accounts().ServerProfileManager().IsProfileSaveInProcess(); }));

    std::size_t saves = peer.Received("profile/save").size();
    root_->Records().IKeyResourceProvider().KeyResource().ReadWrite().IncrementWithRedraw(
        platform::numeric::BigInteger(3), false);
    EXPECT_TRUE(SavedMoreThan(peer, saves)) << "collected keys";

    // Counted again, so that the save caused by the keys cannot satisfy the check for the rewards.
    saves = peer.Received("profile/save").size();
    platform::task::Task<> claim = root_->Events().EventsService().OnRewardsClaimed();
    ASSERT_TRUE(RunUntilInRealTime([&claim] { return claim.IsCompleted(); }));
    claim.GetResult();
    EXPECT_TRUE(SavedMoreThan(peer, saves)) << "claimed event rewards";
}

}  // namespace
}  // namespace tobrins::startup
