/*
 * Runs the resend service with a real profile manager and deep-link service against a loopback
 * game server, and checks when an unsent code and an unsent save go out. What is unsent is kept as
 * two marks in one authorization record, which both services share. The tests steer three inputs:
 * the sign-in property, the answer of the connection checker's ping, and the fixture's own
 * reachability. After changing them, a test pumps frames through Settle, counts the requests the
 * peer received and reads the marks back.
 */
#include "server/ResendService.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/Endpoints.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/ProfileSaveData.h"
#include "server/ServerProfileManager.h"
#include "server/ServerProfileService.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using testing::LoopbackGameServer;
using testing::SessionTestProxy;
using userdata::DeepLinkSendState;

class ResendTestAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

class ResendTestAuthorization final : public IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return state.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state;
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type;
    }
    platform::reactive::ReactiveProperty<bool> state{false};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type{userdata::AuthorizationType::None};
};

class ResendTestSaveData final : public IProfileSaveDataSource {
public:
    ProfileSaveData Read() const override { return {}; }
};

// Reachability answered by the test: each ping gives `next`.
class ResendTestConnection final : public ConnectionChecker {
public:
    bool next = true;

protected:
    // The task is already completed when it is returned, so awaiting a ping involves no network
    // and no timing.
    platform::task::Task<bool> SendPing(int) override { return platform::task::Task<bool>::FromResult(next); }
};

// A code and a profile save left unsent, the services that resend them, and the peer that takes both.
class ResendServiceTest : public testing::GameServerFixture {
protected:
    // The members are already built when this body runs. The save root is redirected and both peer
    // handlers are registered before resend_ is initialized, so that a resend it starts has a
    // server to answer it.
    ResendServiceTest() {
        root_ = directory_.Path() / "files";
        fs::create_directories(root_ / "Main");
        EXPECT_TRUE(platform::device::FileSystem::WriteAllText(root_ / "Main" / "persistent.json", "{}"));
        userdata::UserDataSaver::SetSaveDirectoryForTests(root_);
        sender.Initialize(context, authorization_);
        peer.On(Endpoints::SaveDeepLinkCode,
                [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
        peer.On("profile/save", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"version": 2})");
        });
        // The connection starts lost, so that its return is a change.
        connection_.next = false;
        // Setting `next` alone changes nothing; the checker learns of it through a ping. Awaiting
        // that ping before Initialize makes the service start from a lost connection.
        Await(connection_.Ping(100));
        resend_.Initialize();
    }
    // The resend service was given the other two, so it is disposed first and cannot call into a
    // disposed one. The save directory is set through a static call rather than on saver_, so it
    // must not be left pointing into this test's temporary folder.
    ~ResendServiceTest() override {
        resend_.Dispose();
        deepLinks_.Dispose();
        profiles_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // Writes the marks straight into the record, so a test needs no failed send first. Both
    // services were built over this same record and find them there.
    void LeaveBothUnsent() {
        authorizationRecord_.ReadWrite().DeepLinkData = {DeepLinkSendState::NotSent, "CODE"};
        authorizationRecord_.ReadWrite().HasNotSentSaveRequest = true;
    }
    void SetConnection(bool reachable) {
        // The value goes in before the ping, because the ping reads it. Pinging with the same
        // value as before is no change of connection.
        connection_.next = reachable;
        Await(connection_.Ping(100));
    }
    // Runs frames until both requests of a resend have reached the peer, or a while has passed.
    void Settle(std::size_t expectedRequests, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // One deadline covers both loops, so a slow first wait leaves less time for the second.
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        // The count is the total since the fixture was built, not the number of new requests. With
        // a target that is already met, such as 0, the loop ends at once.
        while (peer.Received().size() < expectedRequests && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A request that has reached the peer is not yet answered on the client. The unsent mark
        // can be judged only after the manager has handled the answer.
        while (profiles_.IsProfileSaveInProcess() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The deep-link send has no in-progress flag to wait on here, so a few more frames let its
        // answer be handled. They also give an unexpected request a chance to start.
        RunFrames(5);
    }
    std::size_t Sent(const std::string& endpoint) const { return peer.Received(endpoint).size(); }

    platform::log::ScopedLogCapture capture_;
    platform::device::test_support::TemporaryDirectory directory_;
    fs::path root_;
    ResendTestAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    ServerProfileService profileService_;
    ResendTestAuthorization authorization_;
    SessionTestProxy<userdata::AuthorizationData> authorizationRecord_;
    testing::SessionTestRecords records_;
    ResendTestSaveData saveData_;
    // Members are built in declaration order, so the manager stands below the records, saver and
    // authorization it takes, and resend_ comes last because it takes both services.
    ServerProfileManager profiles_{
        profileService_,
        {authorizationRecord_, records_.statistics},
        server,
        context,
        saver_,
        sender,
        authorization_,
        saveData_,
        {[] {}, [] { return std::string("DEVICE-1"); }, [] { return std::string(); }}};
    DeepLinkService deepLinks_{
        {records_.statistics, authorizationRecord_}, sender, server, context, authorization_, {},
        {"tobrins.example", "fb-install.test"},      {}};
    ResendTestConnection connection_;
    ResendService resend_{connection_, profiles_, deepLinks_, authorization_};
};

TEST_F(ResendServiceTest, AReturningConnectionOrASignInResendsBothOnlyWhileSignedIn) {
    struct Step {
        const char* name;
        bool signedIn;
        bool connected;
        bool resends;
    };
    // Each row changes one of the two from the row before.
    const Step steps[] = {
        {"connection back, signed out", false, true, false},
        {"connection lost", false, false, false},
        {"signed in, offline", true, false, false},
        {"connection back, signed in", true, true, true},
        {"signed out", false, true, false},
        {"signed in, connected", true, true, true},
    };
    // Running totals, because the peer keeps the requests of earlier rows. In the fourth row
    // Settle waits for 0 + 0 + 2 = 2 requests, in the sixth for 1 + 1 + 2 = 4.
    std::size_t codes = 0;
    std::size_t saves = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The marks are set again for each row, since a resend in an earlier row clears them, and
        // before the inputs change, since that change is what starts a resend.
        LeaveBothUnsent();
        // The senders ask this fixture value, while the resend service listens to connection_. It
        // is set first, so that a resend started by the sign-in already finds the network in the
        // row's state.
        reachability.reachable = step.connected;
        authorization_.state.SetValue(step.signedIn);
        // In the last row this ping repeats the answer of the row before, so the sign-in alone
        // must cause the resend. In the fourth row it is the other way round.
        SetConnection(step.connected);
        Settle(codes + saves + (step.resends ? 2 : 0));

        codes += step.resends ? 1 : 0;
        saves += step.resends ? 1 : 0;
        EXPECT_EQ(Sent(Endpoints::SaveDeepLinkCode), codes);
        EXPECT_EQ(Sent("profile/save"), saves);
        EXPECT_EQ(authorizationRecord_.ReadOnly().DeepLinkData().State,
                  step.resends ? DeepLinkSendState::Sent : DeepLinkSendState::NotSent);
        EXPECT_EQ(authorizationRecord_.ReadOnly().HasNotSentSaveRequest(), !step.resends)
            << "a mark is cleared only by a resend that can send";
    }
}

TEST_F(ResendServiceTest, ASaveThatFoundNoInternetIsSentWhenTheConnectionReturns) {
    // A save point sends nothing while signed out, so the sign-in comes first. The mark is then
    // left by the manager itself, not written by the test.
    authorization_.state.SetValue(true);
    reachability.reachable = false;
    profiles_.OnSavePointTriggered();
    Settle(0);
    ASSERT_TRUE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
    EXPECT_EQ(Sent("profile/save"), 0u);

    // Reachability returns before the checker reports it. In the other order the resend could run
    // into the missing network again and leave the mark set.
    reachability.reachable = true;
    SetConnection(true);
    Settle(1);

    EXPECT_EQ(Sent("profile/save"), 1u);
    EXPECT_FALSE(authorizationRecord_.ReadOnly().HasNotSentSaveRequest());
}

TEST_F(ResendServiceTest, AfterFirstLoadResendsOncePerRun) {
    authorization_.state.SetValue(true);
    Settle(0);  // the sign-in's own resend finds nothing to send
    ASSERT_EQ(peer.Received().size(), 0u);

    LeaveBothUnsent();
    // The checker still reports the connection as lost from the constructor, so this resend comes
    // from the call itself and not from a change of connection or sign-in.
    resend_.AfterFirstLoad();
    Settle(2);
    EXPECT_EQ(Sent(Endpoints::SaveDeepLinkCode), 1u);
    EXPECT_EQ(Sent("profile/save"), 1u);

    LeaveBothUnsent();
    resend_.AfterFirstLoad();  // a reload of the scene
    // Waits for a third request that must not come, so the wait runs to its limit, shortened here
    // to half a second. The total then stays at one code and one save.
    Settle(3, std::chrono::milliseconds(500));
    EXPECT_EQ(peer.Received().size(), 2u);
}

}  // namespace
}  // namespace tobrins::server
