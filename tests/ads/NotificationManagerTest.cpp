#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/DeviceNotificationService.h"
#include "ads/DummyNotificationProvider.h"
#include "ads/INotificationManagerInputs.h"
#include "ads/INotificationPermissionInputs.h"
#include "ads/INotificationScheduleSources.h"
#include "ads/NotificationManager.h"
#include "ads/NotificationScheduler.h"
#include "config/NotificationsConfig.h"
#include "platform/reactive/Subject.h"
#include "support/AdsClockFixture.h"
#include "support/FakeNotificationProvider.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/NotificationsData.h"

namespace tobrins::ads {
namespace {

using platform::reactive::Unit;

// The game as the manager sees it. Tests fire focus and reload themselves and change eventId to
// move between the main game and an event.
class ManagerTestInputs final : public INotificationManagerInputs {
public:
    platform::reactive::Observable<bool> FocusChanged() override { return focus.AsObservable(); }
    platform::reactive::Observable<Unit> BeforeEventReload() override { return reload.AsObservable(); }
    bool IsMainMode() const override { return eventId == "Main"; }
    std::string CurrentEventId() const override { return eventId; }
    // Desert_7 is the one known event; the manager writes an open-event intent only for ids
    // accepted here.
    bool IsConfiguredEvent(const std::string& id) const override { return id == "Desert_7"; }
    // Returns the key itself, with an argument in brackets, so a test can see which key was chosen
    // and what was passed: "event_start_notification_title" with "Desert" becomes
    // "event_start_notification_title(Desert)".
    std::string Localize(const std::string& key, const std::optional<std::string>& argument) const override {
        return argument.has_value() ? key + "(" + *argument + ")" : key;
    }
    std::string EventName(common::EventType) const override { return "Desert"; }

    std::string eventId = "Main";
    platform::reactive::Subject<bool> focus;
    platform::reactive::Subject<Unit> reload;
};

// Fixed answers that keep permission handling out of the way: no first entry, and popups that
// finish at once with false.
class ManagerTestPermissionInputs final : public INotificationPermissionInputs {
public:
    bool IsFirstEnter() const override { return false; }
    bool IsMainMode() const override { return true; }
    std::int32_t LevelNumber() const override { return 1; }
    const config::NotificationsConfig& Config() const override { return config; }
    platform::reactive::Observable<common::ShaftType> ShaftActivationChanged() override {
        return shafts.AsObservable();
    }
    bool IsAnyPopupOpen() const override { return false; }
    platform::task::Task<bool> ShowPermissionPopup() override { return platform::task::Task<bool>::FromResult(false); }
    platform::task::Task<bool> ShowInstructionsPopup() override {
        return platform::task::Task<bool>::FromResult(false);
    }
    void GoToNotificationSettings() override {}

    config::NotificationsConfig config;
    platform::reactive::Subject<common::ShaftType> shafts;
};

// Only the worker limit, the event and the last visit can be set. The other sources report
// nothing, so a test can count exactly which notifications to expect.
class ManagerTestSources final : public INotificationScheduleSources {
public:
    std::string CurrentEventId() const override { return "Main"; }
    std::optional<std::int64_t> EventEndTimeUtc(const std::string&) const override { return std::nullopt; }
    std::optional<std::int64_t> WorkerLimitReachTimeUtc() const override { return workerLimit; }
    std::vector<std::int64_t> NextFreeChestTimesUtc() const override { return {}; }
    std::int64_t ConesLineEndedTime() const override { return 0; }
    std::optional<EventNotificationInfo> NextEventNotification() const override { return event; }
    std::int64_t LastVisitTimeUtc() const override { return lastVisit; }

    std::optional<std::int64_t> workerLimit;
    std::optional<EventNotificationInfo> event;
    std::int64_t lastVisit = 0;
};

// The scheduler writes to the same record_ the tests inspect, and both it and the inputs are held
// by the fixture, which outlives the managers built in the tests.
class NotificationManagerTest : public test_support::AdsClockFixture {
protected:
    NotificationManagerTest() {
        // 2026-03-10 12:00 on the local clock.
        now = test_support::AdsTestStartUtc + 9 * 3600;
        // The absence reminders count from the last visit, so it has to be a real time and not the
        // default 0.
        sources_.lastVisit = now;
    }

    // The factory runs while the manager is being constructed, so provider_ and channels_ are
    // filled as soon as Build returns, before Initialize.
    std::unique_ptr<NotificationManager> Build() {
        return std::make_unique<NotificationManager>(
            inputs_, scheduler_, permissionInputs_, [this](const std::string& channel) {
                channels_.push_back(channel);
                auto provider = std::make_unique<test_support::FakeNotificationProvider>();
                // The manager takes ownership of the provider and the fixture keeps a plain
                // pointer. That pointer is valid only while the manager lives, and the next Build
                // replaces it.
                provider_ = provider.get();
                provider_->intent = intent_;
                return provider;
            });
    }

    ManagerTestInputs inputs_;
    ManagerTestPermissionInputs permissionInputs_;
    ManagerTestSources sources_;
    userdata::DetachedUserDataProxy<userdata::NotificationsData> record_;
    NotificationScheduler scheduler_{sources_, record_};
    std::vector<std::string> channels_;
    std::string intent_;
    test_support::FakeNotificationProvider* provider_ = nullptr;
};

TEST_F(NotificationManagerTest, FocusLossSendsTheScheduleWithTextsAndIntentsAndFocusGainCancelsIt) {
    // Builds a wall-clock time from a day and an hour counted from the start constant: day 3, hour
    // 12 is 3 * 86400 + 12 * 3600 seconds after it.
    const auto localAt = [](int day, int hour) {
        return std::chrono::local_seconds(std::chrono::seconds(test_support::AdsTestStartUtc + day * 86400 + hour * 3600));
    };
    // The limit is reached an hour after the noon start, yet its notification is expected at
    // 19:00: the time sent is the one the scheduler settles on, not the raw source value.
    sources_.workerLimit = now + 3600;
    sources_.event = EventNotificationInfo{localAt(0, 15), false, common::EventType::Desert, "Desert_7"};
    auto manager = Build();
    manager->Initialize();
    EXPECT_EQ(channels_, std::vector<std::string>{"channel_Main"});
    EXPECT_EQ(provider_->cancels, 1) << "nothing stays scheduled while the game runs";

    inputs_.focus.OnNext(false);
    // Must stop the test on a mismatch, because the loop below indexes the four expected rows by
    // the number sent.
    ASSERT_EQ(provider_->sent.size(), 4u);
    // Rows stand in the order of sending, earliest first. The event is not a starting one, so it
    // uses the ending keys. The last visit at noon on day 0 gives reminders at noon on days 3 and
    // 7.
    const struct {
        const char* title;
        const char* text;
        std::chrono::local_seconds time;
        const char* intent;
    } expected[] = {
        {"event_ending_notification_title(Desert)", "event_ending_notification_desc(Desert)", localAt(0, 15),
         "openEvent_Desert_7"},
        {"notification_worker_limit_title", "notification_worker_limit_text", localAt(0, 19), ""},
        {"notification_absent_3_day_title", "notification_absent_3_day_text", localAt(3, 12), ""},
        {"notification_absent_7_day_title", "notification_absent_7_day_text", localAt(7, 12), ""},
    };
    for (std::size_t i = 0; i < provider_->sent.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& sent = provider_->sent[i];
        EXPECT_EQ(sent.Title, expected[i].title);
        EXPECT_EQ(sent.Text, expected[i].text);
        EXPECT_EQ(sent.DateTime, expected[i].time);
        EXPECT_EQ(sent.IntentData, expected[i].intent);
        EXPECT_EQ(sent.SmallIcon, "small_icon");
        EXPECT_EQ(sent.LargeIcon, "large_icon");
    }
    // Losing focus also stores the schedule, grouped under the current event id.
    EXPECT_TRUE(record_.ReadOnly().Data().NotificationsGroups.contains("Main"));

    // The fake empties its sent list on a cancel, so an empty list shows that the schedule was
    // withdrawn.
    inputs_.focus.OnNext(true);
    EXPECT_TRUE(provider_->sent.empty());

    // Dispose ends the focus subscription but the manager still owns the provider, so provider_
    // can be read afterwards.
    manager->Dispose();
    inputs_.focus.OnNext(false);
    EXPECT_TRUE(provider_->sent.empty()) << "a disposed manager schedules nothing";
}

TEST_F(NotificationManagerTest, IntentsAndTextKeysByKindAndEventId) {
    // The intent depends on whether the event id is configured and not on the kind of
    // notification: a free chest with Desert_7 opens the event, while Gone_1 gives an empty
    // intent. Texts of an event need its data, so without it the title is empty although the
    // intent is still set.
    const struct {
        const char* name;
        NotificationData data;
        const char* title;
        const char* intent;
    } cases[] = {
        {"configured event id", {NotificationType::FreeChest, {}, "Desert_7", std::nullopt},
         "notification_free_chest_title", "openEvent_Desert_7"},
        {"unknown event id", {NotificationType::PineConesLineEnd, {}, "Gone_1", std::nullopt},
         "notification_pinecones_line_end_title", ""},
        {"event starting", {NotificationType::Event, {}, "Desert_7",
          EventNotificationInfo{{}, true, common::EventType::Desert, "Desert_7"}},
         "event_start_notification_title(Desert)", "openEvent_Desert_7"},
        {"event without its data has no texts", {NotificationType::Event, {}, "Desert_7", std::nullopt}, "",
         "openEvent_Desert_7"},
        {"undefined", {NotificationType::Undefined, {}, "", std::nullopt}, "", ""},
    };
    auto manager = Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One provider serves the whole table, so the last row's notification is removed before
        // the count is checked.
        provider_->sent.clear();
        // Goes past the scheduler to test the conversion alone. Even a notification without texts
        // is passed on to the provider.
        manager->ScheduleNotification(c.data);
        ASSERT_EQ(provider_->sent.size(), 1u);
        EXPECT_EQ(provider_->sent[0].Title, c.title);
        EXPECT_EQ(provider_->sent[0].IntentData, c.intent);
    }
}

TEST_F(NotificationManagerTest, ReloadStoresTheModeAndOnlyTheMainGameAnswersTheLaunchIntent) {
    intent_ = "openEvent_Desert_7";
    auto manager = Build();
    manager->Initialize();
    // A reload stores the group without any loss of focus, so the mode being left is recorded
    // before the event changes.
    inputs_.reload.OnNext(Unit{});
    EXPECT_TRUE(record_.ReadOnly().Data().NotificationsGroups.contains("Main"));
    std::string intent;
    EXPECT_TRUE(manager->TryGetLastNotificationIntent(intent));
    EXPECT_EQ(intent, "openEvent_Desert_7");
    manager->Dispose();

    // Set before Build, because the channel name is taken from the event id during construction.
    inputs_.eventId = "Desert_7";
    auto eventManager = Build();
    EXPECT_EQ(channels_.back(), "channel_Desert_7");
    // This provider also holds a launch intent, so the refusal comes from the manager being
    // outside the main game. The variable still has the text from the first call, which shows that
    // a refusal clears it.
    EXPECT_FALSE(eventManager->TryGetLastNotificationIntent(intent));
    EXPECT_EQ(intent, "");
}

TEST(NotificationProviderTest, TheDesktopHasNoNotificationsAndTheStatusMapsToTheGamesStates) {
    DeviceNotificationService device("channel_Main");
    // Denied together with no need to ask keeps the desktop from prompting, and a request made
    // anyway completes at once instead of waiting for an answer.
    EXPECT_EQ(device.State(), PermissionState::Denied);
    EXPECT_FALSE(device.IsRequireToRequestPermission());
    platform::task::Task<PermissionState> request = device.RequestPermission();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.GetResult(), PermissionState::Denied);
    // Filled beforehand to prove that a false result empties the output instead of leaving old
    // text in it.
    std::string intent = "left over";
    EXPECT_FALSE(device.TryGetLastNotificationIntent(intent));
    EXPECT_EQ(intent, "");

    // Most statuses keep their meaning, but Other has no counterpart among the game's states and
    // is treated as a refusal.
    const struct {
        PlatformPermissionStatus status;
        PermissionState state;
    } cases[] = {
        {PlatformPermissionStatus::NotRequested, PermissionState::NotRequested},
        {PlatformPermissionStatus::Allowed, PermissionState::Allowed},
        {PlatformPermissionStatus::Denied, PermissionState::Denied},
        {PlatformPermissionStatus::DeniedDontAskAgain, PermissionState::DontAskAgain},
        {PlatformPermissionStatus::RequestPending, PermissionState::RequestPending},
        {PlatformPermissionStatus::Other, PermissionState::Denied},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToPermissionState(c.status), c.state) << PermissionStateName(c.state);
    }
}

}  // namespace
}  // namespace tobrins::ads
