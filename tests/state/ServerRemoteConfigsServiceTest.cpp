/*
 * Runs the service that applies server configs over an in-memory cache and a plain payload reader,
 * and checks when an answer waits, applies or is ignored. An answer enters through the server
 * context and is queued until the four containers have announced that they loaded. It is then
 * saved to the cache and laid over the configs of the one container that registers some. The
 * reload streams and the current event id can hold this back. Results are read from the
 * container's configs, the count of saves and the count of update notifications.
 */
#include "state/ServerRemoteConfigsService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ServerConfigsTestSupport.h"
#include "common/CurrentEvent.h"
#include "config/AppConfigProvider.h"
#include "config/IServerRemoteConfigContainer.h"
#include "config/IServerRemoteConfigsCache.h"
#include "config/IServerRemoteConfigsPayloadReader.h"
#include "config/IServerRemoteConfigsResponse.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "promotions/IPromotionsRuntimeMigrateService.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"
#include "server/peer/GameServerFixture.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"

namespace tobrins::state {
namespace {

namespace json = platform::json;
using promotions::PromotionsContentConfig;
using promotions::PromotionsSegmentationConfig;
using test_support::EntriesOf;
using test_support::ServerConfigOf;
using test_support::TestContainer;
using test_support::TestResponse;

// A payload read as a plain object; a non-object was not read.
class TestPayload final : public config::IServerRemoteConfigsPayload {
public:
    explicit TestPayload(const json::Value& value) : value_(value) {}
    bool WasDeserialized() const override { return value_.IsObject(); }
    // The whole text serves as the hash, so two payloads count as equal exactly when their dumps
    // are the same.
    std::string GetHash() const override { return json::Dump(value_); }
    TypedConfigs ConvertConfigs(const config::IServerRemoteConfigKeysProvider& provider) const override {
        TypedConfigs typed;
        for (const auto& [name, registered] : provider.RegisteredKeys()) {
            // The first half of the registered pair is a factory for the config, the second half
            // is the type it is filed under.
            std::shared_ptr<config::IServerRemoteConfig> config = registered.first();
            if (const json::Value* value = value_.Find(name)) {
                // The casts find out which of the two known configs the factory made; one of
                // another type stays as it was made. The value goes back to text because
                // ServerConfigOf takes a document.
                if (auto* content = dynamic_cast<PromotionsContentConfig*>(config.get())) {
                    *content = ServerConfigOf<PromotionsContentConfig>(json::Dump(*value));
                } else if (auto* segments = dynamic_cast<PromotionsSegmentationConfig*>(config.get())) {
                    *segments = ServerConfigOf<PromotionsSegmentationConfig>(json::Dump(*value));
                }
            }
            // Done for a name the payload lacks as well, with the config as the factory gave it.
            // Saving therefore replaces the cached config of that type too, so entries from an
            // earlier payload do not linger.
            typed[registered.second] = config;
        }
        return typed;
    }

private:
    json::Value value_;
};

class TestPayloadReader final : public config::IServerRemoteConfigsPayloadReader {
public:
    // Returns a payload for whatever value comes in; one that could not be read shows only in
    // WasDeserialized.
    std::unique_ptr<config::IServerRemoteConfigsPayload> Read(
        const json::Value& dynamicPromo) const override {
        return std::make_unique<TestPayload>(dynamicPromo);
    }
};

// The cache in memory: the converted configs replace the cached ones type by type.
class MemoryCache final : public config::IServerRemoteConfigsCache {
public:
    std::string Hash() const override { return hash; }
    // A miss leaves the caller's pointer as it was. The provider is not needed, since the map
    // already holds converted configs by type.
    bool TryGetConfig(std::type_index type, const config::IServerRemoteConfigKeysProvider&,
                      std::shared_ptr<config::IServerRemoteConfig>& config) override {
        const auto found = configs.find(type);
        if (found == configs.end()) {
            return false;
        }
        // Shares the cached object instead of copying it, so a change made through this pointer
        // would change the cache.
        config = found->second;
        return true;
    }
    bool Save(const config::IServerRemoteConfigsPayload& payload,
              const config::IServerRemoteConfigKeysProvider& provider) override {
        ++saves;
        for (auto& [type, config] : payload.ConvertConfigs(provider)) {
            configs[type] = config;
        }
        // Moves together with the configs, so that Hash() belongs to the payload saved last.
        hash = payload.GetHash();
        return true;
    }

    std::string hash;
    std::map<std::type_index, std::shared_ptr<config::IServerRemoteConfig>> configs;
    int saves = 0;
};

class RecordingMigration final : public promotions::IPromotionsRuntimeMigrateService {
public:
    void SyncConfigs() override { ++syncs; }
    int syncs = 0;
};

class ServerRemoteConfigsServiceTest : public server::testing::GameServerFixture {
protected:
    ServerRemoteConfigsServiceTest() {
        std::filesystem::create_directories(files_.Path() / "build");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the provider is given the directory.
        std::ofstream(files_.Path() / "build" / "app.json") << R"({"targetFps": 60,
            "remoteConfigsFetchTimeoutInMilliseconds": 1000, "remoteConfigsMinimumFetchInternalInMilliseconds": 0,
            "remoteConfigsCacheExpirationTimeInMinutes": 1, "remoteConfigsDefaultParams": {},
            "remoteConfigsForceUpdateCheckInMinutes": 60, "addressablesRemoteUpdateVersion": "",
            "eventIdToStartNewSegmentationLogic": 1, "serverRemoteConfigsRequestIntervalInMinutes": 30,
            "adQualityAppKeyIOS": ""})";
        provider_ =
            std::make_unique<config::AppConfigProvider>(files_.Path() / "build", files_.Path() / "data");
        // Initialize is left to each test, so that it can first fill the cache or attach a
        // handler.
        service_ = std::make_unique<ServerRemoteConfigsService>(
            context, cache_, reader_, server, sender, *provider_,
            std::vector<config::IServerRemoteConfigContainer*>{&global_, &app_, &mode_, &event_},
            ServerRemoteConfigsService::ReloadStreams{beforeReload_.AsObservable(),
                                                      afterReload_.AsObservable()});
        service_->ConfigsUpdated().Subscribe([this] { ++updates_; });
        // The current event id outlives a fixture, so it is set here and put back in the
        // destructor: a test may end with "event-1".
        common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
    }
    ~ServerRemoteConfigsServiceTest() override {
        // The service ends before the id is put back, so it is gone when the id changes.
        service_.reset();
        common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
    }

    void InitializeAll() {
        for (TestContainer* container : {&global_, &app_, &mode_, &event_}) {
            container->initialized.OnNext();
        }
    }
    void Answer(const std::string& document) {
        // The response lives only for this call. An answer that is queued and applied later cannot
        // rely on it.
        const TestResponse response(document);
        context.NotifyRemoteConfigResponse(response);
    }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory files_;
    std::unique_ptr<config::AppConfigProvider> provider_;
    MemoryCache cache_;
    TestPayloadReader reader_;
    TestContainer global_{false};
    TestContainer app_{false};
    TestContainer mode_{true};
    TestContainer event_{false};
    platform::reactive::Subject<platform::reactive::Unit> beforeReload_;
    platform::reactive::Subject<common::EventType> afterReload_;
    std::unique_ptr<ServerRemoteConfigsService> service_;
    int updates_ = 0;
};

TEST_F(ServerRemoteConfigsServiceTest, AnswersBeforeTheContainersHaveLoadedWaitAndApplyInOrder) {
    service_->Initialize();
    Answer(R"({"promotionsContent": {"b": 20, "c": 30}})");
    Answer(R"({"promotionsContent": {"a": 10}})");
    EXPECT_EQ(service_->QueuedResponses(), 2U);
    global_.initialized.OnNext();
    app_.initialized.OnNext();
    mode_.initialized.OnNext();
    // Three of four are not enough, even though mode_, the one with configs to register, has
    // loaded. The service waits for event_, which registers nothing.
    EXPECT_FALSE(service_->RegisterCompleted());
    EXPECT_EQ(updates_, 0);

    event_.initialized.OnNext();

    EXPECT_TRUE(service_->RegisterCompleted());
    // The two answers are applied one after the other, not merged: the first gives a=1;b=20;c=30;
    // and the second is laid over the assets again, hence two saves and two updates.
    EXPECT_EQ(cache_.saves, 2);
    EXPECT_EQ(updates_, 2);
    // The asset version with the last payload laid over it: entries the server no longer sends
    // are the assets' again.
    EXPECT_EQ(EntriesOf(mode_.content), "a=10;b=2;");
    EXPECT_EQ(EntriesOf(mode_.segmentation), "s=\"asset\";");
    EXPECT_EQ(mode_.contentUpdates, 2);
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Valid responses detected. Waiting for processing."));
}

TEST_F(ServerRemoteConfigsServiceTest, TheCachedConfigsApplyAtRegistrationWithoutAnAnswer) {
    // Put into the map without Save, as if an earlier start had left it. It has to be there before
    // the containers load, because registration is when it is applied.
    cache_.configs[typeid(PromotionsSegmentationConfig)] = std::make_shared<PromotionsSegmentationConfig>(
        ServerConfigOf<PromotionsSegmentationConfig>(R"({"s": "cached"})"));
    service_->Initialize();

    InitializeAll();

    EXPECT_EQ(EntriesOf(mode_.segmentation), "s=\"cached\";");
    // Nothing is cached for the content type, so the lookup misses and the starting values stay.
    EXPECT_EQ(EntriesOf(mode_.content), "a=1;b=2;");
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> No responses. Attempting to call Update."));
    // Applying the cache does not count as an update; only answers from the server are announced.
    EXPECT_EQ(updates_, 0);
}

TEST_F(ServerRemoteConfigsServiceTest, AnAnswerLikeTheLastOrWithoutConfigsChangesNothing) {
    service_->Initialize();
    InitializeAll();
    Answer(R"({"promotionsContent": {"a": 10}})");
    ASSERT_EQ(updates_, 1);

    // The first of these has the same dump as the payload saved before, and so the same hash. The
    // other two are not objects, which TestPayload counts as not deserialized.
    Answer(R"({"promotionsContent": {"a": 10}})");
    Answer("null");
    Answer("[1]");

    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(cache_.saves, 1);
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Same response that before"));
    EXPECT_TRUE(log_.Contains("ServerRemoteConfigs> Has no response with configs from server"));
}

TEST_F(ServerRemoteConfigsServiceTest, TheQueueKeepsOnlyTheLatestAnswers) {
    service_->Initialize();
    // Seven answers have to be more than MaxQueuedResponses. With a limit of seven or higher
    // nothing would be dropped and the warning below would not be logged.
    for (int i = 0; i < 7; ++i) {
        Answer(R"({"promotionsContent": {"a": )" + std::to_string(i) + "}}");
    }

    EXPECT_EQ(service_->QueuedResponses(), ServerRemoteConfigsService::MaxQueuedResponses);
    EXPECT_TRUE(log_.Contains("the oldest is dropped", platform::log::LogLevel::Warning));
    InitializeAll();
    // Each answer left in the queue is saved on its own, and the newest comes last, so the content
    // ends at the price from i = 6.
    EXPECT_EQ(cache_.saves, static_cast<int>(ServerRemoteConfigsService::MaxQueuedResponses));
    EXPECT_EQ(EntriesOf(mode_.content), "a=6;b=2;");
}

TEST_F(ServerRemoteConfigsServiceTest, AnAnswerDuringALiveEventWaitsForTheReturnToTheMainGame) {
    service_->Initialize();
    InitializeAll();
    // A switch of event takes three steps in this order: the stream before the reload, the new id,
    // then the stream after it with the type of the event entered.
    beforeReload_.OnNext();
    common::CurrentEvent::SetId("event-1");
    afterReload_.OnNext(common::EventType::Desert);

    Answer(R"({"promotionsContent": {"a": 10}})");
    EXPECT_EQ(service_->QueuedResponses(), 1U);
    EXPECT_EQ(EntriesOf(mode_.content), "a=1;b=2;");

    beforeReload_.OnNext();
    common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
    // Coming back to the main event is what releases the queue; no further answer is needed.
    afterReload_.OnNext(common::EventType::Main);

    EXPECT_EQ(service_->QueuedResponses(), 0U);
    EXPECT_EQ(EntriesOf(mode_.content), "a=10;b=2;");
}

TEST_F(ServerRemoteConfigsServiceTest, InTheEventModeNothingIsLaidOver) {
    service_->Initialize();
    InitializeAll();
    // Only the id changes here, without the reload streams, so the answer is not held back as in
    // the test above. It is saved at once, but the content stays as it was.
    common::CurrentEvent::SetId("event-1");

    Answer(R"({"promotionsContent": {"a": 10}})");

    EXPECT_EQ(cache_.saves, 1);
    EXPECT_EQ(EntriesOf(mode_.content), "a=1;b=2;");
}

TEST_F(ServerRemoteConfigsServiceTest, EverySavedPayloadLetsThePromotionsCatchUp) {
    ServerRemoteConfigsUpdateHandler handler(*service_);
    RecordingMigration migration;
    // No migration is set yet, so the first answer below also shows that the handler copes without
    // one.
    handler.Initialize();
    service_->Initialize();
    InitializeAll();

    Answer(R"({"promotionsContent": {"a": 10}})");
    // The prices differ so that no answer is skipped as a repeat. Only the one with 11 arrives
    // while the migration is set, which gives the single sync.
    handler.SetLateDependencies(&migration);
    Answer(R"({"promotionsContent": {"a": 11}})");
    // Also takes the pointer away before the migration is destroyed, which happens ahead of the
    // handler because it was declared later.
    handler.SetLateDependencies(nullptr);
    Answer(R"({"promotionsContent": {"a": 12}})");

    EXPECT_EQ(migration.syncs, 1);
}

TEST_F(ServerRemoteConfigsServiceTest, TheCheckGoesToTheServerOnlyWithAnAccessTokenAndItsAnswerApplies) {
    // The peer wraps the configs in "dynamicPromo", while Answer() passes them bare.
    peer.On("dynamicPromo/get", [](const server::testing::LoopbackGameServer::Request&) {
        return server::testing::LoopbackGameServer::Json(
            R"({"dynamicPromo": {"promotionsContent": {"c": 3}}})");
    });
    service_->Initialize();
    InitializeAll();

    service_->SendCheckTransaction();
    // Without a token nothing may be sent; a few frames give a request time to show up before the
    // check.
    RunFrames(3);
    EXPECT_TRUE(peer.Received("dynamicPromo/get").empty());

    context.AuthToken = "token-1";
    service_->SendCheckTransaction();
    // The answer crosses a loopback connection and needs frames to be taken in, so the loop runs
    // until the update comes. The ten seconds keep a failing test from hanging, and the checks
    // below then report it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (updates_ == 0 && std::chrono::steady_clock::now() < giveUp) {
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_EQ(peer.Received("dynamicPromo/get").size(), 1U);
    // The payload names only c, so a and b keep their starting values and c is added beside them.
    EXPECT_EQ(EntriesOf(mode_.content), "a=1;b=2;c=3;");
}

}  // namespace
}  // namespace tobrins::state
