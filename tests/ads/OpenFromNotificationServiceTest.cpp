/*
 * Checks how a launch from a notification leads the player into a live event. Open() builds a
 * notification manager whose provider reports a chosen intent, then an opening service on top of
 * it, and Initialize() starts the opening, which goes on over the frames of the loop. The fake
 * inputs decide whether the event is available and the scene is ready, and record what the service
 * did. The rule behind all the tests is that a loading window, once shown, is hidden again whether
 * the opening succeeds, is refused, throws or is cut short.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INotificationManagerInputs.h"
#include "ads/INotificationPermissionInputs.h"
#include "ads/INotificationScheduleSources.h"
#include "ads/IOpenFromNotificationInputs.h"
#include "ads/NotificationManager.h"
#include "ads/NotificationScheduler.h"
#include "ads/OpenFromNotificationService.h"
#include "config/NotificationsConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "support/FakeNotificationProvider.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/NotificationsData.h"

namespace tobrins::ads {
namespace {

// Plays the scene as the opening service sees it. The defaults describe a launch where all goes
// well, so a test changes just the condition it is about.
class OpenTestInputs final : public IOpenFromNotificationInputs {
public:
    bool IsMainMode() const override { return mainMode; }
    bool IsOpenLoading() const override { return openLoading; }
    void ClearOpenLoading() override { openLoading = false; }
    std::string AvailableEventId() const override { return availableId; }
    common::EventType AvailableEventType() const override { return availableType; }
    bool IsAvailableEventReadyToPlay() const override { return readyToPlay; }
    void ShowLoadingWindow() override {
        // Counted as well as flagged: windowShown alone could not tell a window that was shown and
        // hidden from one that never appeared.
        ++windowShows;
        windowShown = true;
    }
    void HideLoadingWindow() override { windowShown = false; }
    std::int64_t LastVisitTimeUtc() const override { return lastVisit; }
    void SetLastVisitTimeUtc(std::int64_t value) override { lastVisit = value; }
    bool IsLevelLoaded() const override {
        // Lets a step fail in the middle of the opening, after the window has been shown.
        if (levelCheckThrows) {
            throw std::runtime_error("level manager gone");
        }
        return levelLoaded;
    }
    bool IsHudInitialized() const override { return hudReady; }
    bool RunEvent(const std::string& eventId, common::EventType) override {
        // The attempt is recorded before the answer, so a refused entry still appears in entered.
        entered.push_back(eventId);
        return !reloading;
    }

    bool mainMode = true;
    // Marks an opening that is still to be done in this run. The service clears it through
    // ClearOpenLoading(), and a later scene then opens nothing.
    bool openLoading = true;
    std::string availableId = "Desert_7";
    common::EventType availableType = common::EventType::Desert;
    bool readyToPlay = true;
    bool windowShown = false;
    int windowShows = 0;
    // Overwritten by the service through SetLastVisitTimeUtc(), so a test can see which visit time
    // is left at the end.
    std::int64_t lastVisit = 1000;
    bool levelLoaded = true;
    bool hudReady = true;
    bool levelCheckThrows = false;
    bool reloading = false;
    std::vector<std::string> entered;
};

// The notification manager as far as opening reads it: the launch intent of the fake provider.
class OpenTestManagerInputs final : public INotificationManagerInputs, public INotificationPermissionInputs,
                                    public INotificationScheduleSources {
public:
    platform::reactive::Observable<bool> FocusChanged() override { return focus.AsObservable(); }
    platform::reactive::Observable<platform::reactive::Unit> BeforeEventReload() override {
        return reload.AsObservable();
    }
    bool IsMainMode() const override { return mainMode; }
    // Follows the manager's own mode flag, which is separate from the one in OpenTestInputs; a
    // test about being inside an event has to set both.
    std::string CurrentEventId() const override { return mainMode ? "Main" : "Desert_7"; }
    bool IsConfiguredEvent(const std::string&) const override { return true; }
    std::string Localize(const std::string& key, const std::optional<std::string>&) const override { return key; }
    std::string EventName(common::EventType) const override { return {}; }

    bool IsFirstEnter() const override { return false; }
    std::int32_t LevelNumber() const override { return 1; }
    const config::NotificationsConfig& Config() const override { return config; }
    platform::reactive::Observable<common::ShaftType> ShaftActivationChanged() override {
        return shafts.AsObservable();
    }
    bool IsAnyPopupOpen() const override { return false; }
    // Already completed with false, so code awaiting a popup would not hang the frame loop.
    platform::task::Task<bool> ShowPermissionPopup() override { return platform::task::Task<bool>::FromResult(false); }
    platform::task::Task<bool> ShowInstructionsPopup() override {
        return platform::task::Task<bool>::FromResult(false);
    }
    void GoToNotificationSettings() override {}

    // This source and those below report no times or events, so the scheduler has nothing to plan
    // and cannot influence an opening.
    std::optional<std::int64_t> EventEndTimeUtc(const std::string&) const override { return std::nullopt; }
    std::optional<std::int64_t> WorkerLimitReachTimeUtc() const override { return std::nullopt; }
    std::vector<std::int64_t> NextFreeChestTimesUtc() const override { return {}; }
    std::int64_t ConesLineEndedTime() const override { return 0; }
    std::optional<EventNotificationInfo> NextEventNotification() const override { return std::nullopt; }
    std::int64_t LastVisitTimeUtc() const override { return 0; }

    bool mainMode = true;
    config::NotificationsConfig config;
    // The subjects exist to give the manager something to subscribe to; no test here sends a value
    // through them.
    platform::reactive::Subject<bool> focus;
    platform::reactive::Subject<platform::reactive::Unit> reload;
    platform::reactive::Subject<common::ShaftType> shafts;
};

class OpenFromNotificationServiceTest : public platform::task::FrameLoopFixture {
protected:
    // Starts the service as a new scene would, with the given launch intent. Calling it again
    // keeps the inputs, so a flag cleared by the first opening stays cleared for the second.
    void Open(const std::string& intent) {
        // The old service holds a reference to the old manager, so it has to go before manager_ is
        // replaced.
        service_.reset();
        manager_ = std::make_unique<NotificationManager>(
            managerInputs_, scheduler_, managerInputs_, [intent](const std::string&) {
                // The intent is captured by value and put into whichever provider the manager asks
                // for, before the manager can read it.
                auto provider = std::make_unique<test_support::FakeNotificationProvider>();
                provider->intent = intent;
                return provider;
            });
        service_ = std::make_unique<OpenFromNotificationService>(*manager_, inputs_);
        service_->Initialize();
    }

    // Declaration order matters here: members are destroyed from the bottom up, so the service
    // goes before the manager, and the manager before the scheduler, record and inputs.
    platform::log::ScopedLogCapture log_;
    OpenTestInputs inputs_;
    OpenTestManagerInputs managerInputs_;
    userdata::DetachedUserDataProxy<userdata::NotificationsData> record_;
    NotificationScheduler scheduler_{managerInputs_, record_};
    std::unique_ptr<NotificationManager> manager_;
    std::unique_ptr<OpenFromNotificationService> service_;
};

// The rows fall into three groups. Some get as far as the window, and entered or log tells how
// they ended. Some are turned down before the window with "Has no events for load", because the
// available event has another id, is not ready or is the main game. The rest are no opening at
// all: already done, inside an event, or an intent of another kind.
TEST_F(OpenFromNotificationServiceTest, EntersOnlyTheAvailablePlayableEventAndHidesTheWindowOnEveryRoad) {
    using Entered = std::vector<std::string>;
    const struct {
        const char* name;
        std::string intent;
        // The mode seen by the notification manager; mainMode below is the one seen by the opening
        // service.
        bool managerMain;
        bool mainMode;
        bool openLoading;
        std::string availableId;
        common::EventType availableType;
        bool readyToPlay;
        bool reloading;
        bool levelCheckThrows;
        Entered entered;
        // Zero means that the launch was turned down before any window appeared; 1 together with
        // an empty entered means that the opening failed after it.
        int windowShows;
        // Text that the log has to contain. Null means that the log is not checked, not that it
        // must be empty.
        const char* log;
    } cases[] = {
        {"the scene is ready: entered at once", "openEvent_Desert_7", true, true, true, "Desert_7",
         common::EventType::Desert, true, false, false, {"Desert_7"}, 1, nullptr},
        {"a reload runs: the entry is refused", "openEvent_Desert_7", true, true, true, "Desert_7",
         common::EventType::Desert, true, true, false, {"Desert_7"}, 1, "was refused"},
        {"a step throws", "openEvent_Desert_7", true, true, true, "Desert_7", common::EventType::Desert, true, false,
         true, {}, 1, "level manager gone"},
        {"another event is available", "openEvent_Desert_7", true, true, true, "Desert_8",
         common::EventType::Desert, true, false, false, {}, 0, "Has no events for load"},
        {"the event is not ready to play", "openEvent_Desert_7", true, true, true, "Desert_7",
         common::EventType::Desert, false, false, false, {}, 0, "Has no events for load"},
        {"only the main game is available", "openEvent_Main", true, true, true, "Main", common::EventType::Main, true,
         false, false, {}, 0, "Has no events for load"},
        {"already opened this run", "openEvent_Desert_7", true, true, false, "Desert_7", common::EventType::Desert,
         true, false, false, {}, 0, nullptr},
        {"the player is inside an event", "openEvent_Desert_7", false, false, true, "Desert_7",
         common::EventType::Desert, true, false, false, {}, 0, nullptr},
        {"another kind of intent", "openShop_Desert_7", true, true, true, "Desert_7", common::EventType::Desert, true,
         false, false, {}, 0, nullptr},
        {"not opened from a notification", "", true, true, true, "Desert_7", common::EventType::Desert, true, false,
         false, {}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores all defaults in place, so the address that services refer to stays the same.
        inputs_ = {};
        // Several rows expect the same message, and an old one would let a later row pass.
        log_.Clear();
        managerInputs_.mainMode = c.managerMain;
        inputs_.mainMode = c.mainMode;
        inputs_.openLoading = c.openLoading;
        inputs_.availableId = c.availableId;
        inputs_.availableType = c.availableType;
        inputs_.readyToPlay = c.readyToPlay;
        inputs_.reloading = c.reloading;
        inputs_.levelCheckThrows = c.levelCheckThrows;
        Open(c.intent);
        RunFrame();
        EXPECT_EQ(inputs_.entered, c.entered);
        EXPECT_EQ(inputs_.windowShows, c.windowShows);
        EXPECT_FALSE(inputs_.windowShown) << "the loading window is left on screen";
        if (c.log != nullptr) {
            EXPECT_TRUE(log_.Contains(c.log));
        }
    }
}

// The opening waits for two conditions, and the level becoming ready first must not be enough.
// Loading the level stamps a new visit time, so the service has to put back the one from before
// the wait.
TEST_F(OpenFromNotificationServiceTest, WaitsForTheLevelAndHudThenRestoresTheVisitAndHidesLater) {
    inputs_.levelLoaded = false;
    inputs_.hudReady = false;
    inputs_.lastVisit = 1000;
    Open("openEvent_Desert_7");
    RunFrames(3);
    EXPECT_TRUE(inputs_.windowShown);
    inputs_.levelLoaded = true;
    // Must differ from the 1000 set before Open(); otherwise the check for the restored value
    // would prove nothing.
    inputs_.lastVisit = 2000;  // the level's loading stamps a visit
    RunFrames(3);
    EXPECT_TRUE(inputs_.entered.empty()) << "the HUD is not ready yet";
    inputs_.hudReady = true;
    RunFrame();
    EXPECT_EQ(inputs_.lastVisit, 1000);
    // The window outlasts the frame in which the visit is restored and is gone after the two
    // frames that follow.
    EXPECT_TRUE(inputs_.windowShown);
    RunFrames(2, 1.0);
    EXPECT_FALSE(inputs_.windowShown);
    EXPECT_EQ(inputs_.entered, std::vector<std::string>{"Desert_7"});
    EXPECT_FALSE(inputs_.openLoading);

    // A later scene of the same run opens nothing.
    Open("openEvent_Desert_7");
    // The intent is the same and the scene is ready, so the cleared openLoading flag is what stops
    // a second entry.
    RunFrame();
    EXPECT_EQ(inputs_.entered.size(), 1u);
    EXPECT_EQ(inputs_.windowShows, 1);
}

TEST_F(OpenFromNotificationServiceTest, AnOpeningEndedWithTheSceneHidesTheWindow) {
    inputs_.levelLoaded = false;
    Open("openEvent_Desert_7");
    RunFrames(2);
    ASSERT_TRUE(inputs_.windowShown);
    // No frame runs between this call and the check, so Dispose() itself has to hide the window
    // instead of leaving that to the loop.
    service_->Dispose();
    EXPECT_FALSE(inputs_.windowShown);
    // Everything the opening was waiting for is now there; had the wait survived Dispose(), these
    // frames would enter the event.
    inputs_.levelLoaded = true;
    RunFrames(3, 1.0);
    EXPECT_TRUE(inputs_.entered.empty());
    // An opening cut short does not use up the flag.
    EXPECT_TRUE(inputs_.openLoading);
}

}  // namespace
}  // namespace tobrins::ads
