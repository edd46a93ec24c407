#include "server/ProgressAndAuthManager.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/IAuthorization.h"
#include "server/IProfileComparator.h"
#include "server/IProgressAndAuthPopups.h"
#include "server/ProfileSaveData.h"
#include "server/ServerProfileManager.h"
#include "server/ServerProfileService.h"
#include "server/SessionClientDataProvider.h"
#include "server/SessionTestRecords.h"
#include "server/TimeTransaction.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/AppleSingInData.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/IAppleSingInDataProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
namespace task = platform::task;
using platform::log::ExceptionMessage;
using platform::log::LogLevel;
using testing::LoopbackGameServer;
using testing::SessionTestProxy;
using userdata::AuthorizationType;
using userdata::GameStartType;

// Answers at once with a completed task, so a sign-in never waits for the provider itself. Both
// kinds of login go into the one counter signIns, so a test can't tell a forced login from a plain
// one by it.
class ManagerTestProvider final : public IAuthorization {
public:
    task::Task<BaseAuthParams> LogIn() override {
        ++signIns;
        return Answer();
    }
    task::Task<BaseAuthParams> ForceLogIn() override {
        ++signIns;
        return Answer();
    }
    void LogOut() override { ++logOuts; }
    void Dispose() override {}

    int signIns = 0;
    bool succeed = true;
    std::string id = "SOCIAL-FB";
    int logOuts = 0;

private:
    task::Task<BaseAuthParams> Answer() const {
        // On failure only the exception is filled in, and status, id and token keep their
        // defaults. On success the token carries the "SECRET-" prefix that the fixture's
        // destructor searches the log for.
        BaseAuthParams params;
        if (succeed) {
            params.Status = true;
            params.Id = id;
            params.Token = "SECRET-PROVIDER";
        } else {
            params.Exception = std::make_exception_ptr(std::runtime_error("User cancelled login"));
        }
        return task::Task<BaseAuthParams>::FromResult(params);
    }
};

// The service takes its providers as unique_ptr and so owns what it is given. Handing it this thin
// forwarder leaves the real test provider in the fixture, where its counters and answers stay
// reachable. The referenced provider must outlive the forwarder.
class ManagerTestForwarder final : public IAuthorization {
public:
    explicit ManagerTestForwarder(ManagerTestProvider& provider) : provider_(provider) {}
    task::Task<BaseAuthParams> LogIn() override { return provider_.LogIn(); }
    task::Task<BaseAuthParams> ForceLogIn() override { return provider_.ForceLogIn(); }
    void LogOut() override { provider_.LogOut(); }
    void Dispose() override {}

private:
    ManagerTestProvider& provider_;
};

// Answers as the test says and counts the questions.
class ManagerTestComparator final : public IProfileComparator {
public:
    // Only this full comparison raises `compares`. A test that finds the counter at 0 has shown
    // that the decision fell earlier, even if the balance versions were asked about.
    ProfileComparatorResult Compare(const std::vector<userdata::UserDataElementInfo>& profile,
                                    const KeysAndCrowns*) override {
        ++compares;
        lastProfile = profile;
        return result;
    }
    // Has its own verdict, Equal unless a test changes it, so that the version check can stop a
    // sign-in independently of `result`.
    ProfileComparatorResult CompareBalanceVersions(
        const std::vector<userdata::UserDataElementInfo>&) override {
        ProfileComparatorResult versions;
        versions.CompareResult = balance;
        return versions;
    }

    ProfileComparatorResult result;
    ProfileCompareResult balance = ProfileCompareResult::Equal;
    int compares = 0;
    std::vector<userdata::UserDataElementInfo> lastProfile;
};

// The player's answers; an info popup stays open until the test closes it when `holdInfo` is set.
class ManagerTestPopups final : public IProgressAndAuthPopups {
public:
    // Completes immediately; true keeps the local progress, false takes the server's copy. What
    // was shown is stored so that a test can look at it.
    task::Task<bool> ChooseProgress(const ProfileComparatorResult& result) override {
        ++choices;
        shown = result;
        return task::Task<bool>::FromResult(keepCurrent);
    }
    // Records each popup as "textKey|headerKey", so that one string comparison covers both keys.
    // Without `holdInfo` the popup counts as closed at once.
    task::Task<> ShowInfoUntilClosed(std::string textKey, std::string headerKey) override {
        infos.push_back(textKey + "|" + headerKey);
        if (!holdInfo) {
            return task::Task<>::FromResult();
        }
        // A new source replaces whatever was there, so only the latest held popup can be closed.
        open.emplace();
        return open->Task();
    }
    void Close() {
        ASSERT_TRUE(open.has_value());
        // The source is moved out and the member emptied before the result is set, because the
        // code waiting for the popup may run inside TrySetResult and could open the next popup.
        // Resetting afterwards would throw that new one away.
        task::TaskCompletionSource<> closing = std::move(*open);
        open.reset();
        closing.TrySetResult();
    }

    bool keepCurrent = true;
    bool holdInfo = false;
    int choices = 0;
    std::optional<ProfileComparatorResult> shown;
    std::vector<std::string> infos;
    std::optional<task::TaskCompletionSource<>> open;
};

// A subscription that ends with its scope.
struct ManagerTestSubscription {
    // Declare a subscription after the vector or counter its callback captures by reference:
    // locals are destroyed in reverse order, so the callback is then gone before its target.
    mutable platform::reactive::Disposable handle;
    ~ManagerTestSubscription() { handle.Dispose(); }
};

// Keeps the Apple sign-in record in memory, only because the service's constructor asks for such a
// provider.
class ManagerTestAppleRecords final : public userdata::IAppleSingInDataProvider {
public:
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return apple; }
    SessionTestProxy<userdata::AppleSingInData> apple;
};

// Does nothing and reports no recent ANR, which is all the saver needs here.
class ManagerTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// Hands out empty save data; the tests look at the files on disk and at the request bodies
// instead.
class ManagerTestSaveData final : public IProfileSaveDataSource {
public:
    ProfileSaveData Read() const override { return {}; }
};

// What the peer's game starts answer: the device account 42 and the Facebook account 4242, each
// with the profile model the test sets (none by default).
struct ManagerTestServerState {
    // The next game starts that fail with status 502.
    std::atomic<int> failingStarts{0};
    // What the time requests are refused with while set.
    std::mutex mutex;
    // Guarded by the mutex, since the test writes it while the peer's handler reads it. An empty
    // string means that time requests are answered normally.
    std::string timeRefusal;
    // The models map a file key to its content, as sent under mobileData.files. The handler reads
    // them without the mutex, so set them before starting the request that should see them.
    std::map<std::string, std::string> deviceModel;
    std::map<std::string, std::string> facebookModel;
    // Reappears as context.DataVersion 12 and as the text "12" in the published sign-in result.
    int profileVersion = 12;
};

// Builds one profile entry the way the manager expects to receive it: a JSON array with a single
// file record, gzipped, then Base64 encoded. The content is parsed first so that it is embedded as
// JSON and not as a quoted string; text that isn't valid JSON throws here.
std::string ManagerTestCompressed(const std::string& path, const std::string& fileName,
                                  const std::string& content) {
    const std::string document =
        nlohmann::json::array(
            {{{"path", path}, {"fileName", fileName}, {"content", nlohmann::json::parse(content)}}})
            .dump();
    return platform::codec::Base64::Encode(platform::codec::Gzip::Compress(document));
}

// Credentials of these tests start with "SECRET-", provider account ids with "SOCIAL-": neither
// may reach the log.
class ProgressAndAuthManagerTest : public testing::GameServerFixture {
protected:
    // The members are already constructed when this body runs. The save directory, the peer's
    // handlers and the provider factory must all be in place before the service is initialized at
    // the end.
    ProgressAndAuthManagerTest() {
        // The clock stands still at the same second that the time/current handler reports, so
        // local and server time agree.
        common::ServerTime::SetCurrentUtcSource([] { return 1'700'000'000; });
        root_ = directory_.Path() / "files";
        fs::create_directories(root_ / "Main");
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        EXPECT_TRUE(
            platform::device::FileSystem::WriteAllText(root_ / "Main" / "persistent.json", R"({"level":3})"));
        // service_ is constructed with a reference to the sender, so the sender can only be given
        // the service in this second step.
        sender.Initialize(context, service_);
        // Makes a returning player the default: no first run, and the silent Google attempt
        // already spent. Tests about either of them set the flag back.
        firstEnter_.ReadWrite().IsFirstEnter = false;
        authorization_.ReadWrite().TriedGoogleAutoLogin = true;

        // The handler holds its own shared_ptr to the state. The peer belongs to the base class
        // and outlives this fixture's members, so a captured `this` could be used after those
        // members are gone.
        peer.On("game/start", [state = state_](const LoopbackGameServer::Request& request) {
            const nlohmann::json body = nlohmann::json::parse(request.Body);
            // A request without a platform name counts as the device account, and so does any name
            // other than "fb". The Google sign-in is therefore answered with account 42 and
            // deviceModel too.
            const std::string platform = body["p"].value("platformName", std::string("default"));
            const bool facebook = platform == "fb";
            // Takes one planned failure without losing count when starts overlap: a failed
            // exchange reloads `failing` and the loop tries again. With 3 planned, the first start
            // swaps 3 for 2 and answers 502, the third swaps 1 for 0, and the fourth reads 0 and
            // gets a normal answer.
            int failing = state->failingStarts.load();
            while (failing > 0 && !state->failingStarts.compare_exchange_weak(failing, failing - 1)) {
            }
            if (failing > 0) {
                return LoopbackGameServer::Status(502);
            }
            // Starts as an object so that an empty model goes out as {} and not as null.
            nlohmann::json files = nlohmann::json::object();
            for (const auto& [key, value] : facebook ? state->facebookModel : state->deviceModel) {
                files[key] = value;
            }
            return LoopbackGameServer::Json(nlohmann::json{
                {"at", facebook ? "SECRET-AT-FB" : "SECRET-AT-DEVICE"},
                {"user", {{"id", facebook ? 4242 : 42}}},
                {"game",
                 {{"session", {{"id", facebook ? 6 : 5}, {"lastIndexNumber", 17}}},
                  {"profile", {{"version", state->profileVersion}, {"mobileData", {{"files", files}}}}},
                  {"userAppsFlyer", {{"campaign", "spring"}, {"mediaSource", "ads"}}}}}}
                                                .dump());
        });
        peer.On("dataMigration/migrate", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"result":{}})");
        });
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 13})");
        });
        // The refusal is decided here and not by a queued reply, so it hits time requests only.
        peer.On("time/current", [state = state_](const LoopbackGameServer::Request&) {
            const std::lock_guard lock(state->mutex);
            if (!state->timeRefusal.empty()) {
                return LoopbackGameServer::ServerError(state->timeRefusal, "refused");
            }
            return LoopbackGameServer::Json(R"({"time": 1700000000})");
        });
        // Assigned after service_ was constructed, which works because the service's own factory
        // looks up platform_.MakeProviders only when it is called.
        platform_.MakeProviders = [this] {
            AuthorizationService::Providers providers;
            providers.emplace(AuthorizationType::Facebook, std::make_unique<ManagerTestForwarder>(facebook_));
            providers.emplace(AuthorizationType::Google, std::make_unique<ManagerTestForwarder>(google_));
            return providers;
        };
        Await(service_.Initialize());
    }
    // Runs after every test, so the check for leaked credentials and account ids covers each
    // scenario without the tests asking for it. The manager is disposed first so that what it logs
    // on the way out is searched as well.
    ~ProgressAndAuthManagerTest() override {
        manager_.Dispose();
        for (const platform::log::LogMessage& message : capture_.Messages()) {
            for (const char* hidden : {"SECRET-", "SOCIAL-"}) {
                EXPECT_EQ(message.text.find(hidden), std::string::npos) << message.text;
                EXPECT_EQ(message.details.find(hidden), std::string::npos) << message.details;
            }
        }
        // The save directory and the clock are static, shared by the whole process; leaving them
        // set would carry this fixture's temporary path and frozen time into later tests.
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
        common::ServerTime::SetCurrentUtcSource({});
    }

    // A model of another device's save, whose "Main" holds persistent.json at this level.
    static std::map<std::string, std::string> OtherDevicesModel(int level,
                                                                const char* forceUpdate = "False") {
        // The force_update flag is text, "True" or "False", as all values of the model are
        // strings. For level 9 the "Main" entry unpacks to a persistent.json of {"level":9}.
        return {{"Main", ManagerTestCompressed("Main", "persistent.json",
                                               "{\"level\":" + std::to_string(level) + "}")},
                {"device_id", "OTHER-DEVICE"},
                {"force_update", forceUpdate}};
    }
    // Differs from the other device's model only in device_id, which is this device's identifier,
    // the same one that profiles_ is given.
    static std::map<std::string, std::string> ThisDevicesModel(int level) {
        std::map<std::string, std::string> model = OtherDevicesModel(level);
        model["device_id"] = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
        return model;
    }
    // Gives -1 when the file is missing or has no level, a value no test expects, so a lost save
    // shows up as a failed comparison.
    int LocalLevel() const {
        const std::optional<std::string> text =
            platform::device::FileSystem::ReadAllText(root_ / "Main" / "persistent.json");
        return text ? nlohmann::json::parse(*text).value("level", -1) : -1;
    }
    // Counts from the start of the fixture. Tests that care about one step take the number before
    // it and compare the difference.
    std::size_t Sent(const std::string& endpoint) const { return peer.Received(endpoint).size(); }
    std::vector<nlohmann::json> Bodies(const std::string& endpoint) const {
        std::vector<nlohmann::json> bodies;
        for (const LoopbackGameServer::Request& request : peer.Received(endpoint)) {
            bodies.push_back(nlohmann::json::parse(request.Body));
        }
        return bodies;
    }
    // Runs frames until the condition holds (or fails the test after the limit).
    void RunUntil(const std::function<bool()>& condition,
                  std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit is real time, while each frame advances the game by 0.05 seconds. The short
        // sleep gives the threads that serve the requests a chance to run between frames.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT inside a helper leaves only the helper. The calling test is marked as failed
        // but goes on with its next line.
        ASSERT_TRUE(condition()) << "the condition did not come true in time";
    }
    // A request the peer refuses with this server error, which the sender publishes.
    // (Through the handler, so that no game start running meanwhile takes the refusal.)
    void RefuseARequestWith(const char* exception) {
        {
            // The lock ends with this block, before the request is awaited. The handler needs the
            // same mutex to answer, so holding it across Await would leave the request without a
            // reply.
            const std::lock_guard lock(state_->mutex);
            state_->timeRefusal = exception;
        }
        // The request is complete when Await returns, so the refusal can be cleared again without
        // racing the handler that should read it.
        TimeTransaction time(server, context);
        Await(sender.ExecuteTransaction(time));
        const std::lock_guard lock(state_->mutex);
        state_->timeRefusal.clear();
    }
    // Brings the manager to the signed-in device account 42, the starting point of the tests about
    // tokens, sessions and sign-out.
    void SignInAtStart() {
        Await(manager_.Initialize());
        ASSERT_TRUE(manager_.AuthorizationState());
    }

    // Declared first so that it is created before and destroyed after the other members, and so
    // hears what they log while being built and torn down.
    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    fs::path root_;
    // Shared with the peer's handlers, which keep it alive for as long as they exist.
    std::shared_ptr<ManagerTestServerState> state_ = std::make_shared<ManagerTestServerState>();
    testing::SessionTestRecords records_;
    testing::SessionTestPlayer player_;
    // The records object serves as two of the provider's arguments, so both roles see the same
    // data.
    SessionClientDataProvider sessions_{records_, records_, player_};
    SessionTestProxy<userdata::AuthorizationData> authorization_;
    SessionTestProxy<userdata::FirstEnterData> firstEnter_;
    ManagerTestAppleRecords appleRecords_;
    ManagerTestProvider facebook_;
    ManagerTestProvider google_;
    // Not passed to the service directly: service_ gets a separate AuthorizationPlatform whose
    // factory calls into this one.
    AuthorizationPlatform platform_;
    // Refers to the members above it and to the base fixture's sender, server and context, so it
    // must stay below the records it uses.
    AuthorizationService service_{
        {authorization_, firstEnter_, appleRecords_},
        sender,
        server,
        context,
        sessions_,
        [] {
            return GameServerSecrets{"salt", 3, 5};
        },
        AuthorizationPlatform{nullptr, nullptr, nullptr, [this] { return platform_.MakeProviders(); }}};
    ManagerTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    ServerProfileService profileService_;
    ManagerTestSaveData saveData_;
    // The device identifier given here decides which server copies count as this device's own, and
    // it has to match the one in ThisDevicesModel.
    ServerProfileManager profiles_{
        profileService_,
        {authorization_, records_.statistics},
        server,
        context,
        saver_,
        sender,
        service_,
        saveData_,
        {[] {}, [] { return common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier(); },
         [] { return std::string(); }}};
    ManagerTestComparator comparator_;
    ManagerTestPopups popups_;
    // The two reload hooks have separate counters because start-up and a later change of progress
    // reload the game in different ways: startReloads_ for the first, wholeReloads_ for the
    // second.
    int startReloads_ = 0;
    int wholeReloads_ = 0;
    int quits_ = 0;
    std::int64_t sessionIndex_ = 0;
    // Gets a value when the manager calls the forced-update hook. No test completes it, so a
    // start-up that reaches the popup stays there.
    std::optional<task::TaskCompletionSource<bool>> forceUpdatePopup_;
    // Last of the members because it refers to most of the others; it is therefore the first to be
    // destroyed. It starts without popups, which a test adds through SetLateDependencies when it
    // needs them.
    ProgressAndAuthManager manager_{
        service_,
        {authorization_, firstEnter_, records_.statistics},
        context,
        profiles_,
        comparator_,
        nullptr,
        saver_,
        sender,
        nullptr,
        ProgressAndAuthHooks{[this](std::int64_t index) { sessionIndex_ = index; },
                             [this]() -> task::Task<> {
                                 ++startReloads_;
                                 return task::Task<>::FromResult();
                             },
                             [this]() -> task::Task<> {
                                 ++wholeReloads_;
                                 return task::Task<>::FromResult();
                             },
                             [this]() -> task::Task<bool> {
                                 forceUpdatePopup_.emplace();
                                 return forceUpdatePopup_->Task();
                             },
                             [this] { ++quits_; }}};
};

// The start-up decisions, from the sign-in's answer and the comparison.
TEST_F(ProgressAndAuthManagerTest, AtStartUpTheServersCopyIsTakenOnlyWhenItIsAhead) {
    // `model` is what the server holds, `comparison` what the comparator would say if asked, and
    // `compared` whether it is asked at all. The local save starts at level 3, so `localLevel`
    // shows which side won.
    struct Case {
        const char* name;
        std::map<std::string, std::string> model;
        bool firstRun;
        ProfileCompareResult comparison;
        bool compared;
        int localLevel;
        bool forceSave;
    };
    // The scripted verdict often points the other way on purpose. This device's copy at level 9 is
    // ignored although the comparator would take it, and the forced copy at level 2 is taken
    // although the comparator would keep the local one. On a first run even this device's copy is
    // compared.
    const Case cases[] = {
        {"no copy on the server", {}, false, ProfileCompareResult::TakeRemote, false, 3, false},
        {"this device's copy", ThisDevicesModel(9), false, ProfileCompareResult::TakeRemote, false, 3, false},
        {"another device's copy, ahead", OtherDevicesModel(9), false, ProfileCompareResult::TakeRemote, true,
         9, false},
        {"another device's copy, behind", OtherDevicesModel(1), false, ProfileCompareResult::TakeCurrent,
         true, 3, false},
        {"this device's copy on a first run", ThisDevicesModel(9), true, ProfileCompareResult::TakeRemote,
         true, 9, false},
        {"forced copy", OtherDevicesModel(2, "True"), false, ProfileCompareResult::TakeCurrent, false, 2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have left level 9 on disk, so the save is put back to 3 before each
        // row.
        ASSERT_TRUE(
            platform::device::FileSystem::WriteAllText(root_ / "Main" / "persistent.json", R"({"level":3})"));
        state_->deviceModel = c.model;
        firstEnter_.ReadWrite().IsFirstEnter = c.firstRun;
        // Assigns into the same object, so managers that refer to the comparator see the cleared
        // counter and the new verdict.
        comparator_ = ManagerTestComparator{};
        comparator_.result.CompareResult = c.comparison;
        startReloads_ = 0;
        const std::size_t savesBefore = Sent("profile/save");
        ProgressAndAuthHooks hooks;
        hooks.ReloadGameOnStart = [this]() -> task::Task<> {
            ++startReloads_;
            return task::Task<>::FromResult();
        };
        // A manager of its own for each row, so that nothing remembered from one start-up decides
        // the next. The fixture's manager_ is never initialized in this test.
        ProgressAndAuthManager manager{service_,    {authorization_, firstEnter_, records_.statistics},
                                       context,     profiles_,
                                       comparator_, nullptr,
                                       saver_,      sender,
                                       nullptr,     std::move(hooks)};
        std::vector<AuthData> results;
        const ManagerTestSubscription subscription{manager.AuthResultOnStartStream().Subscribe(
            [&results](const AuthData& data) { results.push_back(data); })};

        Await(manager.Initialize());

        EXPECT_EQ(comparator_.compares > 0, c.compared);
        EXPECT_EQ(LocalLevel(), c.localLevel);
        // The start-up reload happens exactly when the files were replaced, that is when the level
        // is no longer 3.
        EXPECT_EQ(startReloads_, c.localLevel != 3 ? 1 : 0);
        EXPECT_EQ(Sent("profile/save") - savesBefore, c.forceSave ? 1u : 0u);
        if (c.forceSave) {
            // The server's copy said "True", but the profile sent back says "False": taking a
            // forced copy also switches the force off on the server.
            EXPECT_EQ(Bodies("profile/save").back()["p"]["mobileProfile"]["files"]["force_update"], "False");
        }
        // The sign-in is stored in every case.
        EXPECT_TRUE(manager.AuthorizationState());
        EXPECT_EQ(authorization_.ReadOnly().Uid(), 42);
        EXPECT_EQ(authorization_.ReadOnly().GameStartType(), GameStartType::Mobile);
        EXPECT_EQ(context.AuthToken, "SECRET-AT-DEVICE");
        EXPECT_EQ(context.UserId(), 42);
        EXPECT_EQ(context.DataVersion, 12);
        EXPECT_FALSE(authorization_.ReadOnly().SyncProgressRequiredByFirstEnter());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].Success);
        // The published result carries the numbers as text: user 42, session 5 and profile version
        // 12 from the peer's answer for the device account.
        EXPECT_EQ(results[0].UID, "42");
        EXPECT_EQ(results[0].SessionId, "5");
        EXPECT_EQ(results[0].ProfileVersion, "12");
        EXPECT_EQ(results[0].GameStartType, "Mobile");
        manager.Dispose();
        // The service is shared by the rows, unlike the manager, so its signed-in state is taken
        // back by hand before the next row starts.
        service_.UpdateAuthorizationState(false);
    }
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0);
}

// The balance check comes before the comparison and before anything is stored, so a copy from a
// newer game leaves the account at 0 and the local level at 3.
TEST_F(ProgressAndAuthManagerTest, ACopyOfANewerGameHoldsTheStartUpAtTheForcedUpdateAndStoresNothing) {
    state_->deviceModel = OtherDevicesModel(9);
    comparator_.balance = ProfileCompareResult::NeedToUpdateGame;
    int outdated = 0;
    const ManagerTestSubscription subscription{
        manager_.GameIsOutdatedStream().Subscribe([&outdated](platform::reactive::Unit) { ++outdated; })};

    // Kept as a task and not awaited, because the start-up is expected never to finish while the
    // forced-update popup is open.
    task::Task<> start = manager_.Initialize();
    RunUntil([this] { return forceUpdatePopup_.has_value(); });
    // Extra frames after the popup has appeared, to show that the start-up stays held and isn't
    // just slow.
    RunFrames(10);

    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(outdated, 1);
    EXPECT_EQ(comparator_.compares, 0);
    EXPECT_FALSE(manager_.AuthorizationState());
    EXPECT_EQ(authorization_.ReadOnly().Uid(), 0);
    EXPECT_EQ(LocalLevel(), 3);
}

TEST_F(ProgressAndAuthManagerTest, AFailedStartUpSignInKeepsTheLocalProgressAndSucceedsInTheBackground) {
    state_->deviceModel = OtherDevicesModel(9);
    comparator_.result.CompareResult = ProfileCompareResult::TakeRemote;
    // Holding the popup open makes the moment between replacing the files and reloading the game
    // observable.
    popups_.holdInfo = true;
    manager_.SetLateDependencies(&popups_);
    std::vector<AuthData> atStart;
    std::vector<AuthData> inBackground;
    const ManagerTestSubscription startSubscription{manager_.AuthResultOnStartStream().Subscribe(
        [&atStart](const AuthData& data) { atStart.push_back(data); })};
    const ManagerTestSubscription backgroundSubscription{manager_.AuthResultInBackgroundStream().Subscribe(
        [&inBackground](const AuthData& data) { inBackground.push_back(data); })};

    // These two replies are used before the handlers get a turn, so the start-up sign-in fails.
    // After them the game/start handler answers again and the background retry can succeed.
    peer.ReplyNext(LoopbackGameServer::Status(502), 2);
    Await(manager_.Initialize());
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_FALSE(atStart[0].Success);
    EXPECT_FALSE(atStart[0].ExceptionMessage.empty());
    EXPECT_TRUE(atStart[0].UID.empty());
    EXPECT_FALSE(manager_.AuthorizationState());
    EXPECT_EQ(LocalLevel(), 3);

    // The retry gets through; the server's copy is ahead: it is put in place, the player is told,
    // and the game reloads only once the popup is closed.
    RunUntil([&inBackground] { return !inBackground.empty(); });
    EXPECT_TRUE(inBackground[0].Success);
    RunUntil([this] { return popups_.open.has_value(); });
    EXPECT_EQ(LocalLevel(), 9);
    // Saving is off while the player reads the popup: the game still holds the old progress in
    // memory, and a save now would overwrite the level 9 just put on disk.
    EXPECT_FALSE(saver_.IsSaveFunctionalActive());
    EXPECT_EQ(wholeReloads_, 0);
    popups_.Close();
    // The state turns to signed in only after the popup is closed; by then the reload has been
    // requested and saving is on again.
    RunUntil([this] { return manager_.AuthorizationState(); });
    EXPECT_EQ(wholeReloads_, 1);
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_EQ(popups_.infos, (std::vector<std::string>{"Authorization_Detected_More_Actual_Progress|"
                                                       "AuthorizationPopup_Header"}));
    EXPECT_EQ(context.UserId(), 42);
}

TEST_F(ProgressAndAuthManagerTest, WithoutAnyNetworkTheStartUpKeepsTheLocalProgressWithoutErrors) {
    reachability.reachable = false;
    Await(manager_.Initialize());
    // 200 frames of 0.1 seconds give 20 seconds of game time, in which a background attempt could
    // come up. Offline it must neither reach the peer nor log an error.
    RunFrames(200, 0.1);
    EXPECT_FALSE(manager_.AuthorizationState());
    EXPECT_EQ(LocalLevel(), 3);
    EXPECT_TRUE(peer.Received().empty());
    EXPECT_EQ(capture_.Count(LogLevel::Error), 0);
    EXPECT_EQ(capture_.Count(LogLevel::Exception), 0);
}

// The player's sign-in with a provider, in every row of its decisions.
TEST_F(ProgressAndAuthManagerTest, APlayersSignInLetsThePlayerChooseWhereTheProgressesDiffer) {
    // `model` is the Facebook account's copy here, and `asked` tells whether the player sees the
    // choice. The members of `expected` are success, reloading, exception and stored, in that
    // order. `migrated` marks the rows in which the local progress moves to the new account.
    struct Case {
        const char* name;
        std::map<std::string, std::string> model;
        ProfileCompareResult comparison;
        bool localUnknown;
        bool keepCurrent;
        bool asked;
        LoginData expected;
        bool migrated;
        int localLevel;
    };
    // The player is asked when the copy is from another device, when this device's copy is ahead,
    // or when the local records are unknown. The answer then outranks the comparison: in "another
    // device's copy, taken" the comparator favours the local level 3, yet level 1 is put in place.
    // Keeping the local progress is a successful sign-in that isn't stored.
    const Case cases[] = {
        {"no copy on the server",
         {},
         ProfileCompareResult::Equal,
         false,
         true,
         false,
         {true, false, nullptr, true},
         true,
         3},
        {"this device's copy, behind",
         ThisDevicesModel(1),
         ProfileCompareResult::TakeCurrent,
         false,
         true,
         false,
         {true, false, nullptr, true},
         true,
         3},
        {"this device's copy, ahead, kept",
         ThisDevicesModel(9),
         ProfileCompareResult::TakeRemote,
         false,
         true,
         true,
         {true, false, nullptr, false},
         false,
         3},
        {"this device's copy, ahead, taken",
         ThisDevicesModel(9),
         ProfileCompareResult::TakeRemote,
         false,
         false,
         true,
         {true, true, nullptr, true},
         false,
         9},
        {"another device's copy, kept",
         OtherDevicesModel(9),
         ProfileCompareResult::Equal,
         false,
         true,
         true,
         {true, false, nullptr, false},
         false,
         3},
        {"another device's copy, taken",
         OtherDevicesModel(1),
         ProfileCompareResult::TakeCurrent,
         false,
         false,
         true,
         {true, true, nullptr, true},
         false,
         1},
        {"this device's copy, local records unknown",
         ThisDevicesModel(9),
         ProfileCompareResult::Equal,
         true,
         true,
         true,
         {true, false, nullptr, false},
         false,
         3},
    };
    manager_.SetLateDependencies(&popups_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            platform::device::FileSystem::WriteAllText(root_ / "Main" / "persistent.json", R"({"level":3})"));
        state_->facebookModel = c.model;
        comparator_.result = {};
        comparator_.result.CompareResult = c.comparison;
        comparator_.result.LocalDataUnknown = c.localUnknown;
        popups_.keepCurrent = c.keepCurrent;
        popups_.choices = 0;
        wholeReloads_ = 0;
        // Goes back to a player on the device account 42 with no provider. The record, the service
        // and the context each hold part of that state, so all three are reset, or a stored
        // sign-in from one row would show in the next.
        authorization_.SetReadWrite(userdata::AuthorizationData{});
        service_.UpdateAuthorizationType(AuthorizationType::None);
        context.SetUserId(42);
        const std::size_t migrationsBefore = Sent("dataMigration/migrate");
        const std::size_t savesBefore = Sent("profile/save");
        std::vector<AuthorizationChooseData> choices;
        const ManagerTestSubscription subscription{manager_.ShowChoosePopupResultStream().Subscribe(
            [&choices](const AuthorizationChooseData& data) { choices.push_back(data); })};

        const LoginData result = Await(manager_.LogIn(AuthorizationType::Facebook, false));

        // The exception's text is printed on a mismatch, since a bare LoginData comparison would
        // not say why a sign-in failed.
        EXPECT_EQ(result, c.expected) << ExceptionMessage(result.Exception);
        EXPECT_EQ(popups_.choices, c.asked ? 1 : 0);
        EXPECT_EQ(choices.size(), c.asked ? 1u : 0u);
        // The size check above doesn't stop the test, so an empty vector has to be ruled out
        // before indexing.
        if (c.asked && !choices.empty()) {
            EXPECT_EQ(choices[0].KeepCurrent, c.keepCurrent);
            EXPECT_EQ(choices[0].SocialId, "SOCIAL-FB");
            EXPECT_EQ(choices[0].ServerId, 4242);
        }
        EXPECT_EQ(Sent("dataMigration/migrate") - migrationsBefore, c.migrated ? 1u : 0u);
        EXPECT_EQ(LocalLevel(), c.localLevel);
        EXPECT_EQ(wholeReloads_, result.ReloadingProgress ? 1 : 0);
        // Stored: the account is the one in use; otherwise nothing of it was kept.
        EXPECT_EQ(authorization_.ReadOnly().AuthorizationType(),
                  result.Stored ? AuthorizationType::Facebook : AuthorizationType::None);
        // A sign-in that isn't stored must leave the session on 42; one that is stored moves it to
        // Facebook's 4242.
        EXPECT_EQ(context.UserId(), result.Stored ? 4242 : 42);
        // Only an account without any copy gets the local progress uploaded right away. This
        // device's older copy leads to a migration but to no save.
        EXPECT_EQ(Sent("profile/save") - savesBefore, c.model.empty() ? 1u : 0u);
    }
}

TEST_F(ProgressAndAuthManagerTest, AFailedOrBrokenSignInStoresNothing) {
    // First a provider that refuses, which fails before the game server is asked for the Facebook
    // account.
    facebook_.succeed = false;
    const LoginData cancelled = Await(manager_.LogIn(AuthorizationType::Facebook, false));
    EXPECT_FALSE(cancelled.Success);
    EXPECT_FALSE(cancelled.Stored);
    EXPECT_NE(cancelled.Exception, nullptr);

    facebook_.succeed = true;
    // The value of "Main" can't be unpacked as a profile. The sign-in has to fail on that before
    // the comparator sees anything, which the counter of 0 confirms.
    state_->facebookModel = {{"Main", "not a profile"}, {"device_id", "OTHER-DEVICE"}};
    const LoginData broken = Await(manager_.LogIn(AuthorizationType::Facebook, false));
    EXPECT_FALSE(broken.Success);
    EXPECT_EQ(ExceptionMessage(broken.Exception), "Profile is Broken on server");
    EXPECT_EQ(comparator_.compares, 0);
    EXPECT_FALSE(manager_.AuthorizationState());
    EXPECT_EQ(Sent("dataMigration/migrate"), 0u);

    // Without the scene's popups the choice keeps the local progress.
    state_->facebookModel = OtherDevicesModel(9);
    // This test never calls SetLateDependencies, so nobody can be asked about the level 9 copy.
    // The sign-in itself succeeds, but the account isn't stored.
    const LoginData unasked = Await(manager_.LogIn(AuthorizationType::Facebook, false));
    EXPECT_EQ(unasked, (LoginData{true, false, nullptr, false}));
    EXPECT_EQ(LocalLevel(), 3);
}

// An answer with any member of the wrong type is a failed sign-in: the session, the records and the
// local progress stay as they were.
TEST_F(ProgressAndAuthManagerTest, AStartAnswerWithAMemberOfTheWrongTypeIsAFailedSignIn) {
    // Values the peer never sends for a device or Facebook start. If a bad answer were applied
    // even in part, 17 or the kept token would change.
    authorization_.ReadWrite().Uid = 17;
    context.AuthToken = "SECRET-KEPT";
    // Everything in this profile is well formed except "Main", which is a number where a string
    // belongs, so the fault lies at the deepest level of the answer.
    const std::string profile =
        nlohmann::json{{"version", 50}, {"mobileData", {{"files", {{"Main", 5}}}}}}.dump();
    // Several answers have a usable token or user id next to the broken member. They catch code
    // that stores the good members as it reads them, before it has looked at the whole answer.
    const std::vector<std::string> answers{
        R"({"at": 5, "user": {"id": "abc"}, "game": []})",
        R"({"at": "SECRET-AT-X", "user": {"id": "abc"}})",
        R"({"at": 5, "user": {"id": 7}})",
        R"({"at": "SECRET-AT-X", "user": {"id": 7}, "game": []})",
        R"({"at": "SECRET-AT-X", "user": {"id": 7}, "game": {"session": {"id": "five"}}})",
        R"({"at": "SECRET-AT-X", "user": {"id": 7}, "admin": "yes"})",
        R"({"at": "SECRET-AT-X", "user": {"id": 7}, "game": {"profile": )" + profile + "}}",
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        // Replaces the handler's reply for one request, so each answer is used by exactly one
        // sign-in.
        peer.ReplyNext(LoopbackGameServer::Json(answer));
        const LoginData login = Await(manager_.LogIn(AuthorizationType::Facebook, false));
        EXPECT_FALSE(login.Success);
        EXPECT_FALSE(login.Stored);
        EXPECT_FALSE(manager_.AuthorizationState());
        EXPECT_EQ(authorization_.ReadOnly().Uid(), 17);
        EXPECT_EQ(context.AuthToken, "SECRET-KEPT");
        EXPECT_EQ(LocalLevel(), 3);
    }
    // Checked once after the loop, as the captured log covers all the answers.
    EXPECT_FALSE(capture_.Contains("Authorization Succeed"));
}

TEST_F(ProgressAndAuthManagerTest, ASignOutSavesMovesTheProgressToADeviceAccountAndLiftsTheBlock) {
    // With no copy on the server the Facebook sign-in is stored without a choice, so this test
    // needs no popups.
    state_->facebookModel = {};
    SignInAtStart();
    ASSERT_EQ(Await(manager_.LogIn(AuthorizationType::Facebook, false)).Stored, true);
    ASSERT_EQ(manager_.AuthorizationTypeProperty().Value(), AuthorizationType::Facebook);
    std::vector<AuthorizationEventData> logOuts;
    const ManagerTestSubscription subscription{manager_.OnLogOutSuccess().Subscribe(
        [&logOuts](const AuthorizationEventData& data) { logOuts.push_back(data); })};

    // A save that fails ends the sign-out, and the queue goes on.
    peer.ReplyNext(LoopbackGameServer::Status(502));
    // The refused save ends the sign-out early. The result equals a default LogOutData, the player
    // stays with Facebook, and the queue must not remain blocked, or later requests would never go
    // out.
    const LogOutData failed = Await(manager_.LogOut());
    EXPECT_EQ(failed, LogOutData{});
    EXPECT_FALSE(sender.IsBlockQueuedTransactions());
    EXPECT_EQ(manager_.AuthorizationTypeProperty().Value(), AuthorizationType::Facebook);

    const std::size_t migrationsBefore = Sent("dataMigration/migrate");
    const LogOutData done = Await(manager_.LogOut());
    EXPECT_TRUE(done.Success);
    EXPECT_FALSE(sender.IsBlockQueuedTransactions());
    EXPECT_EQ(Sent("dataMigration/migrate") - migrationsBefore, 1u);
    // The move to the device account is sent with the Facebook token, so the request is made in
    // the name of the account being left.
    EXPECT_EQ(Bodies("dataMigration/migrate").back()["at"], "SECRET-AT-FB");
    EXPECT_EQ(manager_.AuthorizationTypeProperty().Value(), AuthorizationType::None);
    EXPECT_EQ(authorization_.ReadOnly().GameStartType(), GameStartType::Mobile);
    EXPECT_EQ(context.UserId(), 42);
    // One call after two sign-outs: the attempt that failed on its save never reached the
    // provider.
    EXPECT_EQ(facebook_.logOuts, 1);
    ASSERT_EQ(logOuts.size(), 1u);
    // The event describes the account that was left, with its provider id and server id 4242,
    // although the context already says 42 again.
    EXPECT_EQ(logOuts[0], (AuthorizationEventData{AuthorizationType::Facebook, "SOCIAL-FB", 4242}));
    EXPECT_EQ(LocalLevel(), 3);
}

TEST_F(ProgressAndAuthManagerTest, AnExpiredTokenIsRenewedWhileQueuedRequestsWait) {
    SignInAtStart();
    int expired = 0;
    int updated = 0;
    const ManagerTestSubscription expiredSubscription{
        manager_.TokenExpiredStream().Subscribe([&expired](platform::reactive::Unit) { ++expired; })};
    const ManagerTestSubscription updatedSubscription{
        manager_.TokenUpdatedStream().Subscribe([&updated](platform::reactive::Unit) { ++updated; })};
    // A recognizable old token, so that the value after the renewal can only come from a new game
    // start.
    context.AuthToken = "SECRET-OLD";
    const std::size_t startsBefore = Sent("game/start");

    RefuseARequestWith("TokenExpiredException");
    // The renewal runs in later frames; waiting for the update event marks its end, after which
    // the queue must be open and the handling flag cleared.
    RunUntil([&updated] { return updated == 1; });

    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Sent("game/start") - startsBefore, 1u);
    EXPECT_EQ(context.AuthToken, "SECRET-AT-DEVICE");
    EXPECT_FALSE(sender.IsBlockQueuedTransactions());
    EXPECT_FALSE(manager_.IsHandlingTokenExpire());
}

// Three failed renewals give up, and the next refusal starts the procedure again.
TEST_F(ProgressAndAuthManagerTest, AfterThreeFailedRenewalsALaterExpiredTokenIsHandledAgain) {
    SignInAtStart();
    int expired = 0;
    const ManagerTestSubscription subscription{
        manager_.TokenExpiredStream().Subscribe([&expired](platform::reactive::Unit) { ++expired; })};
    const std::size_t startsBefore = Sent("game/start");

    // Uses up all three attempts of one procedure and leaves the counter at 0 for the later one.
    state_->failingStarts = 3;
    RefuseARequestWith("TokenExpiredException");
    // The queue is blocked as soon as the refusal has been published, before any renewal has
    // finished.
    EXPECT_TRUE(sender.IsBlockQueuedTransactions());
    // A refusal during the procedure is left to it.
    RefuseARequestWith("TokenExpiredException");
    EXPECT_EQ(expired, 1);
    RunUntil([this] { return !manager_.IsHandlingTokenExpire(); });
    // Exactly three starts: the second refusal added no attempt of its own.
    EXPECT_EQ(Sent("game/start") - startsBefore, 3u);
    EXPECT_FALSE(sender.IsBlockQueuedTransactions());
    EXPECT_TRUE(capture_.Contains("[Token Expired Procedure] Can't get new token! Authorization Type: None"));

    // With no failures left the first renewal gets through, hence four starts in total and a
    // second expiry event. This also shows that giving up leaves the procedure ready to run again.
    RefuseARequestWith("TokenExpiredException");
    RunUntil([this] { return !manager_.IsHandlingTokenExpire(); });
    EXPECT_EQ(expired, 2);
    EXPECT_EQ(Sent("game/start") - startsBefore, 4u);
    EXPECT_FALSE(sender.IsBlockQueuedTransactions());
}

TEST_F(ProgressAndAuthManagerTest, ASecondSessionShowsOnePopupAndQuitsOnce) {
    // The popup stays open across both refusals, so the second one arrives while the first is
    // still being handled.
    popups_.holdInfo = true;
    manager_.SetLateDependencies(&popups_);
    SignInAtStart();
    int handled = 0;
    const ManagerTestSubscription subscription{manager_.MultiSessionExceptionStream().Subscribe(
        [&handled](platform::reactive::Unit) { ++handled; })};

    RefuseARequestWith("MultiSessionException");
    RefuseARequestWith("MultiSessionException");
    EXPECT_EQ(handled, 1);
    // Requests stay blocked while the popup is up, and the game doesn't quit before the player has
    // closed it.
    EXPECT_TRUE(sender.IsBlockQueuedTransactions());
    EXPECT_EQ(quits_, 0);
    popups_.Close();
    // No frame runs between Close and this check: quitting follows directly from the closing
    // popup.
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(popups_.infos,
              (std::vector<std::string>{"Authorization_Detect_Multi_Session|AuthorizationPopup_Header"}));
}

TEST_F(ProgressAndAuthManagerTest, AnAppliedSignInFeedsTheSessionTheCampaignAndTheDeepLinkMark) {
    std::vector<UserAppsFlyer> campaigns;
    // Subscribed before the sign-in, because the campaign is published while the sign-in is
    // applied.
    const ManagerTestSubscription subscription{manager_.CampaignStream().Subscribe(
        [&campaigns](const UserAppsFlyer& data) { campaigns.push_back(data); })};
    SignInAtStart();
    // The session continues from the lastIndexNumber of the peer's answer, 17, and not from the
    // session id 5.
    EXPECT_EQ(sessionIndex_, 17);
    ASSERT_EQ(campaigns.size(), 1u);
    EXPECT_EQ(campaigns[0].Campaign, "spring");
    ASSERT_TRUE(manager_.UserAppsFlyerData().has_value());
    EXPECT_EQ(manager_.UserAppsFlyerData()->MediaSource, "ads");
    EXPECT_EQ(authorization_.ReadOnly().OriginUserId(), 42);
    EXPECT_FALSE(records_.statistics.ReadOnly().IsUserFromDeepLink);
}

TEST_F(ProgressAndAuthManagerTest, DisposingEndsAWaitingSignInAsCancelled) {
    popups_.holdInfo = true;
    state_->facebookModel = OtherDevicesModel(9);
    comparator_.result.CompareResult = ProfileCompareResult::TakeRemote;
    // The choice waits for good: a popup that never answers.
    class NeverAnswering final : public IProgressAndAuthPopups {
    public:
        task::Task<bool> ChooseProgress(const ProfileComparatorResult&) override {
            // Lets the test wait until the sign-in really hangs on the choice before it disposes
            // the manager.
            asked = true;
            return source.Task();
        }
        bool asked = false;
        task::Task<> ShowInfoUntilClosed(std::string, std::string) override {
            return task::Task<>::FromResult();
        }
        task::TaskCompletionSource<bool> source;
    } never;
    manager_.SetLateDependencies(&never);
    // Held without Await, which would wait for an answer that comes only after the disposal.
    task::Task<LoginData> login = manager_.LogIn(AuthorizationType::Facebook, false);
    RunUntil([&never] { return never.asked; });
    ASSERT_FALSE(login.IsCompleted());
    manager_.Dispose();
    // The late answer false would mean taking the server's level 9 and reloading. After the
    // disposal it may only let the waiting sign-in end, so the level stays 3 and no reload is
    // counted.
    never.source.TrySetResult(false);
    RunFrames(2);
    ASSERT_TRUE(login.IsCompleted());
    // The cancellation arrives as a LoginData with an exception in it; the task itself doesn't
    // throw.
    const LoginData result = login.GetResult();
    EXPECT_FALSE(result.Success);
    EXPECT_NE(result.Exception, nullptr);
    EXPECT_EQ(LocalLevel(), 3);
    EXPECT_EQ(wholeReloads_, 0);
}

// Once per install the start-up also tries the silent Google sign-in; when it succeeds the game
// goes on with the Google account and compares the progress even on the same device.
TEST_F(ProgressAndAuthManagerTest, TheGoogleAutomaticSignInIsTriedOnceAndOpensTheComparison) {
    google_.id = "SOCIAL-GP";
    // Turns on the attempt that the fixture's constructor switches off.
    authorization_.ReadWrite().TriedGoogleAutoLogin = false;
    state_->deviceModel = ThisDevicesModel(9);
    comparator_.result.CompareResult = ProfileCompareResult::TakeCurrent;
    std::vector<AuthData> attempts;
    const ManagerTestSubscription subscription{manager_.GoogleAutoLoginStream().Subscribe(
        [&attempts](const AuthData& data) { attempts.push_back(data); })};

    Await(manager_.Initialize());

    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_TRUE(attempts[0].Success);
    // The event names the attempt "Google", while the stored GameStartType checked below is
    // Default once the provider account is in use.
    EXPECT_EQ(attempts[0].GameStartType, "Google");
    EXPECT_EQ(attempts[0].AuthType, "Google");
    EXPECT_TRUE(authorization_.ReadOnly().TriedGoogleAutoLogin());
    // A copy from this device would not be compared at an ordinary start-up; here the Google
    // sign-in causes it. The verdict keeps level 3, and the single migration carries that progress
    // to the Google account.
    EXPECT_EQ(comparator_.compares, 1);
    EXPECT_EQ(Sent("dataMigration/migrate"), 1u);
    EXPECT_EQ(manager_.AuthorizationTypeProperty().Value(), AuthorizationType::Google);
    EXPECT_EQ(authorization_.ReadOnly().GameStartType(), GameStartType::Default);
    EXPECT_EQ(LocalLevel(), 3);

    // The next start does not try again.
    ProgressAndAuthManager next{service_,    {authorization_, firstEnter_, records_.statistics},
                                context,     profiles_,
                                comparator_, nullptr,
                                saver_,      sender,
                                nullptr,     ProgressAndAuthHooks{}};
    // Taken before the second start, since the first one has already used the provider. An
    // unchanged count shows that the stored TriedGoogleAutoLogin mark holds for a new manager as
    // well.
    const int signInsBefore = google_.signIns;
    Await(next.Initialize());
    EXPECT_EQ(google_.signIns, signInsBefore);
    EXPECT_EQ(Sent("dataMigration/migrate"), 1u);
    next.Dispose();
}

}  // namespace
}  // namespace tobrins::server
