/*
 * Drives the profile manager over a real save folder and a loopback game server, in both
 * directions. Outward, a save point stores locally, packs the files by scope, sends them, and then
 * takes the server's version or leaves an unsent mark. Inward, a server model is decompressed into
 * elements, which are prepared in a staging folder and swapped into the save root, with a backup
 * for rollback. The tests share the context's data version, the authorization and statistics
 * records, and the saver, which has to be active again after every apply.
 */
#include "server/ServerProfileManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServerTestRequests.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/OperationCanceledException.h"
#include "server/FindException.h"
#include "server/GameStartTransaction.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/ProfileSaveData.h"
#include "server/ServerProfileService.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using platform::device::FileSystem;
using testing::LoopbackGameServer;
using testing::SessionTestProxy;
using userdata::UserDataElementInfo;

class ProfileManagerTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

class ProfileManagerTestAuthorization final : public IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return state.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state;
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type;
    }
    // Signed in from the start, because a save point does nothing while signed out. The test of
    // that case switches it off itself.
    platform::reactive::ReactiveProperty<bool> state{true};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type{userdata::AuthorizationType::None};
};

class ProfileManagerTestSaveData final : public IProfileSaveDataSource {
public:
    ProfileSaveData Read() const override { return data; }
    // A test fills this before the save that is to carry it.
    ProfileSaveData data;
};

// The form in which one scope of a profile travels: gzip first, then Base64 to make it text.
// TryDecompressProfile undoes the two steps in reverse.
std::string ProfileManagerTestCompress(const std::string& document) {
    return platform::codec::Base64::Encode(platform::codec::Gzip::Compress(document));
}

// A save root of its own, the client's stack against the loopback peer, and the manager over both.
class ServerProfileManagerTest : public testing::GameServerFixture {
protected:
    ServerProfileManagerTest() {
        root_ = directory_.Path() / "files";
        fs::create_directories(root_);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        sender.Initialize(context, authorization_);
        // One file for each scope: a file directly in the root goes under Global, the Main folder
        // under Main, and Event7 under Event.
        Write("statistics.json", R"({"a": 1})");
        Write("Main/persistent.json", R"({"level": 3})");
        Write("Event7/level.json", R"({"gates": 2})");
        // The standing answer; a reply queued with ReplyNext is used before it. A data version of
        // 9 in a test therefore means that this answer was received and taken.
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 9})");
        });
    }
    ~ServerProfileManagerTest() override {
        // The manager goes before the save directory is reset, so it does no more work once the
        // root points elsewhere.
        manager_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    void Write(const fs::path& relative, const std::string& text) const {
        // Tests name files in folders that do not exist yet, and writing needs the folder first.
        // The assertion below ends only this helper, not the test that called it.
        fs::create_directories((root_ / relative).parent_path());
        ASSERT_TRUE(FileSystem::WriteAllText(root_ / relative, text));
    }
    // A missing file gives no value, so comparing it with the expected JSON fails as an ordinary
    // expectation.
    std::optional<nlohmann::json> Read(const fs::path& relative) const {
        const std::optional<std::string> text = FileSystem::ReadAllText(root_ / relative);
        if (!text) {
            return std::nullopt;
        }
        return nlohmann::json::parse(*text);
    }
    std::vector<nlohmann::json> Saves() const {
        std::vector<nlohmann::json> bodies;
        // Each request wraps its payload in "p"; the version and the mobileProfile that the tests
        // read are inside it. The list covers all saves since the fixture was built.
        for (const LoopbackGameServer::Request& request : peer.Received("profile/save")) {
            bodies.push_back(nlohmann::json::parse(request.Body)["p"]);
        }
        return bodies;
    }
    // Runs frames until the manager's save-point send has ended.
    void AwaitIdle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A save point marks the send as running before it returns, so calling this straight
        // afterwards cannot miss it. If nothing was started, the loop ends at once.
        while (manager_.IsProfileSaveInProcess() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(manager_.IsProfileSaveInProcess()) << "the send did not end in time";
    }
    // Builds the plain document of a scope, an array with one element. The content is parsed first
    // so that it is embedded as JSON and not as a quoted string.
    static std::string Document(const std::string& path, const std::string& fileName,
                                const std::string& content) {
        return nlohmann::json::array(
                   {{{"path", path}, {"fileName", fileName}, {"content", nlohmann::json::parse(content)}}})
            .dump();
    }

    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    fs::path root_;
    ProfileManagerTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    ServerProfileService profileService_;
    ProfileManagerTestAuthorization authorization_;
    SessionTestProxy<userdata::AuthorizationData> authorizationRecord_;
    testing::SessionTestRecords records_;
    ProfileManagerTestSaveData saveData_;
    int localSaves_ = 0;
    // The callbacks are, in order, the local save that precedes a send, the device id, and the
    // case data sent as remoteActionsControlCaseData. The manager is declared last because it
    // takes the members above it.
    ServerProfileManager manager_{profileService_,
                                  {authorizationRecord_, records_.statistics},
                                  server,
                                  context,
                                  saver_,
                                  sender,
                                  authorization_,
                                  saveData_,
                                  {[this] { ++localSaves_; }, [] { return std::string("DEVICE-1"); },
                                   [] { return std::string(R"({"cases":[]})"); }}};
};

TEST_F(ServerProfileManagerTest, ASavePointSendsEveryModeWithTheAdditionalParametersAndTakesTheNewVersion) {
    // Differs from both the fresh context's 1 and the answer's 9, so the request shows that the
    // current version was sent and the context shows that the new one was taken.
    context.DataVersion = 4;
    // The device's own records stay on it.
    Write("preferences.json", R"({"deviceId": "DEVICE-1"})");
    Write("resetProgress.json", R"({"deleteTime": -1})");
    int successes = 0;
    const platform::reactive::Disposable subscription = manager_.OnSuccessSaveTransaction().Subscribe(
        [&successes](platform::reactive::Unit) { ++successes; });

    manager_.OnSavePointTriggered();
    AwaitIdle();

    const std::vector<nlohmann::json> saves = Saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["version"], 4);
    const nlohmann::json files = saves[0]["mobileProfile"]["files"];
    for (const char* key : {"Global", "Main", "Event"}) {
        EXPECT_TRUE(files.contains(key)) << key;
    }
    EXPECT_EQ(files["device_id"], "DEVICE-1");
    // The additional parameters travel beside the scopes as text: the flag is the word False, and
    // the case data is a string holding JSON.
    EXPECT_EQ(files["force_update"], "False");
    EXPECT_EQ(files["remoteActionsControlCaseData"], R"({"cases":[]})");
    EXPECT_EQ(localSaves_, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(context.DataVersion, 9);

    // What went is what comes back: the model of a save decompresses into the saved files.
    UserDataModel model;
    // The sent entries go into the model unchanged, parameters included, so TryDecompressProfile
    // has to pick out the scopes by itself.
    for (const auto& [key, value] : files.items()) {
        model.Entries.emplace(key, value.get<std::string>());
    }
    std::vector<UserDataElementInfo> elements;
    ASSERT_TRUE(manager_.TryDecompressProfile(model, elements));
    std::vector<std::string> names;
    for (const UserDataElementInfo& element : elements) {
        names.push_back(element.FileName);
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "persistent.json"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "level.json"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "statistics.json"), names.end());
    // Both files lie in the save root like statistics.json, yet they must not appear under Global.
    EXPECT_EQ(std::find(names.begin(), names.end(), "preferences.json"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "resetProgress.json"), names.end());
    // The subscription's callback refers to a local counter, so it ends while that counter still
    // exists.
    subscription.Dispose();
}

TEST_F(ServerProfileManagerTest, SavePointsDuringASendAreServedByOneFurtherSendAndNoneWhileSignedOut) {
    LoopbackGameServer::Reply slow = LoopbackGameServer::Json(R"({"version": 5})");
    // The delay keeps the first send open while the next three save points arrive.
    slow.DelayMilliseconds = 300;
    peer.ReplyNext(slow);
    manager_.OnSavePointTriggered();
    ASSERT_TRUE(manager_.IsProfileSaveInProcess());
    for (int i = 0; i < 3; ++i) {
        manager_.OnSavePointTriggered();
    }
    // The three are counted but not sent one by one. When the first send ends, a single further
    // send covers them, which makes two saves in all.
    EXPECT_EQ(manager_.PendingSavePoints(), 3);
    AwaitIdle();
    EXPECT_EQ(Saves().size(), 2u);
    // The slow answer carried version 5 and the follow-up got the standing 9, so the 9 shows that
    // the second answer was taken last.
    EXPECT_EQ(context.DataVersion, 9);

    authorization_.state.SetValue(false);
    manager_.OnSavePointTriggered();
    EXPECT_FALSE(manager_.IsProfileSaveInProcess());
    // A save point while signed out is dropped, not queued, so nothing waits for a later sign-in.
    EXPECT_EQ(manager_.PendingSavePoints(), 0);
    EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(ServerProfileManagerTest, SubscribedSavePointsSendUntilUnsubscribed) {
    platform::reactive::Subject<platform::reactive::Unit> zoneUnlocked;
    platform::reactive::Subject<platform::reactive::Unit> purchased;
    // Any number of streams can be passed, and an event from either one counts as a save point.
    manager_.Subscribe({zoneUnlocked.AsObservable(), purchased.AsObservable()});
    zoneUnlocked.OnNext({});
    // The first send ends before the other stream fires, so each stream accounts for one of the
    // two saves.
    AwaitIdle();
    purchased.OnNext({});
    AwaitIdle();
    EXPECT_EQ(Saves().size(), 2u);

    manager_.Unsubscribe();
    zoneUnlocked.OnNext({});
    purchased.OnNext({});
    // A send would show here without running a frame, because a save point starts it within the
    // call.
    EXPECT_FALSE(manager_.IsProfileSaveInProcess());
    EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(ServerProfileManagerTest, ASaveWithoutInternetIsRememberedAndResentOnce) {
    reachability.reachable = false;
    manager_.OnSavePointTriggered();
    // No request leaves the client, yet the manager still has to end its send and record the
    // failure, so there is something to wait for.
    AwaitIdle();
    EXPECT_TRUE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
    // Setting the mark in memory is not enough: the record must also be asked to save, or the mark
    // would be lost when the game closes.
    EXPECT_GE(authorizationRecord_.requestedSaves, 1);
    EXPECT_TRUE(Saves().empty());

    // Nothing resends by itself in this test. The return of the network only lets the explicit
    // call below succeed.
    reachability.reachable = true;
    manager_.ResendIfRequired();
    AwaitIdle();
    EXPECT_FALSE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
    EXPECT_EQ(Saves().size(), 1u);

    // Nothing is left unsent: a second call sends nothing.
    manager_.ResendIfRequired();
    AwaitIdle();
    EXPECT_EQ(Saves().size(), 1u);
}

// The HTTP layer's own time-out, not only a task's, counts as a save that never arrived.
TEST_F(ServerProfileManagerTest, ASaveThatTimesOutIsRememberedAndResentOnce) {
    LoopbackGameServer::Reply late = LoopbackGameServer::Json(R"({"version": 9})");
    // The answer comes 1.5 seconds after the client's time limit, so the client gives up first.
    late.DelayMilliseconds = RequestTimeoutMilliseconds + 1500;
    peer.ReplyNext(late);
    manager_.OnSavePointTriggered();
    AwaitIdle();
    EXPECT_TRUE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
    // Still the fresh context's version: a save that timed out must not move it.
    EXPECT_EQ(context.DataVersion, 1);

    manager_.ResendIfRequired();
    AwaitIdle();
    EXPECT_FALSE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
    // Both requests count, because the peer did receive the first one; only its answer came too
    // late.
    EXPECT_EQ(Saves().size(), 2u);
    EXPECT_EQ(context.DataVersion, 9);
}

TEST_F(ServerProfileManagerTest, AVersionMismatchTakesTheServersVersionAndResendsTheSameModelOnce) {
    struct Case {
        const char* params;
        std::size_t expectedSaves;
        std::int64_t expectedVersion;
    };
    // The server's version comes as text. "42" is taken and the save is sent again. With no
    // version, or with "4x", which is not a number as a whole, the context stays at 4 and nothing
    // is resent.
    for (const Case& c :
         {Case{R"({"server": "42"})", 2, 42}, Case{R"({})", 1, 4}, Case{R"({"server": "4x"})", 1, 4}}) {
        SCOPED_TRACE(c.params);
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 9})");
        });
        // The peer keeps the requests of earlier cases, so each case counts from its own starting
        // point.
        const std::size_t before = Saves().size();
        context.DataVersion = 4;
        // A mismatch is recognised from the error body: the exception's name says what happened,
        // and params.server holds the version to take.
        LoopbackGameServer::Reply mismatch = LoopbackGameServer::Status(
            400,
            nlohmann::json{{"error",
                            {{"exception", "App/Exceptions/ProfileVersionMismatchException"},
                             {"text", "version"},
                             {"params", nlohmann::json::parse(c.params)}}}}
                .dump(),
            "application/json");
        // The resend's answer is a mismatch too: it is not examined, so nothing loops.
        peer.ReplyNext(mismatch, static_cast<int>(c.expectedSaves));
        // In the first case the queue holds two mismatches, one for the send and one for its
        // resend. A further retry would get the standing answer and show up both as a third save
        // and as version 9.
        manager_.OnSavePointTriggered();
        AwaitIdle();
        const std::vector<nlohmann::json> saves = Saves();
        ASSERT_EQ(saves.size() - before, c.expectedSaves);
        EXPECT_EQ(context.DataVersion, c.expectedVersion);
        if (c.expectedSaves == 2) {
            EXPECT_EQ(saves[before + 1]["version"], 42);
            // The resend reuses the packed files and changes only the version, so local progress
            // made in between does not slip into it.
            EXPECT_EQ(saves[before + 1]["mobileProfile"]["files"], saves[before]["mobileProfile"]["files"]);
        }
    }
}

TEST_F(ServerProfileManagerTest, TheInstallSourceGoesWithASaveAndIsClearedOnlyOnceTheServerHasIt) {
    userdata::GameSaveAnalyticsData analytics;
    analytics.ReferrerData = "https://example.test/?media_source=ads";
    analytics.FromTavix = true;
    // The data is placed twice: in the record, which the manager clears after success, and in the
    // save source, from which the request is filled.
    records_.statistics.ReadWrite().GameSaveAnalyticsData = analytics;
    saveData_.data.Analytics = analytics;

    // The server answers but does not accept the save. Clearing the install source on any answer
    // would lose it here.
    peer.ReplyNext(LoopbackGameServer::Status(500, "down"));
    manager_.OnSavePointTriggered();
    AwaitIdle();
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_TRUE(records_.statistics.ReadOnly().IsAnalyticsReady());
    EXPECT_EQ(records_.statistics.ReadOnly().GameSaveAnalyticsData, analytics);

    manager_.OnSavePointTriggered();
    AwaitIdle();
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_EQ(Saves()[1]["mobileProfile"]["fromTavix"], true);
    // Success both sets the flag and empties the data. The flag matters afterwards, because it
    // stops later links from filling the record again.
    EXPECT_TRUE(records_.statistics.ReadOnly().IsGameSaveAnalyticsSent);
    EXPECT_FALSE(records_.statistics.ReadOnly().GameSaveAnalyticsData.has_value());
}

TEST_F(ServerProfileManagerTest, AForceUpdateSendSendsOnlyTheParameters) {
    const SaveProfileResult forced = Await(manager_.SendProfileOnForceUpdate());
    EXPECT_TRUE(forced.Success);
    ASSERT_EQ(Saves().size(), 1u);
    const nlohmann::json files = Saves()[0]["mobileProfile"]["files"];
    // Just the parameters: the device id, the force-update flag and the case data. With Global,
    // Main and Event there would be six entries.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(files["force_update"], "False");
    // A direct send leaves the version to its caller.
    EXPECT_EQ(context.DataVersion, 1);
}

TEST_F(ServerProfileManagerTest, DecompressingAServerModelTakesOnlyTheScopeKeysAndStopsAtAnInvalidOne) {
    const std::string main =
        ProfileManagerTestCompress(Document("Main", "persistent.json", R"({"level": 8})"));
    struct Case {
        std::map<std::string, std::string> entries;
        bool expected;
        std::size_t elements;
    };
    // First, entries that are not scopes are skipped and Main gives one element. Second, a broken
    // Global fails the whole model, and the valid Main is not handed out either. Third, an empty
    // Event list is valid and adds nothing, so the count stays at 1. Last, a model with no scope
    // at all is a failure.
    for (const Case& c : {Case{{{"Main", main}, {"device_id", "x"}, {"force_update", "True"}}, true, 1},
                          Case{{{"Global", "not a profile"}, {"Main", main}}, false, 0},
                          Case{{{"Main", main}, {"Event", ProfileManagerTestCompress("[]")}}, true, 1},
                          Case{{{"device_id", "x"}}, false, 0}}) {
        UserDataModel model;
        model.Entries = c.entries;
        std::vector<UserDataElementInfo> elements;
        EXPECT_EQ(manager_.TryDecompressProfile(model, elements), c.expected);
        EXPECT_EQ(elements.size(), c.elements);
    }
}

TEST_F(ServerProfileManagerTest, ApplyingAProfileSwapsInItsFoldersRemovesOthersAndKeepsTheCache) {
    // Not named by the profile, but in a folder that is. It has to survive, so the new Main is the
    // old folder with the profile's files laid over it.
    Write("Main/keys.json", R"({"keys": 1})");
    Write("Event9/level.json", R"({"gates": 4})");
    Write("cacheData/config.json", R"({"cached": true})");
    Write("other.json", R"({"kept": true})");
    std::vector<UserDataElementInfo> elements(3);
    // The path "files" stands for the save root itself, so this element replaces
    // root_/statistics.json and creates no folder of that name.
    elements[0].Path = "files";
    elements[0].FileName = "statistics.json";
    elements[0].Content = platform::json::Parse(R"({"a": 2})");
    elements[1].Path = "Main";
    elements[1].FileName = "persistent.json";
    elements[1].Content = platform::json::Parse(R"({"level": 12})");
    elements[2].Path = "Main";
    elements[2].FileName = "../escape.json";
    elements[2].Content = platform::json::Parse(R"({"bad": true})");

    manager_.ApplyProfile(elements);

    EXPECT_EQ(Read("statistics.json"), nlohmann::json::parse(R"({"a": 2})"));
    EXPECT_EQ(Read("Main/persistent.json"), nlohmann::json::parse(R"({"level": 12})"));
    EXPECT_EQ(Read("Main/keys.json"), nlohmann::json::parse(R"({"keys": 1})"));
    // Files in the root are replaced one by one: this one is not in the profile and stays.
    EXPECT_EQ(Read("other.json"), nlohmann::json::parse(R"({"kept": true})"));
    EXPECT_EQ(Read("cacheData/config.json"), nlohmann::json::parse(R"({"cached": true})"));
    // An event folder is progress, so one that the profile does not name is removed as a whole.
    // Main stays because the profile names it.
    EXPECT_FALSE(fs::exists(root_ / "Event7"));
    EXPECT_FALSE(fs::exists(root_ / "Event9"));
    EXPECT_FALSE(fs::exists(directory_.Path() / "escape.json"));
    // Neither working folder may remain after a finished apply. A leftover backup would be read as
    // an interrupted apply and rolled back over the new files.
    EXPECT_FALSE(fs::exists(root_ / ServerProfileManager::StagingFolderName));
    EXPECT_FALSE(fs::exists(root_ / ServerProfileManager::BackupFolderName));
    // The saver is locked during the swap so that it cannot write into folders being moved; here
    // it must be unlocked again.
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
}

// A profile that comes from the server replaces the progress and nothing else of this device: the
// folders other parts keep in the data directory and the device's own records stay, and an element
// whose name no file system takes is skipped while the rest applies.
TEST_F(ServerProfileManagerTest, AProfileFromTheServerReplacesOnlyTheProgress) {
    Write("OstrelAnalytics/events.json", R"({"unsent": 3})");
    Write("_remote_configs_temp/part.json", R"({"partial": true})");
    Write("preferences.json", R"({"deviceId": "THIS-DEVICE"})");
    Write("resetProgress.json", R"({"deleteTime": -1})");
    // 265 characters with the extension, more than the 255 that common file systems allow for one
    // name.
    const std::string longName = std::string(260, 'n') + ".json";
    const nlohmann::json main = nlohmann::json::array({
        {{"path", "Main"}, {"fileName", "persistent.json"}, {"content", {{"level", 12}}}},
        {{"path", "Main"}, {"fileName", longName}, {"content", {{"x", 1}}}},
    });
    // The profile brings its own versions of the two device records, with values unlike the local
    // ones, so the checks below show which side won. The statistics file beside them must still
    // apply.
    const nlohmann::json global = nlohmann::json::array({
        {{"path", "files"}, {"fileName", "preferences.json"}, {"content", {{"deviceId", "OTHER-DEVICE"}}}},
        {{"path", "files"}, {"fileName", "resetProgress.json"}, {"content", {{"deleteTime", 5}}}},
        {{"path", "files"}, {"fileName", "statistics.json"}, {"content", {{"a", 2}}}},
    });
    const nlohmann::json files{{"Main", ProfileManagerTestCompress(main.dump())},
                               {"Global", ProfileManagerTestCompress(global.dump())}};
    // The profile sits at game.profile in the answer, with its scopes under mobileData.files. A
    // save sends them under mobileProfile instead.
    const std::string answer =
        nlohmann::json{{"game", {{"profile", {{"version", 3}, {"mobileData", {{"files", files}}}}}}}}.dump();
    peer.On("game/start",
            [answer](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(answer); });

    // The answer goes through the real transport and response type, so the test covers the path
    // from the wire to the disk and not only the apply.
    const GameStartResponse started =
        Await(server.Send<GameStartResponse>(testing::SampleRequest("game/start"), std::nullopt, 0));
    manager_.ApplyProfile(started.Game.ServerProfile.Data.Data);

    EXPECT_EQ(Read("Main/persistent.json"), nlohmann::json::parse(R"({"level": 12})"));
    EXPECT_EQ(Read("statistics.json"), nlohmann::json::parse(R"({"a": 2})"));
    // The folder is listed instead of asking whether the long name exists, because that question
    // can itself fail with an error for a name over the limit.
    for (const fs::path& file : FileSystem::ListFiles(root_ / "Main")) {
        EXPECT_NE(file.filename().string(), longName);
    }
    EXPECT_TRUE(capture_.Contains("Refused profile element"));
    // Leaving other folders alone must not go so far as to keep old progress: Event7 is absent
    // from the profile and is removed.
    EXPECT_FALSE(fs::exists(root_ / "Event7")) << "progress the profile does not name goes";
    EXPECT_EQ(Read("OstrelAnalytics/events.json"), nlohmann::json::parse(R"({"unsent": 3})"));
    EXPECT_EQ(Read("_remote_configs_temp/part.json"), nlohmann::json::parse(R"({"partial": true})"));
    EXPECT_EQ(Read("preferences.json"), nlohmann::json::parse(R"({"deviceId": "THIS-DEVICE"})"));
    EXPECT_EQ(Read("resetProgress.json"), nlohmann::json::parse(R"({"deleteTime": -1})"));
}

TEST_F(ServerProfileManagerTest, AProfileThatCannotBePreparedLeavesTheOldFilesAndUnlocksTheSaver) {
    // A file where the staging folder goes: nothing can be prepared.
    Write(ServerProfileManager::StagingFolderName, "x");
    std::vector<UserDataElementInfo> elements(1);
    elements[0].Path = "Main";
    elements[0].FileName = "persistent.json";
    elements[0].Content = platform::json::Parse(R"({"level": 12})");

    // Preparation comes before the first move, so the exception leaves the live tree untouched:
    // Main still has level 3 and Event7 is in place.
    EXPECT_ANY_THROW(manager_.ApplyProfile(elements));

    EXPECT_EQ(Read("Main/persistent.json"), nlohmann::json::parse(R"({"level": 3})"));
    EXPECT_TRUE(fs::exists(root_ / "Event7/level.json"));
    // The saver must be unlocked on the failing path too, or the game could not save locally for
    // the rest of the run.
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
}

TEST_F(ServerProfileManagerTest, AnApplyCutShortBetweenItsMovesIsRolledBackByTheNextManagerOrApply) {
    // The tree a kill leaves mid-swap: the old Main and Event7 and the old global file set aside in
    // the backup, a half-written new Main and the new global file live, the staging folder still there.
    const auto leaveInterruptedApply = [this] {
        const std::string backup = ServerProfileManager::BackupFolderName;
        const std::string staging = ServerProfileManager::StagingFolderName;
        // Written before Main is moved, so it ends up only in the backup. Finding it again later
        // proves that the old folder came back.
        Write("Main/keys.json", R"({"keys": 1})");
        Write("cacheData/config.json", R"({"cached": true})");
        // Files from the root are set aside in .global, apart from the folders that stand beside
        // it in the backup.
        fs::create_directories(root_ / backup / ".global");
        fs::rename(root_ / "Main", root_ / backup / "Main");
        fs::rename(root_ / "Event7", root_ / backup / "Event7");
        fs::rename(root_ / "statistics.json", root_ / backup / ".global" / "statistics.json");
        // The folder was renamed away, so this creates a new Main that holds one file at level 12
        // and lacks keys.json.
        Write("Main/persistent.json", R"({"level": 12})");
        Write("statistics.json", R"({"a": 2})");
        // A file that was prepared but never moved. The rollback has to drop it together with the
        // staging folder.
        Write(staging + "/.global/other.json", R"({"new": true})");
    };
    const auto expectOldFolders = [this](bool eventKept) {
        // Level 3 is the backup's value and 12 the half-applied one, so this tells a restored
        // folder from one left as the interruption had it.
        EXPECT_EQ(Read("Main/persistent.json"), nlohmann::json::parse(R"({"level": 3})"));
        EXPECT_EQ(Read("Main/keys.json"), nlohmann::json::parse(R"({"keys": 1})"));
        EXPECT_EQ(Read("statistics.json"), nlohmann::json::parse(R"({"a": 1})"));
        EXPECT_EQ(Read("cacheData/config.json"), nlohmann::json::parse(R"({"cached": true})"));
        // Only the restart keeps Event7. In the second scenario the apply that follows the
        // rollback removes it again, because its profile names only Main.
        if (eventKept) {
            EXPECT_EQ(Read("Event7/level.json"), nlohmann::json::parse(R"({"gates": 2})"));
        }
        EXPECT_FALSE(fs::exists(root_ / ServerProfileManager::BackupFolderName));
        EXPECT_FALSE(fs::exists(root_ / ServerProfileManager::StagingFolderName));
        // The log line shows that a rollback really ran, not just that the files happen to look
        // right.
        EXPECT_TRUE(capture_.Contains("interrupted profile apply are back in place"));
    };

    {
        SCOPED_TRACE("a new manager");
        leaveInterruptedApply();
        // No method is called on this manager: constructing it must be enough to restore the tree,
        // so that nothing reads half-applied files after a restart.
        ServerProfileManager restarted{profileService_,
                                       {authorizationRecord_, records_.statistics},
                                       server,
                                       context,
                                       saver_,
                                       sender,
                                       authorization_,
                                       saveData_,
                                       {}};
        expectOldFolders(true);
    }
    {
        SCOPED_TRACE("the next apply");
        // Without this the message from the first scenario would satisfy the check for the second.
        capture_.Clear();
        leaveInterruptedApply();
        // The profile carries only Main's other file: the rest of Main must be the old one, not
        // the half-applied one the kill left.
        std::vector<UserDataElementInfo> elements(1);
        elements[0].Path = "Main";
        elements[0].FileName = "rewards.json";
        elements[0].Content = platform::json::Parse(R"({"claimed": 5})");

        // The rollback has to come before the new Main is built. Otherwise the half-applied folder
        // would be the base, with level 12 and no keys.json, and the backup would be mixed up with
        // the new one.
        manager_.ApplyProfile(elements);

        expectOldFolders(false);
        EXPECT_EQ(Read("Main/rewards.json"), nlohmann::json::parse(R"({"claimed": 5})"));
        EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    }
}

TEST_F(ServerProfileManagerTest, ASendThatOutlivesDisposalEndsAsCancelledWithoutEffect) {
    LoopbackGameServer::Reply slow = LoopbackGameServer::Json(R"({"version": 5})");
    // Long enough for the disposal below to happen while the answer is still outstanding.
    slow.DelayMilliseconds = 200;
    peer.ReplyNext(slow);
    platform::task::Task<SaveProfileResult> send = manager_.SendProfile();
    // One frame lets the send make progress before the manager is disposed.
    RunFrame();
    manager_.Dispose();
    // The task still ends after disposal, and with a result instead of a thrown exception, so a
    // caller waiting on it is neither stuck nor surprised.
    const SaveProfileResult result = Await(std::move(send));
    EXPECT_FALSE(result.Success);
    // The cancellation is looked up in the exception the result carries, which sets this end apart
    // from a refused or timed-out save.
    EXPECT_NE(FindException<platform::task::OperationCanceledException>(result.Exception), nullptr);

    // The player is still signed in, so it is the disposal alone that makes this save point do
    // nothing.
    manager_.OnSavePointTriggered();
    EXPECT_FALSE(manager_.IsProfileSaveInProcess());
}

}  // namespace
}  // namespace tobrins::server
