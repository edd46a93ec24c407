#include "startup/roots/ReloadService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReloadServiceTestSupport.h"
#include "config/IModeConfigReloadable.h"
#include "events/EventsService.h"
#include "platform/log/LogLevel.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/ApproveService.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "userdata/ContainerTestSupport.h"
#include "userdata/InstallTimeService.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

using common::EventType;
using platform::log::LogLevel;
using platform::task::Task;
using platform::task::TaskCompletionSource;
using platform::task::TaskStatus;
using test_support::NameOf;
using test_support::ReloadKind;
using test_support::ReloadServiceTest;

struct OrderCase {
    ReloadKind kind;
    std::vector<std::string> reloads;
};

class ReloadOrderTest : public ReloadServiceTest, public ::testing::WithParamInterface<OrderCase> {};

// Each kind of reload rereads the configs it depends on, in its order: the global ones before the
// AB groups that choose among them, the mode's configs before the records and levels built on them.
TEST_P(ReloadOrderTest, EachReloadRereadsItsConfigsInOrder) {
    Task<> reload = Begin(GetParam().kind);
    if (!reload.IsCompleted()) {
        scene_.Finish();
    }
    reload.GetResult();
    EXPECT_EQ(reloads_, GetParam().reloads);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReloadOrderTest,
    ::testing::Values(
        OrderCase{ReloadKind::Event,
                  {"event configs (event)", "mode configs (event)", "levels", "scene load"}},
        OrderCase{ReloadKind::WholeGame,
                  {"balance versions", "global configs", "AB tests", "mode configs", "levels",
                   "event configs", "scene load"}},
        OrderCase{ReloadKind::StartUp, {"balance versions", "global configs", "AB tests", "mode configs"}},
        OrderCase{ReloadKind::Version, {"mode configs", "event configs", "levels", "global configs"}}),
    [](const auto& info) { return std::string(NameOf(info.param.kind)); });

struct OverlapCase {
    ReloadKind running;
    ReloadKind asked;
};

class ReloadGuardTest : public ReloadServiceTest, public ::testing::WithParamInterface<OverlapCase> {};

// Whatever its kind, a reload asked for while another one runs returns at once and does nothing:
// no stream fires, no record is read anew, nothing is loaded.
TEST_P(ReloadGuardTest, AReloadAskedForWhileAnotherRunsIsIgnored) {
    Task<> running = Begin(GetParam().running);
    ASSERT_FALSE(running.IsCompleted());
    const std::size_t events = StreamEvents();
    const auto globalRecord = GlobalRecord();
    const auto modeRecord = ModeRecord();
    const std::string eventId = events::EventsService::CurrentEventId();
    const bool saving = saver_.IsSaveFunctionalActive();

    Task<> asked = Begin(GetParam().asked);

    EXPECT_TRUE(asked.IsCompleted());
    EXPECT_EQ(asked.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(StreamEvents(), events);
    EXPECT_EQ(GlobalRecord(), globalRecord);
    EXPECT_EQ(ModeRecord(), modeRecord);
    EXPECT_EQ(events::EventsService::CurrentEventId(), eventId);
    EXPECT_EQ(saver_.IsSaveFunctionalActive(), saving);
    EXPECT_EQ(scene_.loads, 1);

    scene_.Finish();
    running.GetResult();
    reload_->OnGameInitializationComplete();
    // Once the first is over, the next one runs.
    log_.Clear();
    Task<> next = Begin(GetParam().asked);
    EXPECT_FALSE(log_.Contains("is ignored"));
    if (!next.IsCompleted()) {
        scene_.Finish();
    }
    next.GetResult();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReloadGuardTest,
                         ::testing::Values(OverlapCase{ReloadKind::Event, ReloadKind::Event},
                                           OverlapCase{ReloadKind::Event, ReloadKind::WholeGame},
                                           OverlapCase{ReloadKind::Event, ReloadKind::StartUp},
                                           OverlapCase{ReloadKind::Event, ReloadKind::Version},
                                           OverlapCase{ReloadKind::WholeGame, ReloadKind::Event},
                                           OverlapCase{ReloadKind::WholeGame, ReloadKind::WholeGame},
                                           OverlapCase{ReloadKind::WholeGame, ReloadKind::StartUp},
                                           OverlapCase{ReloadKind::WholeGame, ReloadKind::Version}),
                         [](const auto& info) {
                             return std::string(NameOf(info.param.running)) + "Then" +
                                    NameOf(info.param.asked);
                         });

struct ReloadFailureCase {
    const char* name;
    ReloadKind kind;
    // The scene load fails; otherwise an event id that is no directory name fails the load of the
    // mode's records, while saving is locked.
    bool failSceneLoad;
    // Instead, the mode's configs fail to reload.
    bool failModeConfigs = false;
};

class ReloadFailureTest : public ReloadServiceTest,
                          public ::testing::WithParamInterface<ReloadFailureCase> {};

// A reload that fails passes the failure on, and leaves the game able to go on: the flag is
// cleared, saving works again, a whole-game reload announces its end, and the next reload runs.
TEST_P(ReloadFailureTest, AFailedReloadReleasesWhatItHeld) {
    const ReloadFailureCase& failure = GetParam();
    const std::string badEventId = "../Main";
    Task<> reload;
    modeConfigs_.fail = failure.failModeConfigs;
    if (failure.failModeConfigs) {
        reload = Begin(failure.kind);
    } else if (failure.kind == ReloadKind::Event && !failure.failSceneLoad) {
        reload = reload_->ReloadWithEventId(badEventId, EventType::Desert);
    } else {
        if (!failure.failSceneLoad) {
            events::EventsService::SetCurrentEventId(badEventId);
        }
        reload = Begin(failure.kind);
    }
    if (failure.failSceneLoad) {
        scene_.Fail();
    }
    // A switch into an event that failed on its rereads has gone back to the main game's scene.
    if (!reload.IsCompleted()) {
        scene_.Finish();
    }

    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_EQ(reload.Status(), TaskStatus::Faulted);
    EXPECT_ANY_THROW(reload.GetResult());
    EXPECT_FALSE(reload_->IsReloading());
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    EXPECT_TRUE(log_.Contains("Reload> The", LogLevel::Error));
    if (failure.kind == ReloadKind::WholeGame) {
        EXPECT_EQ(wholeGame_, (std::vector<bool>{true, false}));
    }

    modeConfigs_.fail = false;
    events::EventsService::SetCurrentEventId("Main");
    const int loads = scene_.loads;
    Task<> next = reload_->ReloadWithEventId("Main", EventType::Main);
    EXPECT_EQ(scene_.loads, loads + 1);
    scene_.Finish();
    next.GetResult();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReloadFailureTest,
    ::testing::Values(ReloadFailureCase{"EventRecordsWhileSavingIsLocked", ReloadKind::Event, false},
                      ReloadFailureCase{"EventSceneLoad", ReloadKind::Event, true},
                      ReloadFailureCase{"WholeGameSceneLoad", ReloadKind::WholeGame, true},
                      ReloadFailureCase{"StartUpRecordsWhileSavingIsLocked", ReloadKind::StartUp, false},
                      ReloadFailureCase{"EventConfigsWhileSavingIsLocked", ReloadKind::Event, false, true},
                      ReloadFailureCase{"WholeGameConfigs", ReloadKind::WholeGame, false, true},
                      ReloadFailureCase{"VersionConfigs", ReloadKind::Version, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A switch into an event whose configs cannot be loaded goes back once the level is unloaded: the
// main game's configs, records and scene are loaded, those told of the switch hear it ended in the
// main game, and the failure is still passed on to the caller.
TEST_F(ReloadServiceTest, ASwitchIntoAnEventWhoseConfigsFailEndsInTheMainGame) {
    mode_->Persistent().ReadWrite().Level = 12;
    eventConfigs_.failEvents = true;
    Task<> reload = reload_->ReloadWithEventId("Event5", EventType::Desert, [this] {
        reloads_.push_back("caller's work");
        return Task<>::FromResult();
    });

    EXPECT_EQ(reloads_, (std::vector<std::string>{"event configs (event)", "event configs (Main)",
                                                  "mode configs (Main)", "levels", "scene load"}));
    EXPECT_EQ(events::EventsService::CurrentEventId(), "Main");
    EXPECT_EQ(addressables_.CurrentEventType(), EventType::Main);
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 12);
    EXPECT_TRUE(saver_.IsSaveFunctionalActive());
    ASSERT_EQ(before_.size(), 1u);
    ASSERT_EQ(after_.size(), 1u);
    EXPECT_EQ(before_[0]->Next, (EventReloadElementData{"Event5", EventType::Desert}));
    EXPECT_EQ(after_[0]->Prev, (EventReloadElementData{"Main", EventType::Main}));
    EXPECT_EQ(after_[0]->Next, (EventReloadElementData{"Main", EventType::Main}));
    EXPECT_TRUE(
        log_.Contains("Reload> The switch of mode into Event5 failed at \"reload the event's configs\"; "
                      "the game goes back to the main game",
                      LogLevel::Error));

    scene_.Finish();
    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_EQ(reload.Status(), TaskStatus::Faulted);
    EXPECT_FALSE(reload_->IsReloading());

    // The next switch runs as any other.
    eventConfigs_.failEvents = false;
    Task<> next = reload_->ReloadWithEventId("Event5", EventType::Desert);
    scene_.Finish();
    next.GetResult();
    EXPECT_EQ(events::EventsService::CurrentEventId(), "Event5");
}

}  // namespace
}  // namespace tobrins::startup
