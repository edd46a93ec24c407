/*
 * Feeds links to a DeepLinkService from its several sources and follows each to what it leaves
 * behind: a stored code with its send state, a request at the loopback peer, analytics entries and
 * three output streams. A link to the service's own domain yields a code, which stays NotSent
 * while the player is signed out or the server cannot be reached, and becomes Sent once the peer
 * accepts it. Links that come before Initialize wait for it; later ones are handled at once. A
 * send set off by a link gives the test no task to await, so the stored state is watched instead.
 */
#include "server/DeepLinkService.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "server/Endpoints.h"
#include "server/IAuthorizationStateProvider.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/AuthorizationData.h"

namespace tobrins::server {
namespace {

using testing::LoopbackGameServer;
using testing::SessionTestProxy;
using userdata::DeepLinkSendState;

// The links in the tests spell these two hosts out, so a change here has to be made there as well.
constexpr const char* DeepLinkTestDomain = "tobrins.example";
constexpr const char* DeepLinkTestFbHost = "fb-install.test";

class DeepLinkTestAuthorization final : public IAuthorizationStateProvider {
public:
    bool AuthorizationState() const override { return state.Value(); }
    platform::reactive::ReadOnlyReactiveProperty<bool> AuthorizationStateProperty() const override {
        return state;
    }
    platform::reactive::ReadOnlyReactiveProperty<userdata::AuthorizationType> AuthorizationTypeProperty()
        const override {
        return type;
    }
    // Signed in by default. A test that wants a code kept rather than sent sets this to false
    // before the link comes.
    platform::reactive::ReactiveProperty<bool> state{true};
    platform::reactive::ReactiveProperty<userdata::AuthorizationType> type{userdata::AuthorizationType::None};
};

// What the service sent to analytics, in order: "event:<name>" and "error:<group>" entries.
struct DeepLinkTestAnalytics {
    // The three lists do not share indexes: parameters grows with events only and reasons with
    // errors only. After event, error, event, error, reasons.at(1) belongs to entries[3].
    std::vector<std::string> entries;
    std::vector<AccountAnalytics::Parameters> parameters;
    std::vector<std::string> reasons;

    // The lambdas hold a pointer to this object, so it must stay where it is for as long as the
    // service may report.
    AccountAnalytics Sink() {
        AccountAnalytics analytics;
        analytics.SendEvent = [this](const std::string& name, const AccountAnalytics::Parameters& params,
                                     bool) {
            entries.push_back("event:" + name);
            parameters.push_back(params);
        };
        analytics.ReportError = [this](const std::string& group, const std::string& reason,
                                       const std::string&) {
            entries.push_back("error:" + group);
            reasons.push_back(reason);
        };
        return analytics;
    }
    bool Has(const std::string& entry) const {
        for (const std::string& e : entries) {
            if (e == entry) {
                return true;
            }
        }
        return false;
    }
};

// The service over in-memory records, with link sources the test feeds and the client's stack
// against the loopback peer, which binds every code it is sent.
class DeepLinkServiceTest : public testing::GameServerFixture {
protected:
    DeepLinkServiceTest() {
        sender.Initialize(context, authorization_);
        // The answer a save gets unless a test has queued another with ReplyNext.
        peer.On(Endpoints::SaveDeepLinkCode,
                [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    }

    // Creates the service without starting it, so that a test can push links before Initialize.
    // Called again, it replaces the service, which gives each row of a table one with no memory of
    // earlier links; the old subscriptions stay in the list until the fixture ends.
    void Build(std::optional<std::string> openingUrl = std::nullopt,
               std::optional<std::string> facebookDeepLink = std::nullopt) {
        DeepLinkSources sources;
        sources.OpeningUrl = std::move(openingUrl);
        sources.LinkActivated = activated_;
        sources.FacebookDeepLink = std::move(facebookDeepLink);
        sources.FacebookUrls = facebookUrls_;
        sources.FacebookDebugUrls = facebookDebugUrls_;
        service_ = std::make_unique<DeepLinkService>(
            DeepLinkRecords{statistics_, authorizationRecord_}, sender, server, context, authorization_,
            analytics_.Sink(), DeepLinkHosts{DeepLinkTestDomain, DeepLinkTestFbHost}, std::move(sources));
        // The outputs are subscribed before Initialize, because a waiting link is published while
        // it runs.
        subscriptions_.push_back(service_->HandleDeepLinkStream2().Subscribe(
            [this](const std::string& url) { published_.push_back(url); }));
        subscriptions_.push_back(service_->CodeFromTavixStream().Subscribe(
            [this](const std::string& code) { bound_.push_back(code); }));
        subscriptions_.push_back(service_->InstallFromFbAdsStream().Subscribe(
            [this](const std::string& url) { fbInstalls_.push_back(url); }));
    }
    void BuildAndInitialize(std::optional<std::string> openingUrl = std::nullopt) {
        Build(std::move(openingUrl));
        Await(service_->Initialize());
    }
    // The vectors the subscriptions write to are declared after service_ and so are destroyed
    // before it; ending the subscriptions here keeps a late value from reaching them. A test that
    // never called Build has no service to dispose of.
    ~DeepLinkServiceTest() override {
        for (platform::reactive::Disposable& subscription : subscriptions_) {
            subscription.Dispose();
        }
        if (service_ != nullptr) {
            service_->Dispose();
        }
    }

    // Gives the codes in the order the peer received them, repeats included, so comparing the
    // whole list also shows that nothing was sent twice.
    std::vector<std::string> SentCodes() const {
        std::vector<std::string> codes;
        for (const LoopbackGameServer::Request& request : peer.Received(Endpoints::SaveDeepLinkCode)) {
            codes.push_back(nlohmann::json::parse(request.Body)["p"]["code"]);
        }
        return codes;
    }
    const userdata::DeepLinkUserData& Stored() const {
        return authorizationRecord_.ReadOnly().DeepLinkData();
    }
    // Runs frames until the stored state is the one given (a send without an awaiter).
    void AwaitStored(DeepLinkSendState state) {
        // Gives up after 20000 rounds of at least 500 microseconds, so after ten seconds or more.
        // The assertion that follows leaves only this helper: the calling test goes on after a
        // failure.
        for (int i = 0; i < 20000 && Stored().State != state; ++i) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_EQ(Stored().State, state);
    }

    platform::log::ScopedLogCapture capture_;
    DeepLinkTestAuthorization authorization_;
    SessionTestProxy<userdata::StatisticsData> statistics_;
    SessionTestProxy<userdata::AuthorizationData> authorizationRecord_;
    DeepLinkTestAnalytics analytics_;
    platform::reactive::Subject<std::string> activated_;
    platform::reactive::Subject<std::string> facebookUrls_;
    platform::reactive::Subject<std::string> facebookDebugUrls_;
    // Declared after the records, subjects and analytics it works with, so that it is destroyed
    // before them.
    std::unique_ptr<DeepLinkService> service_;
    std::vector<platform::reactive::Disposable> subscriptions_;
    std::vector<std::string> published_;
    std::vector<std::string> bound_;
    std::vector<std::string> fbInstalls_;
};

TEST_F(DeepLinkServiceTest, TheOpeningLinkWaitsForInitializeAndItsCodeIsBoundWhileSignedIn) {
    const std::string url = "tobrins://open?x=1";
    // The code is percent-encoded here: %2F stands for a slash, so CODE%2F1 must be stored, sent
    // and published as CODE/1.
    const std::string link = "https://tobrins.example/invite?id=CODE%2F1";
    Build(url);
    facebookUrls_.OnNext(link);  // the last link before Initialize wins
    EXPECT_TRUE(published_.empty());
    EXPECT_EQ(service_->PendingUrl(), link);

    Await(service_->Initialize());
    AwaitStored(DeepLinkSendState::Sent);

    EXPECT_EQ(published_, std::vector<std::string>{link});
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"CODE/1"});
    EXPECT_EQ(Stored().Code, "CODE/1");
    EXPECT_TRUE(service_->IsUserFromDeepLink());
    // At least one save is asked for; how many is left open.
    EXPECT_GE(statistics_.requestedSaves, 1);
    EXPECT_EQ(bound_, std::vector<std::string>{"CODE/1"});
    ASSERT_TRUE(analytics_.Has("event:tavix_traffic"));
    EXPECT_EQ(analytics_.entries.front(), "event:handle_deep_link");
    // The traffic event is the last one sent, so back() holds its parameters.
    EXPECT_EQ(analytics_.parameters.back().at("external_id").AsString(), "CODE/1");
    EXPECT_TRUE(capture_.Contains("<-- DynamicLinkReceivedFacebookCallback: " + link));
    // The opening link was replaced before Initialize, so it is logged but not published.
    EXPECT_TRUE(capture_.Contains("<-- AbsoluteURL: " + url));
}

TEST_F(DeepLinkServiceTest, ALinkCountsForAHostOnlyAsThatHostOrOneOfItsSubdomains) {
    struct Case {
        const char* url;
        bool code;
        bool fbInstall;
    };
    // Hosts are compared without regard to case, and a subdomain needs a dot before the domain.
    // That rules out eviltobrins.example, which merely ends in the same letters, and
    // tobrins.example.evil.test, which merely starts with them.
    const Case cases[] = {
        {"https://tobrins.example/?id=A", true, false},
        {"https://WWW.Tobrins.Example/path?id=A", true, false},
        {"https://tobrins.example.evil.test/?id=A", false, false},
        {"https://eviltobrins.example/?id=A", false, false},
        {"https://fb-install.test/app", false, true},
        {"https://fb-install.test.evil.test/app", false, false},
        {"https://other.test/?id=A", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The records are emptied for each row because a player's first code wins: one left by the
        // row before would hide what this link does.
        statistics_.SetReadWrite({});
        authorizationRecord_.SetReadWrite({});
        // Signed out, a code stays at NotSent, so the state can be checked without waiting for a
        // send.
        authorization_.state.SetValue(false);
        fbInstalls_.clear();
        published_.clear();
        BuildAndInitialize();

        activated_.OnNext(c.url);  // handled at once: the service runs

        // A link is published whichever host it names, even when it gives neither a code nor an
        // install.
        EXPECT_EQ(published_, std::vector<std::string>{c.url});
        EXPECT_EQ(service_->IsUserFromDeepLink(), c.code);
        EXPECT_EQ(Stored().State, c.code ? DeepLinkSendState::NotSent : DeepLinkSendState::None);
        EXPECT_EQ(fbInstalls_.size(), c.fbInstall ? 1u : 0u);
    }
    EXPECT_TRUE(SentCodes().empty()) << "signed out: nothing goes";
}

TEST_F(DeepLinkServiceTest, ACodeKeptWhileSignedOutIsResentAndOnlyThePlayersFirstCodeCounts) {
    authorization_.state.SetValue(false);
    BuildAndInitialize();
    // Repeated id parameters are joined with a comma into one code, FIRST,MORE, which is later
    // sent as a single value.
    activated_.OnNext("https://tobrins.example/?id=FIRST&id=MORE");
    ASSERT_EQ(Stored().State, DeepLinkSendState::NotSent);
    EXPECT_EQ(Stored().Code, "FIRST,MORE");
    activated_.OnNext("https://tobrins.example/?id=SECOND");
    EXPECT_EQ(Stored().Code, "FIRST,MORE");

    // Without a connection the resend keeps the code for the next one.
    reachability.reachable = false;
    // The connection is switched off before the sign-in, so signing in cannot by itself get the
    // code sent.
    authorization_.state.SetValue(true);
    Await(service_->ResendIfRequired());
    // The failed resend leaves the state at NotSent, which is what lets the next call pick the
    // code up again.
    EXPECT_EQ(Stored().State, DeepLinkSendState::NotSent);
    EXPECT_TRUE(bound_.empty());

    reachability.reachable = true;
    Await(service_->ResendIfRequired());
    EXPECT_EQ(Stored().State, DeepLinkSendState::Sent);
    EXPECT_EQ(bound_, std::vector<std::string>{"FIRST,MORE"});
    Await(service_->ResendIfRequired());
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"FIRST,MORE"}) << "a sent code is not sent again";
}

TEST_F(DeepLinkServiceTest, AServerRefusalChangesNothingStoredAndIsNotRetried) {
    // Put in the record before the service is built, as if kept from an earlier run.
    authorizationRecord_.ReadWrite().DeepLinkData = {DeepLinkSendState::NotSent, "KEPT"};
    BuildAndInitialize();
    // Queued after Initialize and right before the send, so that this request is the one refused.
    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "bad code"));

    // A refusal by the server ends the task with false; it is not thrown to the caller.
    EXPECT_FALSE(Await(service_->SendSaveDeepLinkCodeTransaction({"KEPT"})));

    EXPECT_EQ(Stored().State, DeepLinkSendState::NotSent);
    EXPECT_TRUE(bound_.empty());
    EXPECT_FALSE(analytics_.Has("event:tavix_traffic"));
}

// A code whose send got no answer within the request's time-out is kept for the next resend.
TEST_F(DeepLinkServiceTest, ACodeWhoseSendTimesOutIsKeptAndResent) {
    BuildAndInitialize();
    LoopbackGameServer::Reply late = LoopbackGameServer::Json("{}");
    // Derived from the request's own time-out with 1500 ms to spare, so the answer stays late if
    // that constant changes. The wait is real, which makes this test slow.
    late.DelayMilliseconds = RequestTimeoutMilliseconds + 1500;
    peer.ReplyNext(late);

    activated_.OnNext("https://tobrins.example/?id=LATE");
    AwaitStored(DeepLinkSendState::NotSent);
    EXPECT_EQ(Stored().Code, "LATE");
    EXPECT_TRUE(bound_.empty());

    // The late reply was meant for one request, so the resend gets the ordinary answer.
    Await(service_->ResendIfRequired());
    EXPECT_EQ(Stored().State, DeepLinkSendState::Sent);
    EXPECT_EQ(bound_, std::vector<std::string>{"LATE"});
}

TEST_F(DeepLinkServiceTest, TwoSendsOfOneCodeShareOneRequest) {
    BuildAndInitialize();
    LoopbackGameServer::Reply slow = LoopbackGameServer::Json("{}");
    // Keeps the first request open while the second send is asked for; with an instant answer the
    // two might not overlap.
    slow.DelayMilliseconds = 300;
    peer.ReplyNext(slow);

    // Both sends start before either is awaited. Each caller gets its own true, yet the peer sees
    // one request and the code is published once.
    platform::task::Task<bool> first = service_->SendSaveDeepLinkCodeTransaction({"SAME"});
    platform::task::Task<bool> second = service_->SendSaveDeepLinkCodeTransaction({"SAME"});
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));

    EXPECT_EQ(SentCodes(), std::vector<std::string>{"SAME"});
    EXPECT_EQ(bound_, std::vector<std::string>{"SAME"});
    // Once it has ended, the code may go again.
    EXPECT_TRUE(Await(service_->SendSaveDeepLinkCodeTransaction({"SAME"})));
    // One request shared by the first two sends and one for the third.
    EXPECT_EQ(SentCodes().size(), 2u);
}

TEST_F(DeepLinkServiceTest, BadLinksAreReportedAndChangeNothingStored) {
    BuildAndInitialize();

    // The right host but no id parameter: the link is published and the missing code reported. The
    // next text cannot be read as a link, so it is reported and not published. Both count as
    // handled in analytics, which is why each error follows an event.
    activated_.OnNext("https://tobrins.example/invite?ref=x");
    activated_.OnNext("not a link at all");

    EXPECT_EQ(analytics_.entries,
              (std::vector<std::string>{"event:handle_deep_link", "error:DeepLink Issue",
                                        "event:handle_deep_link", "error:TryHandleDeepLink Exception"}));
    EXPECT_EQ(analytics_.reasons.at(0), "Can't get code, url: https://tobrins.example/invite?ref=x");
    // A starts-with check: only the prefix is fixed, since the rest is the text of the exception.
    EXPECT_EQ(analytics_.reasons.at(1).rfind("Message: ", 0), 0u);
    EXPECT_FALSE(service_->IsUserFromDeepLink());
    EXPECT_EQ(Stored().State, DeepLinkSendState::None);
    EXPECT_EQ(published_, std::vector<std::string>{"https://tobrins.example/invite?ref=x"});
}

TEST_F(DeepLinkServiceTest, OnlyALinkThatWasTakenIsSkippedWhenItComesAgain) {
    struct Case {
        const char* url;
        bool skippedTheSecondTime;
    };
    // Taken means that the link gave a code or counted as an install. The third host does neither,
    // so its link is handled in full both times.
    const Case cases[] = {
        {"https://tobrins.example/?id=A", true},
        {"https://fb-install.test/app", true},
        {"https://other.test/page", false},
    };
    authorization_.state.SetValue(false);  // codes are kept, not sent
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        analytics_.entries.clear();
        // A new service for each row, but the records are not reset: the code from the first row
        // stays, which does no harm because the later links carry none.
        BuildAndInitialize();
        activated_.OnNext(c.url);
        activated_.OnNext(c.url);

        std::size_t handled = 0;
        for (const std::string& entry : analytics_.entries) {
            handled += entry == "event:handle_deep_link" ? 1 : 0;
        }
        EXPECT_EQ(handled, c.skippedTheSecondTime ? 1u : 2u);
        // The capture spans all rows, so the link is part of the text looked for; otherwise the
        // third row would find the lines of the first two.
        EXPECT_EQ(capture_.Contains(std::string("<-- Url already handled: ") + c.url),
                  c.skippedTheSecondTime);
    }
}

TEST_F(DeepLinkServiceTest, WithoutAnOpeningLinkTheSocialInstallLinkIsHandledAndDebugLinksAreOnlyReported) {
    Build(std::nullopt, std::string("https://tobrins.example/?id=FROM-FB"));
    // Sent before Initialize, yet reported at once: a debug link does not wait as the others do.
    facebookDebugUrls_.OnNext("https://debug.test/x");
    EXPECT_EQ(analytics_.entries, std::vector<std::string>{"event:deep_link_debug"});
    EXPECT_EQ(analytics_.parameters.at(0).at("source").AsString(), "https://debug.test/x");

    Await(service_->Initialize());
    AwaitStored(DeepLinkSendState::Sent);

    // The install link's code is the only one sent; the debug link led to no request.
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"FROM-FB"});
}

}  // namespace
}  // namespace tobrins::server
