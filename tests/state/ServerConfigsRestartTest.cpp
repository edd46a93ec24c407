// The server configs over the saved cache and the lenient payload reader: what a start accepted
// applies at the next start before the server has answered.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerConfigsTestSupport.h"
#include "config/AppConfigProvider.h"
#include "config/JsonServerRemoteConfigsConverter.h"
#include "server/ServerContext.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "state/ServerRemoteConfigsService.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/ServerCacheDataContainer.h"

namespace tobrins::state {
namespace {

using test_support::EntriesOf;
using test_support::TestContainer;
using test_support::TestResponse;

// One start of the game as far as the server configs go: its containers, cache and service.
struct ServerConfigsStart {
    ServerConfigsStart(userdata::UserDataSaver& saver, const config::AppConfigProvider& provider)
        : cache(saver) {
        cache.Initialize().GetResult();
        service = std::make_unique<ServerRemoteConfigsService>(
            context, cache, reader, server, sender, provider,
            std::vector<config::IServerRemoteConfigContainer*>{&global, &app, &mode, &event},
            ServerRemoteConfigsService::ReloadStreams{});
        service->Initialize();
    }
    void ContainersLoaded() {
        for (TestContainer* container : {&global, &app, &mode, &event}) {
            container->initialized.OnNext();
        }
    }
    void Answer(const std::string& dynamicPromo) {
        const TestResponse response(dynamicPromo);
        context.NotifyRemoteConfigResponse(response);
    }

    TestContainer global{false};
    TestContainer app{false};
    TestContainer mode{true};
    TestContainer event{false};
    userdata::ServerCacheDataContainer cache;
    config::JsonServerRemoteConfigsConverter reader;
    server::ServerContext context;
    server::TobrinsServer server;
    server::TransactionSender sender;
    std::unique_ptr<ServerRemoteConfigsService> service;
};

class ServerConfigsRestartTest : public userdata::test_support::SaverFixture {
protected:
    ServerConfigsRestartTest() {
        std::filesystem::create_directories(Root() / "build");
        std::ofstream(Root() / "build" / "app.json") << R"({"targetFps": 60,
            "remoteConfigsFetchTimeoutInMilliseconds": 1000, "remoteConfigsMinimumFetchInternalInMilliseconds": 0,
            "remoteConfigsCacheExpirationTimeInMinutes": 1, "remoteConfigsDefaultParams": {},
            "remoteConfigsForceUpdateCheckInMinutes": 60, "addressablesRemoteUpdateVersion": "",
            "eventIdToStartNewSegmentationLogic": 1, "serverRemoteConfigsRequestIntervalInMinutes": 30,
            "adQualityAppKeyIOS": ""})";
        provider_ = std::make_unique<config::AppConfigProvider>(Root() / "build", Root());
    }

    std::unique_ptr<config::AppConfigProvider> provider_;
};

TEST_F(ServerConfigsRestartTest, WhatTheServerSentAppliesAtTheNextStartBeforeItAnswers) {
    {
        ServerConfigsStart first(saver_, *provider_);
        // The sign-in answer comes before the containers have loaded; the server writes one
        // config as a text with single quotes.
        first.Answer(
            R"({"promotionsContent": "{'b': {'price': 20}, 'c': {'bonusText': 'it\u2019s'}}", "promotionsSegmentation": {}})");
        first.ContainersLoaded();
        ASSERT_EQ(EntriesOf(first.mode.content), R"(a=1;b=20;c="it’s";)");
    }

    ServerConfigsStart second(saver_, *provider_);
    second.ContainersLoaded();

    EXPECT_EQ(EntriesOf(second.mode.content), R"(a=1;b=20;c="it’s";)");
    EXPECT_EQ(EntriesOf(second.mode.segmentation), R"(s="asset";)");
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> No responses. Attempting to call Update."));

    // The same payload again changes nothing; one without the config gives the assets' back.
    int updates = 0;
    second.service->ConfigsUpdated().Subscribe([&] { ++updates; });
    second.Answer(
        R"({"promotionsContent": "{'b': {'price': 20}, 'c': {'bonusText': 'it\u2019s'}}", "promotionsSegmentation": {}})");
    EXPECT_EQ(updates, 0);
    second.Answer(R"({"promotionsSegmentation": {"s": [{"contentId": "server"}]}})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(EntriesOf(second.mode.content), "a=1;b=2;");
    EXPECT_EQ(EntriesOf(second.mode.segmentation), R"(s="server";)");
}

}  // namespace
}  // namespace tobrins::state
