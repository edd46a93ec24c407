// The desktop remote configuration against a loopback peer that serves the document of values.

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "RemoteConfigTestSupport.h"
#include "config/DesktopRemoteConfigClient.h"
#include "config/FirebaseInitialArgument.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/TechnicalWorkConfig.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Event.h"
#include "platform/task/FrameLoopFixture.h"
#include "server/peer/LoopbackGameServer.h"

namespace tobrins::config {
namespace {

using Peer = server::testing::LoopbackGameServer;
using test_support::AppConfigFiles;

// Joins the frame loop with a real HTTP client and a peer on the loopback address, so each fetch
// crosses an actual connection. The log capture is a member too and gathers messages during the
// whole test, which is why some tests clear it before the step they examine.
class RemoteValuesFetchTest : public platform::task::FrameLoopFixture {
protected:
    // Runs frames in real time, as the peer answers in real time.
    template <typename T>
    T Await(platform::task::Task<T> task) {
        // The limit keeps a lost answer from hanging the run. It must stay well above the longest
        // delay a test asks of the peer, which is 3 seconds. The steady clock is not moved by
        // changes of the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!task.IsCompleted()) {
            // Throwing ends the test with a failure, where asking an unfinished task for its
            // result would have nothing to return.
            throw std::runtime_error("the task did not complete in time");
        }
        return task.GetResult();
    }

    std::string Address() const {
        return "http://127.0.0.1:" + std::to_string(peer_.Port()) + "/remote/values";
    }

    // Every GET answers the reply given back, which the test may change between fetches.
    Peer::Reply& ServeFirst(std::string document) {
        reply_ = Peer::Json(std::move(document));
        // The handler copies `reply_` at each request, so assigning through the returned reference
        // changes the next answer without installing a new handler. Assign only between awaited
        // fetches, not while a request is under way.
        peer_.OnGet([this](const Peer::Request&) { return reply_; });
        return reply_;
    }

    platform::log::ScopedLogCapture log_;
    Peer peer_;
    Peer::Reply reply_;
    platform::device::test_support::TemporaryDirectory cacheDirectory_;
    platform::http::CurlHttpClient http_;
};

TEST_F(RemoteValuesFetchTest, TheFetchedDocumentTakesEffectOnlyOnceActivated) {
    peer_.OnGet([](const Peer::Request&) {
        return Peer::Json(
            R"({"android_build_number": "120", "technical_work_prod": {"technical_work_enabled": true},
                               "dropped": null})");
    });
    DesktopRemoteConfigClient client(&http_, [this] { return Address(); });
    Await(client.SetDefaults(IRemoteConfigClient::Defaults{{"banner", platform::json::Value("{}")}}));

    Await(client.Fetch(std::chrono::minutes(0)));
    EXPECT_EQ(client.LastFetchStatus(), RemoteFetchStatus::Success);
    // The document has arrived but is not active, and the key has no default, so the lookup
    // reports neither Remote nor Default.
    EXPECT_EQ(client.GetValue("android_build_number").Source, RemoteValueSource::Static);

    EXPECT_TRUE(Await(client.Activate()));
    EXPECT_EQ(client.GetValue("android_build_number").Text, "120");
    EXPECT_EQ(client.GetValue("android_build_number").Source, RemoteValueSource::Remote);
    // A value that is no text stands as its JSON text.
    EXPECT_EQ(client.GetValue("technical_work_prod").Text, R"({"technical_work_enabled":true})");
    EXPECT_EQ(client.GetValue("banner").Source, RemoteValueSource::Default);
    // A null member counts as absent: it does not become the text "null".
    EXPECT_EQ(client.GetValue("dropped").Source, RemoteValueSource::Static);
    EXPECT_EQ(peer_.GetCount(), 1U);

    // Within the cache expiration nothing is asked again.
    Await(client.Fetch(std::chrono::minutes(10)));
    // The fetch above ended moments ago, well inside the 10 minutes, so the count stays at 1. The
    // zero given earlier leaves no such period.
    EXPECT_EQ(peer_.GetCount(), 1U);
}

// Every answer that brings no document fails the fetch and leaves the values as they were.
TEST_F(RemoteValuesFetchTest, AnAnswerWithoutADocumentFailsTheFetchAndKeepsTheValues) {
    // `logged` is a fragment of the warning expected for the reply, which shows that the fetch
    // failed for the intended reason and not for another.
    struct Case {
        const char* name;
        Peer::Reply reply;
        const char* logged;
    };
    Peer::Reply slow = Peer::Json(R"({"android_build_number": "999"})");
    // Three seconds is beyond the 1000 millisecond timeout set in the loop, so the client gives up
    // before this answer comes. The value 999 would reveal a document that was taken over after
    // all.
    slow.DelayMilliseconds = 3000;
    Peer::Reply truncated = Peer::Json(R"({"android_build_number": "999", "padding": "0123456789"})");
    // The whole text would be a valid document, so only the cut transfer can make this fetch fail.
    truncated.Fault = Peer::ConnectionFault::TruncateBody;
    const Case cases[] = {
        {"malformed", Peer::Json(R"({"android_build_number": )"), "no JSON document"},
        {"not an object", Peer::Json(R"(["android_build_number"])"), "no JSON object"},
        {"server error", Peer::Status(503, "down"), "status 503"},
        {"absent", Peer::Status(404, "no such document"), "status 404"},
        {"slow", slow, "Fetching the remote values failed"},
        {"truncated", truncated, "Fetching the remote values failed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Peer::Reply reply = Peer::Json(R"({"android_build_number": "120"})");
        // The handler refers to the local `reply`, which lives for one pass of the loop. Each pass
        // therefore installs its own handler before it fetches.
        peer_.OnGet([&reply](const Peer::Request&) { return reply; });
        // A new client without a cache path starts each case with no values from the case before.
        DesktopRemoteConfigClient client(&http_, [this] { return Address(); });
        Await(client.SetSettings(RemoteConfigSettings{1000, 0}));
        Await(client.Fetch(std::chrono::minutes(0)));
        Await(client.Activate());
        // Sets the baseline: without an active 120, the later check that the value was kept would
        // prove nothing.
        ASSERT_EQ(client.GetValue("android_build_number").Text, "120");

        reply = each.reply;
        // Drops the messages of earlier cases, two of which expect the same text.
        log_.Clear();
        Await(client.Fetch(std::chrono::minutes(0)));

        EXPECT_EQ(client.LastFetchStatus(), RemoteFetchStatus::Failure);
        // The first document was used up by the activation above and the failed fetch brought
        // none, so there is nothing to activate.
        EXPECT_FALSE(Await(client.Activate()));
        EXPECT_EQ(client.GetValue("android_build_number").Text, "120");
        EXPECT_TRUE(log_.Contains(each.logged, platform::log::LogLevel::Warning));
    }
}

TEST_F(RemoteValuesFetchTest, ARestartWithTheServerDownKeepsTheLastGoodValuesUntilANewerDocument) {
    // The "kept" directory is not made here, so the values survive only if the client creates it
    // when it writes the file.
    const std::filesystem::path cache = cacheDirectory_ / "kept" / "remoteValues.json";
    Peer::Reply& reply = ServeFirst(R"({"android_build_number": "120"})");
    {
        // The block ends this client's life, so the next one can know the values only from the
        // cache file.
        DesktopRemoteConfigClient client(
            &http_, [this] { return Address(); }, cache);
        Await(client.Fetch(std::chrono::minutes(0)));
        Await(client.Activate());
    }
    reply = Peer::Status(503, "down");
    {
        DesktopRemoteConfigClient restarted(
            &http_, [this] { return Address(); }, cache);
        // The default of 1 competes with the kept 120 for the same key. The kept value must win
        // and still count as Remote, though this client activates nothing.
        Await(restarted.SetDefaults(
            IRemoteConfigClient::Defaults{{"android_build_number", platform::json::Value("1")}}));
        Await(restarted.Fetch(std::chrono::minutes(0)));
        EXPECT_EQ(restarted.LastFetchStatus(), RemoteFetchStatus::Failure);
        EXPECT_EQ(restarted.GetValue("android_build_number").Text, "120");
        EXPECT_EQ(restarted.GetValue("android_build_number").Source, RemoteValueSource::Remote);
    }
    // A document that cannot be read is no newer one: the kept values stay.
    reply = Peer::Json("[1, 2]");
    {
        DesktopRemoteConfigClient restarted(
            &http_, [this] { return Address(); }, cache);
        Await(restarted.Fetch(std::chrono::minutes(0)));
    }
    reply = Peer::Json(R"({"android_build_number": "121"})");
    {
        DesktopRemoteConfigClient restarted(
            &http_, [this] { return Address(); }, cache);
        // Read before any fetch: the 120 comes from the file, which shows that the unreadable
        // answer before did not overwrite it.
        EXPECT_EQ(restarted.GetValue("android_build_number").Text, "120");
        Await(restarted.Fetch(std::chrono::minutes(0)));
        Await(restarted.Activate());
        EXPECT_EQ(restarted.GetValue("android_build_number").Text, "121");
    }
    // With an empty address and no fetch, 121 can come only from the file, so the newer document
    // has replaced the older one there as well.
    DesktopRemoteConfigClient later(
        &http_, [] { return std::string(); }, cache);
    EXPECT_EQ(later.GetValue("android_build_number").Text, "121");
}

TEST_F(RemoteValuesFetchTest, ADocumentOverTheCapIsRefusedAndChangesNothing) {
    const std::filesystem::path cache = cacheDirectory_ / "remoteValues.json";
    Peer::Reply& reply = ServeFirst(R"({"android_build_number": "120"})");
    DesktopRemoteConfigClient client(
        &http_, [this] { return Address(); }, cache);
    Await(client.Fetch(std::chrono::minutes(0)));
    Await(client.Activate());
    // The file is compared as text at the end, because a refused document must leave the disk as
    // untouched as the values in memory.
    const std::string kept = platform::device::FileSystem::ReadAllText(cache).value_or("");

    // The padding alone is as long as the cap, so the key and the braces push the body over it. It
    // is valid JSON, which leaves its size as the one ground for refusal.
    reply = Peer::Json(R"({"android_build_number": "999", "padding": ")" +
                       std::string(DesktopRemoteConfigClient::MaxDocumentBytes, 'p') + R"("})");
    log_.Clear();
    Await(client.Fetch(std::chrono::minutes(0)));
    EXPECT_EQ(client.LastFetchStatus(), RemoteFetchStatus::Failure);
    EXPECT_FALSE(Await(client.Activate()));
    EXPECT_EQ(client.GetValue("android_build_number").Text, "120");
    EXPECT_TRUE(log_.Contains("larger than", platform::log::LogLevel::Warning));
    EXPECT_EQ(platform::device::FileSystem::ReadAllText(cache).value_or(""), kept);
}

TEST_F(RemoteValuesFetchTest, WithoutAnAddressNothingIsAskedAndTheDefaultsHold) {
    DesktopRemoteConfigClient client(&http_, [] { return std::string(); });
    Await(client.SetDefaults(IRemoteConfigClient::Defaults{{"banner", platform::json::Value("{}")}}));

    Await(client.Fetch(std::chrono::minutes(0)));

    EXPECT_EQ(client.LastFetchStatus(), RemoteFetchStatus::Failure);
    EXPECT_EQ(client.GetValue("banner").Source, RemoteValueSource::Default);
    EXPECT_EQ(peer_.GetCount(), 0U);
    // The fetch counts as failed, yet no warning is logged: having no address is treated as a
    // setting, not as a fault.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Warning), 0U);
}

// The whole road: the application config names the address, the service fetches at start-up and
// the container reads its typed models from the values.
TEST_F(RemoteValuesFetchTest, AStartUpFetchReachesTheTypedModels) {
    // The three values come in different shapes: JSON inside a text, a plain object, and a text
    // that is not JSON. The client turns the object into its JSON text, so the container can parse
    // the first two in the same way.
    peer_.OnGet([](const Peer::Request&) {
        return Peer::Json(
            R"({"technical_work_prod": "{\"technical_work_enabled\": true, \"platform\": \"\"}",
                "helpDesk_remote_config": {"isHelpDeskEnabled": true},
                "anr_manager_config": "not json"})");
    });
    const AppConfigFiles files(AppConfigFiles::Document(15, 20, "{}", Address()));
    const AppConfigProvider provider = files.Make();
    test_support::SwitchableNetwork network;
    platform::reactive::Event<bool> pause;
    // The lambda refers to `provider`, so the provider must be declared before the client: locals
    // are destroyed in reverse order, and the address is looked up only when the lambda is called.
    DesktopRemoteConfigClient client(&http_, [&provider] { return provider.Config().RemoteConfigsUri; });
    FirebaseRemoteConfigsService service(network, pause, provider, client);
    FirebaseRemoteConfigContainer container(service);

    // The service goes first, since its start-up fetch brings the values from which the container
    // builds its models.
    Await(service.Initialize(std::make_shared<const FirebaseInitialArgument>(true)));
    Await(container.Initialize(nullptr));

    EXPECT_TRUE(container.HelpDeskRemoteConfig().IsHelpDeskEnabled);
    std::shared_ptr<TechnicalWorkConfig> technicalWork;
    // The type of the pointer passed in selects the model to look up.
    ASSERT_TRUE(container.TryGetConfig(technicalWork));
    EXPECT_TRUE(technicalWork->IsEnabledForThisPlatform());
    // A value that does not parse keeps the model's defaults.
    EXPECT_TRUE(container.AnrManagerConfig().IsEnabled);
    EXPECT_EQ(container.AnrManagerConfig().CheckIntervalMilliseconds, 2000);
    EXPECT_TRUE(log_.Contains("Remote config deserialization error.", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::config
