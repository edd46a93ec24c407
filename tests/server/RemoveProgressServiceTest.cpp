/*
 * Exercises the removal of a player's progress: the request, its cancellation, a game start
 * refused because of it, and the wipe once its time has passed. A fixture joins the service,
 * authorization and sender to a loopback server, with a temporary data directory and a fixed
 * clock. Tests queue server replies or plant resetProgress.json, run the service, then check its
 * state, the file, the log and the requests the peer received. Initialize loads the record, so a
 * planted file has to be written before that call.
 */
#include "server/RemoveProgressService.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/ServerTime.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "server/Endpoints.h"
#include "server/InternalServerErrorException.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/SessionClientDataProvider.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/IAppleSingInDataProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using platform::device::AtomicFile;
using platform::device::DataDirectory;
using platform::device::FileSystem;
using testing::LoopbackGameServer;
using testing::SessionTestProxy;

// The fixed current time of these tests. Deletion times are written as offsets from it, so results
// do not depend on the real clock.
constexpr std::int64_t RemovalTestNow = 1'800'000'000;

// UserDataSaver needs a supervisor to be constructed; this one reports no recent ANR and ignores
// pause and resume.
class RemovalTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// The returned reference points into this object, so it is valid only while the object lives, and
// repeated calls reach the same record.
class RemovalTestAppleRecords final : public userdata::IAppleSingInDataProvider {
public:
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return apple; }
    SessionTestProxy<userdata::AppleSingInData> apple;
};

// A status-400 answer of the consent kind, with the parameters given.
LoopbackGameServer::Reply RemovalTestGdprError(const std::string& text, const nlohmann::json& params) {
    nlohmann::json error = {{"exception", "App/GDPRException"}, {"text", text}};
    // A null argument leaves the key out altogether instead of sending a null value, which gives
    // the cases where the refusal names no removal time.
    if (!params.is_null()) {
        error["params"] = params;
    }
    LoopbackGameServer::Reply reply = LoopbackGameServer::Json(nlohmann::json{{"error", error}}.dump());
    reply.Status = 400;
    return reply;
}

// The service over a data directory of its own and the client's stack against the loopback peer.
class RemoveProgressServiceTest : public testing::GameServerFixture {
protected:
    // The members, service_ included, are already constructed when this body runs. The directories
    // set here therefore apply from the first Initialize or save onwards, not during construction.
    RemoveProgressServiceTest() {
        common::ServerTime::SetCurrentUtcSource([] { return RemovalTestNow; });
        root_ = directory_.Path() / "data";
        fs::create_directories(root_);
        DataDirectory::SetDirectory(root_);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        // authorization_ was constructed from sender, and sender needs authorization_ in turn, so
        // this second step closes the circle once both exist.
        sender.Initialize(context, authorization_);
        // Tests begin signed in with a known token, so a signed-out state or a token found in a
        // request or file can be traced to the calls under test.
        context.AuthToken = "SECRET-SESSION";
        authorization_.UpdateAuthorizationState(true);
    }
    // These hooks are static and would carry over into the next test of the process. The body runs
    // before the members are destroyed, so the temporary directory still exists while the paths
    // are cleared.
    ~RemoveProgressServiceTest() override {
        AtomicFile::SetFaultInjector({});
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        DataDirectory::SetDirectory({});
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A failed ASSERT_TRUE leaves only this helper, not the calling test; the test is marked
    // failed but runs on. The macro also requires the function to return void.
    void Write(const fs::path& relative, const std::string& text = "{}") const {
        fs::create_directories((root_ / relative).parent_path());
        ASSERT_TRUE(FileSystem::WriteAllText(root_ / relative, text));
    }
    // An absent file gives nullopt, which tests use to show that nothing was stored. Malformed
    // JSON throws from parse instead.
    std::optional<nlohmann::json> Record() const {
        const std::optional<std::string> text = FileSystem::ReadAllText(root_ / "resetProgress.json");
        if (!text) {
            return std::nullopt;
        }
        return nlohmann::json::parse(*text);
    }
    // Lists only the top level, so the contents of a kept directory need a check of their own. The
    // set makes comparison independent of the iteration order.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    std::vector<nlohmann::json> Bodies(const std::string& endpoint) const {
        std::vector<nlohmann::json> bodies;
        for (const LoopbackGameServer::Request& request : peer.Received(endpoint)) {
            bodies.push_back(nlohmann::json::parse(request.Body));
        }
        return bodies;
    }
    // A record with this deletion time, as an earlier run wrote it, then the start-up step.
    void StartWithDeleteTime(std::int64_t deleteTime) {
        // Overwrites the record left by an earlier case, which lets table-driven tests restart the
        // same service_ again and again.
        Write("resetProgress.json",
              nlohmann::json{{"deleteTime", deleteTime}, {"tokenOnRequest", ""}}.dump());
        Await(service_.Initialize());
    }

    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    fs::path root_;
    RemovalTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    testing::SessionTestRecords records_;
    testing::SessionTestPlayer player_;
    SessionClientDataProvider sessions_{records_, records_, player_};
    SessionTestProxy<userdata::AuthorizationData> authorizationRecord_;
    SessionTestProxy<userdata::FirstEnterData> firstEnter_;
    RemovalTestAppleRecords apple_;
    // Declaration order matters from here up: the records and sessions_ are passed in here, and
    // service_ below takes authorization_. Moving a user above what it uses would hand over an
    // object not yet constructed.
    AuthorizationService authorization_{
        {authorizationRecord_, firstEnter_, apple_},   sender, server, context, sessions_,
        [] { return GameServerSecrets{"salt", 3, 5}; }};
    // The lambda given to service_ reads this field at each call, so a test can change it after
    // construction, but must do so before the start-up step it should affect.
    bool clockSynced_ = true;
    RemoveProgressService service_{context, sender,         server,
                                   saver_,  authorization_, [this] { return clockSynced_; }};
};

// With a reply of now plus 7 * 86400, the stored deletion time is 1'800'604'800. The file is read
// straight after the await, so the record must be on disk by the time the request completes.
TEST_F(RemoveProgressServiceTest,
       AnAcceptedRequestSignsOutKeepsTheQueueBlockedAndStoresTheTimeAndASealedToken) {
    peer.On(Endpoints::AskForRemove, [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(nlohmann::json{{"time", RemovalTestNow + 7 * 86400}}.dump());
    });
    int successes = 0;
    const platform::reactive::Disposable subscription =
        service_.RemoveRequestSuccess().Subscribe([&successes](platform::reactive::Unit) { ++successes; });

    EXPECT_TRUE(Await(service_.RequestRemoveProgress()));

    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(authorization_.AuthorizationState());
    EXPECT_TRUE(sender.IsBlockQueuedTransactions());
    EXPECT_EQ(service_.DeleteTime(), RemovalTestNow + 7 * 86400);
    EXPECT_EQ(service_.GetUserRemoveProgressState(), UserRemoveProgressState::Requested);
    const std::optional<nlohmann::json> record = Record();
    ASSERT_TRUE(record.has_value()) << "the request is forced to disk at once";
    EXPECT_EQ((*record)["deleteTime"], RemovalTestNow + 7 * 86400);
    const std::string token = (*record)["tokenOnRequest"];
    // Searching backwards from position 0 can match only at position 0, so this is a starts-with
    // check.
    EXPECT_EQ(token.rfind("sealed:", 0), 0u) << "the token never reaches the file in the clear";
    EXPECT_EQ(FileSystem::ReadAllText(root_ / "resetProgress.json")->find("SECRET-SESSION"),
              std::string::npos);
    subscription.Dispose();
}

TEST_F(RemoveProgressServiceTest, ARefusedOrInconsistentRequestUnblocksTheQueueAndStoresNothing) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        bool logsTheTime;
    };
    // The granted time must lie strictly in the future: a reply equal to now is refused just like
    // one 60 earlier. The cases can share one service because a refusal leaves the player signed
    // in with no record.
    const Case cases[] = {
        {"server error", RemovalTestGdprError("User already asked for remove!", nullptr), false},
        {"time now", LoopbackGameServer::Json(nlohmann::json{{"time", RemovalTestNow}}.dump()), true},
        {"time past", LoopbackGameServer::Json(nlohmann::json{{"time", RemovalTestNow - 60}}.dump()), true},
        {"unavailable", LoopbackGameServer::Status(503), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture keeps messages from earlier cases, so the text check alone could be met by
        // an old entry. Comparing counts shows that this case logged an error itself.
        const std::size_t errorsBefore = capture_.Count(platform::log::LogLevel::Error);
        peer.ReplyNext(c.reply);

        EXPECT_FALSE(Await(service_.RequestRemoveProgress()));

        EXPECT_FALSE(sender.IsBlockQueuedTransactions());
        EXPECT_TRUE(authorization_.AuthorizationState());
        EXPECT_EQ(service_.GetUserRemoveProgressState(), UserRemoveProgressState::NotRequested);
        EXPECT_FALSE(Record().has_value());
        if (c.logsTheTime) {
            EXPECT_GT(capture_.Count(platform::log::LogLevel::Error), errorsBefore);
            EXPECT_TRUE(capture_.Contains("less then current user time: " + std::to_string(RemovalTestNow)));
        }
    }
}

TEST_F(RemoveProgressServiceTest, CancellationClearsTheRemovalWhenTheServerTakesItOrHadNone) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        bool answer;
        bool published;
        std::int64_t deleteTimeAfter;
    };
    const std::int64_t pending = RemovalTestNow + 3600;
    // The answer and the success event differ on purpose in the second row: when the server had no
    // removal, the call returns true and clears the time to -1, yet publishes no success. Other
    // failures keep the pending time, so the player can try again.
    const Case cases[] = {
        {"accepted", LoopbackGameServer::Json("{}"), true, true, -1},
        {"none requested",
         RemovalTestGdprError(InternalServerErrorException::RemoveNotRequestedText, nullptr), true, false,
         -1},
        {"other refusal", LoopbackGameServer::ServerError("ValidatorException", "no"), false, false, pending},
        {"unavailable", LoopbackGameServer::Status(503), false, false, pending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the pending removal, since a case that succeeded has just cleared it to -1.
        StartWithDeleteTime(pending);
        std::vector<std::int64_t> starts;
        int successes = 0;
        const platform::reactive::Disposable startSubscription =
            service_.RemoveCancelRequestStart().Subscribe(
                [&starts](std::int64_t left) { starts.push_back(left); });
        const platform::reactive::Disposable successSubscription =
            service_.RemoveCancelRequestSuccess().Subscribe(
                [&successes](platform::reactive::Unit) { ++successes; });
        peer.ReplyNext(c.reply);

        EXPECT_EQ(Await(service_.CancelRemoveProgress()), c.answer);

        // The start event carries the time left, not the deletion time: 1'800'003'600 minus
        // 1'800'000'000 is 3600. It is published once per attempt, even when the server then
        // refuses.
        EXPECT_EQ(starts, std::vector<std::int64_t>{3600});
        EXPECT_EQ(successes, c.published ? 1 : 0);
        EXPECT_EQ(service_.DeleteTime(), c.deleteTimeAfter);
        // Clearing keeps the file and writes -1 into it; the record is not deleted.
        EXPECT_EQ((*Record())["deleteTime"], c.deleteTimeAfter);
        startSubscription.Dispose();
        successSubscription.Dispose();
    }
}

TEST_F(RemoveProgressServiceTest, ACancellationWhileSignedOutSpeaksWithTheTokenOfTheRequest) {
    peer.On(Endpoints::AskForRemove, [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(nlohmann::json{{"time", RemovalTestNow + 600}}.dump());
    });
    peer.On(Endpoints::CancelRemove,
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    ASSERT_TRUE(Await(service_.RequestRemoveProgress()));

    // The next run: the session has no token yet, the record comes from the file.
    context.AuthToken.reset();
    // A second service over the same directory plays the restarted game. It has no state from
    // service_, so the token it sends must come from the sealed value in the file.
    RemoveProgressService restarted{context, sender, server, saver_, authorization_, [] { return true; }};
    Await(restarted.Initialize());
    EXPECT_TRUE(Await(restarted.CancelRemoveProgress()));
    EXPECT_FALSE(context.AuthToken.has_value()) << "the kept token never becomes the session's";
    // Signed in again: the session's own token goes.
    context.AuthToken = "SECRET-NEW";
    // The first cancellation already succeeded, but a further call still goes to the server, which
    // makes the choice of token visible in a second request.
    EXPECT_TRUE(Await(restarted.CancelRemoveProgress()));

    const std::vector<nlohmann::json> cancels = Bodies(Endpoints::CancelRemove);
    ASSERT_EQ(cancels.size(), 2u);
    EXPECT_EQ(cancels[0]["at"], "SECRET-SESSION");
    EXPECT_EQ(cancels[1]["at"], "SECRET-NEW");
}

// An unsealed token must still load, be sealed when the record is next written, and unseal to the
// same value. The failed start serves as that write, because it brings a new deletion time.
TEST_F(RemoveProgressServiceTest, APlainTokenOfAnOlderRecordIsSealedAtItsNextSave) {
    Write("resetProgress.json",
          nlohmann::json{{"deleteTime", RemovalTestNow + 5}, {"tokenOnRequest", "SECRET-PLAIN"}}.dump());
    Await(service_.Initialize());
    AuthorizationService::LoginResult refused;
    refused.Exception = std::make_exception_ptr(
        InternalServerErrorException(Error{"App/GDPRException",
                                           "removal pending",
                                           {{"removeTime", std::to_string(RemovalTestNow + 99)}},
                                           {},
                                           {}}));

    // The new time arrives as text and replaces now plus 5 with now plus 99, while the token
    // loaded from the file is kept.
    service_.OnFailedGameStart(refused);

    const std::string text = *FileSystem::ReadAllText(root_ / "resetProgress.json");
    EXPECT_EQ(text.find("SECRET-PLAIN"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(text)["tokenOnRequest"].get<std::string>().rfind("sealed:", 0), 0u);
    EXPECT_EQ(service_.DeleteTime(), RemovalTestNow + 99);
    // Still the request's token, for a cancellation while signed out.
    context.AuthToken.reset();
    peer.On(Endpoints::CancelRemove,
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    EXPECT_TRUE(Await(service_.CancelRemoveProgress()));
    EXPECT_EQ(Bodies(Endpoints::CancelRemove).at(0)["at"], "SECRET-PLAIN");
}

TEST_F(RemoveProgressServiceTest, AFailedGameStartMarksARemovalOnlyForAConsentRefusalWithANumericTime) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        std::int64_t deleteTime;
    };
    // The time is accepted as a JSON number or as numeric text: "1800000040" is stored as
    // 1'800'000'040. Text such as "soon", a missing time or another kind of refusal leaves -1.
    const Case cases[] = {
        {"number", RemovalTestGdprError("pending", {{"removeTime", RemovalTestNow + 500}}),
         RemovalTestNow + 500},
        {"text number",
         RemovalTestGdprError("pending", {{"removeTime", std::to_string(RemovalTestNow + 40)}}),
         RemovalTestNow + 40},
        {"not a number", RemovalTestGdprError("pending", {{"removeTime", "soon"}}), -1},
        {"no time", RemovalTestGdprError("pending", nullptr), -1},
        {"other refusal", LoopbackGameServer::ServerError("ValidatorException", "no"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the time stored by the previous case would be loaded again and hide a case
        // that should end at -1. Removing a file that does not exist is no error, so the first
        // case passes too.
        fs::remove(root_ / "resetProgress.json");
        Await(service_.Initialize());
        peer.ReplyNext(c.reply);
        // The refusal goes through the real login, so the exception in the result is one built
        // from a server reply, not by hand.
        const AuthorizationService::LoginResult result = Await(
            authorization_.Authorize(userdata::GameStartType::Mobile, userdata::AuthorizationType::None, 0));
        ASSERT_FALSE(result.Success);

        service_.OnFailedGameStart(result);

        EXPECT_EQ(service_.DeleteTime(), c.deleteTime);
        EXPECT_EQ(service_.GetUserRemoveProgressState(), c.deleteTime > 1
                                                             ? UserRemoveProgressState::Requested
                                                             : UserRemoveProgressState::NotRequested);
    }
}

TEST_F(RemoveProgressServiceTest, TheStateFollowsTheDeletionTimeOnlyOnceTheClockIsSynced) {
    struct Case {
        std::int64_t deleteTime;
        bool synced;
        UserRemoveProgressState state;
    };
    // Times up to 1 count as no removal, so 1 is the upper edge of that range. In the last row the
    // time has already passed, but with an unsynced clock the removal stays requested and nothing
    // is wiped.
    const Case cases[] = {
        {-1, true, UserRemoveProgressState::NotRequested},
        {0, true, UserRemoveProgressState::NotRequested},
        {1, true, UserRemoveProgressState::NotRequested},
        {RemovalTestNow + 1, true, UserRemoveProgressState::Requested},
        {RemovalTestNow + 1, false, UserRemoveProgressState::Requested},
        {RemovalTestNow - 1, false, UserRemoveProgressState::Requested},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleteTime);
        // Has to precede the start, because the start-up step decides on the wipe using this flag.
        clockSynced_ = c.synced;
        StartWithDeleteTime(c.deleteTime);
        EXPECT_EQ(service_.GetUserRemoveProgressState(), c.state);
        EXPECT_TRUE(fs::exists(root_ / "resetProgress.json")) << "no wipe";
    }
}

// One past the deletion time with a synced clock is enough to trigger the wipe during Initialize.
// Progress files and the Main and Event7 directories go, and so does resetProgress.json, which
// returns the state to not requested.
TEST_F(RemoveProgressServiceTest, StartingPastTheDeletionTimeWipesTheDataButWhatIsKept) {
    Write("statistics.json");
    Write("Main/persistent.json");
    Write("Event7/level.json");
    Write("cacheData/serverConfigsCache.json");
    Write("old_calculator_settings.json");
    Write(RemoveProgressService::DebugConsoleVariablesFile);
    Write("preferences.json");

    StartWithDeleteTime(RemovalTestNow - 1);

    EXPECT_EQ(Entries(),
              (std::set<std::string>{"cacheData", "old_calculator_settings.json",
                                     RemoveProgressService::DebugConsoleVariablesFile, "preferences.json"}));
    // Entries sees only the directory name, so this confirms that the cache inside it survived as
    // well.
    EXPECT_TRUE(fs::exists(root_ / "cacheData" / "serverConfigsCache.json"));
    EXPECT_EQ(service_.GetUserRemoveProgressState(), UserRemoveProgressState::NotRequested);
    EXPECT_EQ(capture_.Count(platform::log::LogLevel::Error), 0u);
}

TEST_F(RemoveProgressServiceTest, AWipeThatFailsIsLoggedAndStartUpGoesOn) {
    Write("Main/persistent.json");
    Write("resetProgress.json", nlohmann::json{{"deleteTime", RemovalTestNow - 1}}.dump());
    // Something saved through the journal, which then cannot give the files up.
    AuthorizationService::LoginResult refused;
    refused.Exception = std::make_exception_ptr(InternalServerErrorException(
        Error{"GDPRException", "pending", {{"removeTime", std::to_string(RemovalTestNow - 1)}}, {}, {}}));
    service_.OnFailedGameStart(refused);
    // Installed after the saves above so that they succeed; from here on, syncing fails with an
    // I/O error while other steps pass. The fixture's destructor removes it.
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
        return step == AtomicFile::Step::Sync ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });

    platform::task::Task<> start = service_.Initialize();
    // The failure must end up in the log and not leave the task as an exception, or a disk error
    // would stop the game from starting.
    ASSERT_NO_THROW(Await(std::move(start)));

    EXPECT_TRUE(capture_.Contains("RemoveProgress> the wipe of the removed progress failed"));
    EXPECT_TRUE(fs::exists(root_ / "Main" / "persistent.json"));
}

// The cancel window of the game start: only while a removal waits for its time.
TEST_F(RemoveProgressServiceTest, TheCancelWindowOpensOnlyWhileARemovalIsRequested) {
    // Counts the calls and returns an already completed task, so awaiting the manager does not
    // wait for a player's choice.
    class CountingPopups final : public IRemoveProgressPopups {
    public:
        platform::task::Task<> ShowCancelRemovePopup() override {
            ++shown;
            return platform::task::Task<>::FromResult();
        }
        int shown = 0;
    };
    CountingPopups popups;
    RemoveProgressPopupManager manager(service_, popups);
    struct Case {
        std::int64_t deleteTime;
        int shown;
    };
    // In the last row the time has passed, so the start-up step wipes the data first and no
    // removal is left to cancel when the manager asks.
    const Case cases[] = {{-1, 0}, {RemovalTestNow + 60, 1}, {RemovalTestNow - 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleteTime);
        // The popups object is shared by the cases, so the count starts again from zero for each.
        popups.shown = 0;
        StartWithDeleteTime(c.deleteTime);
        Await(manager.TryShowCancelRemovePopup());
        EXPECT_EQ(popups.shown, c.shown);
    }
}

}  // namespace
}  // namespace tobrins::server
