/*
 * Fires the save points of a running game and checks whether a save-all runs at once, waits or is
 * dropped, and what it leaves on disk. The fixture gives the service its own subjects as triggers,
 * and hooks that count level writes and supply the event clock. Results are read from the
 * published tags, the write count and the saved JSON. A test calls Build first and then
 * OnLevelLoaded; until a level is loaded, a requested save waits and goes out in a later frame.
 */
#include "state/PruvoSaveUserDataService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/ContainerTestSupport.h"
#include "userdata/SessionPlayTimeMarks.h"

namespace tobrins::userdata {
namespace {

using platform::reactive::Subject;
using platform::reactive::Unit;

// A started game over fresh files, with every save point a subject of the test's own and the level
// writes counted.
class PruvoSaveUserDataServiceTest : public test_support::ContainerFixture {
protected:
    PruvoSaveUserDataServiceTest() {
        StartUp();
        FinishSceneStart();
        // Has to be set before Build, since the interval starts to count at Initialize. A test
        // that wants another value changes it first.
        configs_.Parameters.AutoSaveInterval = 30;
    }
    ~PruvoSaveUserDataServiceTest() override {
        tagSubscription_.Dispose();
        service_.reset();
    }

    // A new game scene's service, initialised.
    state::PruvoSaveUserDataService& Build() {
        // The old service goes before the new one is made. Two of them on the same subjects would
        // save twice for one trigger.
        tagSubscription_.Dispose();
        service_.reset();
        state::PruvoSaveUserDataService::Triggers triggers;
        // Passed by address, unlike the streams below, so focus_ must outlive the service.
        triggers.applicationFocus = &focus_;
        triggers.zoneUnlocked = zoneUnlocked_;
        triggers.checkpointActivated = checkpoint_;
        triggers.fieldChanged = fieldChanged_;
        triggers.downtime = downtime_;
        triggers.wheelRewarded = wheelRewarded_;
        triggers.purchased = purchased_;
        triggers.promotionClosed = promotionClosed_;
        triggers.beforeEventReload = beforeEventReload_;
        triggers.beforeWholeGameReload = wholeGameReload_;
        triggers.beforeLevelUnload = beforeLevelUnload_;
        state::PruvoSaveUserDataService::Hooks hooks;
        hooks.writeLevelToUserData = [this] {
            // Counted before the throw, so a failed write counts as well.
            ++levelWrites_;
            if (failLevelWrite_) {
                throw std::runtime_error("the field could not be written");
            }
        };
        hooks.sessionTimeInEvent = [this] { return eventClock_; };
        hooks.onTotalTimeInGameUpdate = [this](std::int64_t before, std::int64_t after) {
            totals_.emplace_back(before, after);
        };
        service_ = std::make_unique<state::PruvoSaveUserDataService>(*mode_, *global_, configs_, marks_,
                                                                     std::move(triggers), std::move(hooks));
        service_->Initialize();
        // A tag arrives here only once the level has been written: a save that fails in the hook
        // above leaves tags_ empty.
        tagSubscription_ = service_->ForceSaveAllTrigger().Subscribe(
            [this](const std::string& tag) { tags_.push_back(tag); });
        return *service_;
    }

    // The session clock reads the frame clock's real time since start-up.
    void SetSessionClock(double seconds) { clock_.BeginFrame(0.0, seconds); }

    // Reads the file and not the record in memory, so a check against it proves that the save
    // reached the disk. The file and its member must exist, as the result of Find is used
    // directly.
    std::int64_t SavedLastVisit() const {
        return ReadJson(ModeFile("Main", "persistent.json")).Find("LastVisitTimeUtc")->AsInt64();
    }
    std::int64_t SavedTotalTimeInGame() const {
        return ReadJson(Root() / "statistics.json").Find("TotalTimeInGame")->AsInt64();
    }
    std::int64_t SavedTotalTimeInCurrentEvent() const {
        return ReadJson(Root() / "statistics.json").Find("TotalTimeInCurrentEvent")->AsInt64();
    }

public:
    // Open to the tables of cases below.
    platform::reactive::Event<bool> focus_;
    Subject<Unit> zoneUnlocked_;
    Subject<Unit> checkpoint_;
    Subject<Unit> fieldChanged_;
    Subject<Unit> downtime_;
    Subject<Unit> wheelRewarded_;
    Subject<Unit> purchased_;
    Subject<Unit> promotionClosed_;
    Subject<Unit> beforeEventReload_;
    Subject<bool> wholeGameReload_;
    Subject<Unit> beforeLevelUnload_;

    SessionPlayTimeMarks marks_;
    // Stands for the seconds of the current event's session. A test may set it back to a lower
    // value to play the start of another event.
    std::int64_t eventClock_ = 0;
    int levelWrites_ = 0;
    bool failLevelWrite_ = false;
    std::vector<std::string> tags_;
    std::vector<std::pair<std::int64_t, std::int64_t>> totals_;
    std::unique_ptr<state::PruvoSaveUserDataService> service_;
    platform::reactive::Disposable tagSubscription_;
};

struct TriggerCase {
    std::string name;
    std::function<void(PruvoSaveUserDataServiceTest&)> fire;
    std::string tag;
    // True where the save also sets the last visit to the game clock, as it does when the player
    // leaves.
    bool stampsLastVisit;
};

class SaveTriggerTest : public PruvoSaveUserDataServiceTest,
                        public ::testing::WithParamInterface<TriggerCase> {};

// Takes a pointer to member because the table of cases is built before any fixture exists; the
// subject is looked up in the running test when the case fires.
std::function<void(PruvoSaveUserDataServiceTest&)> Publish(
    Subject<Unit> PruvoSaveUserDataServiceTest::*stream) {
    return [stream](PruvoSaveUserDataServiceTest& test) { (test.*stream).OnNext(); };
}

// No frame is run after the trigger, so everything checked here has to happen within the call that
// fires it.
TEST_P(SaveTriggerTest, EachSavePointWritesTheLevelAndEveryDirtyRecordAtOnce) {
    const TriggerCase& trigger = GetParam();
    Build().OnLevelLoaded();
    // Kept as the expected value for triggers that do not stamp the visit. The clock is then moved
    // on by 500 seconds, so the two outcomes cannot be mistaken for each other.
    const std::int64_t lastVisitBefore = mode_->Persistent().ReadOnly().LastVisitTimeUtc();
    gameClock_ = test_support::Now + 500;
    SetSessionClock(42.0);

    trigger.fire(*this);

    EXPECT_EQ(tags_, std::vector<std::string>{trigger.tag});
    EXPECT_EQ(levelWrites_, 1);
    EXPECT_FALSE(service_->IsSaving());
    EXPECT_EQ(SavedLastVisit(), trigger.stampsLastVisit ? gameClock_ : lastVisitBefore);
    EXPECT_EQ(SavedTotalTimeInGame(), 42);
}

// Losing and gaining focus share one tag, but only the loss stamps the visit. The downtime is the
// other save point here that stamps it.
INSTANTIATE_TEST_SUITE_P(
    AllSavePoints, SaveTriggerTest,
    ::testing::Values(
        TriggerCase{"FocusLost", [](PruvoSaveUserDataServiceTest& test) { test.focus_.Invoke(false); },
                    "OnApplicationFocus", true},
        TriggerCase{"FocusGained", [](PruvoSaveUserDataServiceTest& test) { test.focus_.Invoke(true); },
                    "OnApplicationFocus", false},
        TriggerCase{"ZoneUnlocked", Publish(&PruvoSaveUserDataServiceTest::zoneUnlocked_), "ZoneUnlocked",
                    false},
        TriggerCase{"Checkpoint", Publish(&PruvoSaveUserDataServiceTest::checkpoint_), "CheckPointActivation",
                    false},
        TriggerCase{"FieldChanged", Publish(&PruvoSaveUserDataServiceTest::fieldChanged_),
                    "EntityRemoveStream", false},
        TriggerCase{"Downtime", Publish(&PruvoSaveUserDataServiceTest::downtime_), "OnDowntime", true},
        TriggerCase{"WheelRewarded", Publish(&PruvoSaveUserDataServiceTest::wheelRewarded_), "Rewarded",
                    false},
        TriggerCase{"Purchased", Publish(&PruvoSaveUserDataServiceTest::purchased_), "PurchasedStream",
                    false},
        TriggerCase{"PromotionClosed", Publish(&PruvoSaveUserDataServiceTest::promotionClosed_),
                    "PromotionClosed", false},
        TriggerCase{"MiniGameReward",
                    [](PruvoSaveUserDataServiceTest& test) {
                        // Called directly and not through a trigger; the caller's text is
                        // published as the tag unchanged.
                        test.service_->RequestSaveAll("MiniGameJettonsSectionController GiveReward");
                    },
                    "MiniGameJettonsSectionController GiveReward", false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

TEST_F(PruvoSaveUserDataServiceTest, TheTimedSaveStampsTheVisitEveryIntervalWhileALevelIsLoaded) {
    Build();
    // Runs past the tick at 30 s, which finds no level and is skipped, not kept for later.
    RunFrames(31, 1.0);
    EXPECT_TRUE(tags_.empty()) << "no level yet: the timed save does nothing";

    // The interval counts from Initialize: its next tick is at 60 s.
    service_->OnLevelLoaded();
    gameClock_ = test_support::Now + 77;
    // 31 and 28 frames make 59 s, one short of the tick. The single frame after that reaches 60 s,
    // and 30 more reach the tick at 90 s.
    RunFrames(28, 1.0);
    EXPECT_TRUE(tags_.empty());
    RunFrames(1, 1.0);
    EXPECT_EQ(tags_, std::vector<std::string>{"Observable.Interval"});
    EXPECT_EQ(SavedLastVisit(), gameClock_);
    RunFrames(30, 1.0);
    EXPECT_EQ(tags_.size(), 2U);
}

// The level is loaded and 120 s pass, enough for four saves at the usual 30 s, so the empty list
// is due to the interval alone.
TEST_F(PruvoSaveUserDataServiceTest, ANonPositiveIntervalIsLoggedAndNoTimedSaveRuns) {
    configs_.Parameters.AutoSaveInterval = 0;
    platform::log::ScopedLogCapture log;
    Build().OnLevelLoaded();
    RunFrames(120, 1.0);
    EXPECT_TRUE(tags_.empty());
    EXPECT_TRUE(log.Contains("auto-save interval", platform::log::LogLevel::Warning));
}

TEST_F(PruvoSaveUserDataServiceTest, BeforeTheFirstLevelASaveWaitsAndFocusChangesAreIgnored) {
    Build();
    const std::int64_t lastVisitBefore = mode_->Persistent().ReadOnly().LastVisitTimeUtc();
    gameClock_ = test_support::Now + 900;
    SetSessionClock(10.0);

    // A focus change without a level is dropped, while the downtime right after it is kept and
    // waits for the level.
    focus_.Invoke(false);
    EXPECT_FALSE(service_->IsSaving());
    downtime_.OnNext();
    EXPECT_TRUE(service_->IsSaving());
    zoneUnlocked_.OnNext();  // dropped: a save-all is already waiting
    RunFrames(3);
    EXPECT_TRUE(tags_.empty());
    EXPECT_EQ(levelWrites_, 0);

    service_->OnLevelLoaded();
    // The waiting save goes on in a frame, so one is run after the level has loaded.
    RunFrame();
    EXPECT_EQ(tags_, std::vector<std::string>{"OnDowntime"});
    EXPECT_EQ(levelWrites_, 1);
    EXPECT_EQ(SavedLastVisit(), lastVisitBefore) << "the visit is stamped only with a level loaded";
    EXPECT_EQ(SavedTotalTimeInGame(), 10) << "the play time is taken when the save-all is asked for";

    // The same trigger, now with a level loaded, does stamp the visit.
    downtime_.OnNext();
    EXPECT_EQ(SavedLastVisit(), gameClock_);
}

struct DisableCase {
    std::string name;
    Subject<Unit> PruvoSaveUserDataServiceTest::*stream;
};

class SaveDisableTest : public PruvoSaveUserDataServiceTest,
                        public ::testing::WithParamInterface<DisableCase> {};

// Once the level is going, a save is not dropped but held: it is published under its own tag when
// the next level has loaded and a frame has run.
TEST_P(SaveDisableTest, ASaveStartedWhileTheLevelGoesWaitsForTheNextLevel) {
    Build().OnLevelLoaded();
    (this->*GetParam().stream).OnNext();
    EXPECT_FALSE(service_->IsEnabled());

    fieldChanged_.OnNext();
    RunFrames(2);
    EXPECT_TRUE(tags_.empty());

    service_->OnLevelLoaded();
    RunFrame();
    EXPECT_EQ(tags_, std::vector<std::string>{"EntityRemoveStream"});
}

INSTANTIATE_TEST_SUITE_P(
    LevelGoes, SaveDisableTest,
    ::testing::Values(DisableCase{"BeforeLevelUnload", &PruvoSaveUserDataServiceTest::beforeLevelUnload_},
                      DisableCase{"BeforeEventReload", &PruvoSaveUserDataServiceTest::beforeEventReload_}),
    [](const ::testing::TestParamInfo<DisableCase>& info) { return info.param.name; });

// A request made during the reload is dropped, unlike one made while no level is loaded. After the
// reload a single new change gives a single tag, so the earlier two are not made up for.
TEST_F(PruvoSaveUserDataServiceTest, DuringAWholeGameReloadNoSaveStartsAndAWaitingOneWaitsForItsEnd) {
    Build().OnLevelLoaded();
    wholeGameReload_.OnNext(true);
    fieldChanged_.OnNext();
    focus_.Invoke(false);
    EXPECT_TRUE(tags_.empty());
    EXPECT_FALSE(service_->IsSaving());

    wholeGameReload_.OnNext(false);
    fieldChanged_.OnNext();
    EXPECT_EQ(tags_, std::vector<std::string>{"EntityRemoveStream"});

    // A save-all that waits for a level when the reload starts keeps waiting until both are over.
    tags_.clear();
    beforeLevelUnload_.OnNext();
    zoneUnlocked_.OnNext();
    wholeGameReload_.OnNext(true);
    // The level is back, but the reload is still on, so the waiting save must not go out in these
    // frames.
    service_->OnLevelLoaded();
    RunFrames(2);
    EXPECT_TRUE(tags_.empty());
    wholeGameReload_.OnNext(false);
    RunFrame();
    EXPECT_EQ(tags_, std::vector<std::string>{"ZoneUnlocked"});
}

// The first save is over before the second change is published, so neither is dropped.
TEST_F(PruvoSaveUserDataServiceTest, ConsecutiveFieldChangesEachSaveAndASaveAskedDuringOneIsDropped) {
    Build().OnLevelLoaded();
    fieldChanged_.OnNext();
    fieldChanged_.OnNext();
    EXPECT_EQ(levelWrites_, 2);
    EXPECT_EQ(tags_.size(), 2U);

    tags_.clear();
    // Asks for a save from within the announcement of another. The first still counts as running
    // then, so the request is dropped; otherwise each save would set off the next without end.
    platform::reactive::Disposable inner = service_->ForceSaveAllTrigger().Subscribe(
        [this](const std::string&) { service_->RequestSaveAll("inner"); });
    zoneUnlocked_.OnNext();
    inner.Dispose();
    EXPECT_EQ(tags_, std::vector<std::string>{"ZoneUnlocked"});
    EXPECT_FALSE(service_->IsSaving());
}

// A failed save must clear IsSaving, or later requests would be dropped as if one were still
// running.
TEST_F(PruvoSaveUserDataServiceTest, AFailedSaveIsLoggedAndTheNextTriggerSavesAgain) {
    Build().OnLevelLoaded();
    failLevelWrite_ = true;
    {
        platform::log::ScopedLogCapture log;
        fieldChanged_.OnNext();
        EXPECT_TRUE(log.Contains("could not be written", platform::log::LogLevel::Error));
    }
    EXPECT_TRUE(tags_.empty());
    EXPECT_FALSE(service_->IsSaving());

    failLevelWrite_ = false;
    fieldChanged_.OnNext();
    EXPECT_EQ(tags_, std::vector<std::string>{"EntityRemoveStream"});
}

TEST_F(PruvoSaveUserDataServiceTest, PlayTimeIsCountedOnceEvenAcrossAReloadOfTheGlobalRecords) {
    Build().OnLevelLoaded();
    // Half a second is rounded and not cut off, so 99.5 is saved as 100, and that is also the mark
    // from which the next save counts.
    SetSessionClock(99.5);
    fieldChanged_.OnNext();
    EXPECT_EQ(SavedTotalTimeInGame(), 100) << "the first save-all adds all the time since start-up";
    SetSessionClock(150.0);
    fieldChanged_.OnNext();
    EXPECT_EQ(SavedTotalTimeInGame(), 150) << "the next one only the time since the first";

    // A whole-game reload reads the records anew and builds a new scene; the view's marks are 0 then.
    global_->Reload().GetResult();
    mode_->Reload().GetResult();
    // The record no longer knows what has been counted, but marks_ belongs to the fixture and is
    // handed to the new service too. So the save at 170 adds 20 to 150. Counting from 0 would add
    // all 170 again and give 320.
    ASSERT_EQ(global_->Statistics().ReadOnly().LastSavedTimeInSession(), 0);
    Build().OnLevelLoaded();
    SetSessionClock(170.0);
    fieldChanged_.OnNext();
    EXPECT_EQ(SavedTotalTimeInGame(), 170);
    EXPECT_EQ(global_->Statistics().ReadOnly().LastSavedTimeInSession(), 170);
    // Each total starts where the last one ended, across the reload as well, so no second is
    // reported twice.
    EXPECT_EQ(totals_,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 100}, {100, 150}, {150, 170}}));
}

// The second save adds 65 - 40 = 25. When the clock then reads 10, below the mark of 65, the
// difference would be -55; the 10 is taken as new time instead, which gives 75, and it becomes the
// next mark.
TEST_F(PruvoSaveUserDataServiceTest, EventTimeIsAddedSinceTheLastSaveAndNeverTakenAway) {
    Build().OnLevelLoaded();
    eventClock_ = 40;
    fieldChanged_.OnNext();
    eventClock_ = 65;
    fieldChanged_.OnNext();
    EXPECT_EQ(SavedTotalTimeInCurrentEvent(), 65);

    // Another event began its session from 0: its seconds are all new.
    eventClock_ = 10;
    fieldChanged_.OnNext();
    EXPECT_EQ(SavedTotalTimeInCurrentEvent(), 75);
    EXPECT_EQ(global_->Statistics().ReadOnly().LastSavedTimeInEventSession(), 10);
}

// Covers each way a save could still start: the one that waits is not let go by the loaded level,
// the triggers are no longer heard, and 40 s pass the 30 s interval without a timed save.
TEST_F(PruvoSaveUserDataServiceTest, DisposeEndsTheSubscriptionsAndAWaitingSave) {
    Build();
    zoneUnlocked_.OnNext();
    ASSERT_TRUE(service_->IsSaving());
    service_->Dispose();
    service_->OnLevelLoaded();
    RunFrames(3);
    fieldChanged_.OnNext();
    focus_.Invoke(false);
    RunFrames(40, 1.0);
    EXPECT_TRUE(tags_.empty());
    EXPECT_EQ(levelWrites_, 0);
}

}  // namespace
}  // namespace tobrins::userdata
