#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "ads/DeviceNotificationService.h"
#include "ads/INotificationProvider.h"
#include "ads/PlayableAdsService.h"
#include "ads/support/FakeNotificationProvider.h"
#include "config/UniversalRewardType.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "startup/ApplicationLifecycle.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/UserDataContainer.h"
#include "userdata/ElixirResource.h"

namespace tobrins::startup {
namespace {

using ads::test_support::FakeNotificationProvider;
using platform::numeric::BigInteger;

// Each scene's facade gets a provider of its own that forwards to the test's one, which outlives
// every scene.
class ForwardingProvider final : public ads::INotificationProvider {
public:
    explicit ForwardingProvider(FakeNotificationProvider& target) : target_(target) {}

    ads::PermissionState State() const override { return target_.State(); }
    platform::task::Task<ads::PermissionState> RequestPermission() override {
        return target_.RequestPermission();
    }
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime,
                              const std::string& intentData) override {
        target_.RegisterNotification(title, text, smallIcon, largeIcon, dateTime, intentData);
    }
    void CancelAllNotifications() override { target_.CancelAllNotifications(); }
    bool IsRequireToRequestPermission() const override { return target_.IsRequireToRequestPermission(); }
    bool TryGetLastNotificationIntent(std::string& intentData) override {
        return target_.TryGetLastNotificationIntent(intentData);
    }

private:
    FakeNotificationProvider& target_;
};

// The local notifications in a running game, over the notifications record in the save directory
// and a provider that records what it is asked to send.
class GameContextNotificationsTest : public test_support::RootsFixture {
protected:
    GameContextNotificationsTest() {
        provider_.requiresPermission = false;
        ads::DeviceNotificationService::SetPlatformProviderForTests([this](const std::string& channelId) {
            channels_.push_back(channelId);
            return std::make_unique<ForwardingProvider>(provider_);
        });
    }
    ~GameContextNotificationsTest() override {
        // The scenes, and their providers, go before the hook does.
        scenes->Shutdown();
        ads::DeviceNotificationService::SetPlatformProviderForTests({});
    }

    std::vector<std::string> SentTitles() const {
        std::vector<std::string> titles;
        for (const auto& sent : provider_.sent) {
            titles.push_back(sent.Title);
        }
        return titles;
    }

    std::size_t CountSent(const std::string& title) const {
        const std::vector<std::string> titles = SentTitles();
        return static_cast<std::size_t>(std::count(titles.begin(), titles.end(), title));
    }

    // The groups of the notifications record on disk, by mode id.
    platform::json::Value Groups() const {
        const platform::json::Value record = ReadJson("notifications.json");
        const platform::json::Value* groups =
            record.IsObject() ? record.Find("notificationsGroups") : nullptr;
        return groups != nullptr ? *groups : platform::json::Value();
    }

    BigInteger Elixir() const {
        return Game()
            ->Balance()
            .ResourceUtility()
            .GetResourceReadOnly(config::UniversalRewardType::Elixir)
            .Value();
    }

    FakeNotificationProvider provider_;
    std::vector<std::string> channels_;
};

// A focus loss schedules the reminders of every mode in the record: here the worker limit a live
// event left an hour from now, and the come-back reminders; a group whose event has ended is
// dropped from the record, and the current mode's group is written. The focus back cancels them.
TEST_F(GameContextNotificationsTest, AFocusLossSchedulesTheRemindersOfTheRecordAndTheFocusCancelsThem) {
    const std::int64_t now = DeviceNowUtc();
    const std::int64_t never = 9223372036854775807;
    Write("notifications.json", R"({"notificationsGroups":{)"
                                R"("Winter_3":{"expirationTimeUtc":)" +
                                    std::to_string(now + 5 * 86400) + R"(,"workerLimitReachTimeUtc":)" +
                                    std::to_string(now + 3600) + R"(,"conesLineEndedTime":)" +
                                    std::to_string(never) +
                                    R"(,"freeChestsTimesUtc":[]},)"
                                    R"("Autumn_1":{"expirationTimeUtc":)" +
                                    std::to_string(now - 3600) + R"(,"workerLimitReachTimeUtc":)" +
                                    std::to_string(now + 7200) + R"(,"conesLineEndedTime":)" +
                                    std::to_string(never) + R"(,"freeChestsTimesUtc":[]}},"Version":0})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_EQ(channels_, std::vector<std::string>{"channel_Main"});
    EXPECT_GE(provider_.cancels, 1) << "the start cancels what an earlier run left";
    EXPECT_TRUE(provider_.sent.empty());

    ApplicationLifecycle::Current().OnApplicationFocus(false);
    RunFrames(1);
    EXPECT_EQ(CountSent("The mine is full of tobrins"), 1u)
        << "the live event's worker limit; the ended one's is gone";
    EXPECT_EQ(CountSent("Your mine misses you"), 1u);
    EXPECT_EQ(CountSent("The tobrins are waiting"), 1u);
    for (const auto& sent : provider_.sent) {
        EXPECT_FALSE(sent.Text.empty()) << sent.Title;
        EXPECT_EQ(sent.SmallIcon, "small_icon");
        EXPECT_EQ(sent.LargeIcon, "large_icon");
    }
    const platform::json::Value groups = Groups();
    ASSERT_TRUE(groups.IsObject()) << Read("notifications.json").value_or("no record");
    EXPECT_NE(groups.Find("Main"), nullptr);
    EXPECT_NE(groups.Find("Winter_3"), nullptr);
    EXPECT_EQ(groups.Find("Autumn_1"), nullptr);

    ApplicationLifecycle::Current().OnApplicationFocus(true);
    RunFrames(1);
    EXPECT_TRUE(provider_.sent.empty()) << "nothing is pending while the game has the focus";
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

// A reload tears the scene's notification services down and the new scene builds its own: the
// old manager no longer answers focus changes, and the run's playable pays its reward through the
// scene that is up, never through the one that went.
TEST_F(GameContextNotificationsTest, AReloadHandsTheNotificationsAndThePlayablesRewardToTheNewScene) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_LT(StepIndex("NotificationManager.Initialize"),
              StepIndex("OpenFromNotificationService.Initialize"));
    EXPECT_LT(StepIndex("OpenFromNotificationService.Initialize"),
              StepIndex("PlayableAdsService.SetLateDependencies"));

    // The playable is prepared in this scene and paid at the next level start, after the reload.
    ads::PlayableAdsService& playable = root_->Ads().PlayableAdsService();
    playable.OnLevelCompleted(0);
    ASSERT_TRUE(playable.IsEarlyLoading());

    const std::weak_ptr<platform::engine::GameObject> first = Game()->Owner().Weak();
    platform::task::Task<> reload =
        root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
    ASSERT_TRUE(RunUntil([&] { return first.expired() && GameReady(); }));
    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_EQ(channels_, (std::vector<std::string>{"channel_Main", "channel_Main"}));
    EXPECT_NE(Groups().Find("Main"), nullptr) << "the mode being left stores its timers";

    ApplicationLifecycle::Current().OnApplicationFocus(false);
    RunFrames(1);
    EXPECT_EQ(CountSent("Your mine misses you"), 1u) << "only the new scene's manager schedules";
    EXPECT_EQ(CountSent("The tobrins are waiting"), 1u);
    ApplicationLifecycle::Current().OnApplicationFocus(true);

    const BigInteger before = Elixir();
    playable.OnLevelStartStream(1);
    EXPECT_EQ(Elixir(), before + BigInteger(200)) << "the new scene pays the prepared playable";
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

// The scene's end takes back what the run's playable and the focus events held of it: a level
// start after it pays nothing, and a focus loss sends nothing.
TEST_F(GameContextNotificationsTest, AfterTheScenesEndThePlayablePaysNothingAndNothingIsScheduled) {
    scenes->RegisterScene("Elsewhere", [](platform::engine::Scene&) {});
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ads::PlayableAdsService& playable = root_->Ads().PlayableAdsService();
    playable.OnLevelCompleted(0);
    ASSERT_TRUE(playable.IsEarlyLoading());

    scenes->LoadScene("Elsewhere");
    ASSERT_TRUE(RunUntil([this] { return Game() == nullptr; }));
    const BigInteger before = root_->Records().UserDataContainer().ElixirReadOnly().Value();
    playable.OnLevelStartStream(1);
    EXPECT_EQ(root_->Records().UserDataContainer().ElixirReadOnly().Value(), before);
    EXPECT_FALSE(playable.IsEarlyLoading());

    provider_.sent.clear();
    ApplicationLifecycle::Current().OnApplicationFocus(false);
    RunFrames(1);
    EXPECT_TRUE(provider_.sent.empty());
    EXPECT_FALSE(log_.Contains("Dispose of"));
}

}  // namespace
}  // namespace tobrins::startup
