/*
 * Checks how LevelEventsService turns a level's load and unload into calls: load handlers go
 * through the scheduler and spread over frames, while item unlocks and unload handlers run inside
 * the event itself. The fixture pushes level indices into two subjects and ticks the scheduler by
 * hand. Handlers and fake item providers write to one shared list, so a single comparison settles
 * both what ran and in which order. The clock is a plain variable that the handlers advance, which
 * makes frame counts exact.
 */
#include "field/LevelEventsService.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "config/ItemsUnlockConfig.h"
#include "events/EventsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "startup/SchedulerService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"

namespace tobrins::field {
namespace {

using common::LegendaryItemType;
using common::RareItemType;
using Clock = platform::time::Stopwatch::Clock;

// Notes each request for the container, so a test sees when rare items were asked for relative to
// the handlers. The container is public, and reading it directly in an expectation adds nothing to
// the list.
class FakeRareItems final : public userdata::IRareItemsResourceProvider {
public:
    explicit FakeRareItems(std::vector<std::string>& calls) : calls_(calls) {}
    userdata::RareItemsContainer& RareItemsContainer() override {
        calls_.push_back("rare items");
        return container;
    }
    userdata::RareItemsContainer container;

private:
    std::vector<std::string>& calls_;
};

class FakeLegendaryItems final : public userdata::ILegendaryItemsResourceProvider {
public:
    explicit FakeLegendaryItems(std::vector<std::string>& calls) : calls_(calls) {}
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override {
        calls_.push_back("legendary items");
        return container;
    }
    userdata::LegendaryItemsContainer container;

private:
    std::vector<std::string>& calls_;
};

// Sixteen calls from fifteen load handlers: mechanics runs after downtime and again after the
// tutorial activity, so its single handler appears twice.
const std::vector<std::string> AllLoadedInOrder = {
    "zones",      "environment",       "pathfinding", "wizard boost", "platform", "camera",
    "mining",     "shaft automate",    "cannon ui",   "save",         "downtime", "mechanics",
    "free chest", "tutorial activity", "mechanics",   "offerwall",
};

// Every handler notes its name in the order it runs and takes 3 ms of the scheduler's clock, so
// three of them fit a frame's 8 ms.
class LevelEventsServiceTest : public ::testing::Test {
protected:
    LevelEventsServiceTest() {
        state::GlobalConfigSet set;
        // Level numbers here count from 1 while the streams carry indices from 0, so the entry for
        // 3 answers to the event value 2. The entry for 4 shows that a later level's items stay
        // locked.
        set.ItemsUnlockConfig =
            std::make_shared<config::ItemsUnlockConfig>(std::vector<config::ItemUnlockConfig>{
                {3,
                 {RareItemType::WorkerLimit, RareItemType::ObstacleReward},
                 {LegendaryItemType::GeneratorIncome}},
                {4, {}, {LegendaryItemType::GeneratorSpeed}},
            });
        globalConfigs_.ReplaceConfigs(std::move(set));
        events::EventsService::SetCurrentEventId("Main");
    }
    // The event id is set through a static call and outlives the fixture, so a test that switched
    // to a live event must not leave it behind for the next one.
    ~LevelEventsServiceTest() override { events::EventsService::SetCurrentEventId("Main"); }

    std::function<void()> Handler(std::string name) {
        return [this, name] {
            calls_.push_back(name);
            // Time moves only here. In one frame the clock reads 3, 6 and 9 ms after the calls:
            // the third still starts because 6 is below 8, and 9 ends the frame.
            now_ += std::chrono::milliseconds(3);
        };
    }

    // The labels of the load handlers match AllLoadedInOrder. A test replaces or empties single
    // entries before it hands the set to Build.
    LevelEventsService::Handlers AllHandlers() {
        LevelEventsService::Handlers handlers;
        handlers.zonesLevelLoaded = Handler("zones");
        handlers.environmentLevelLoaded = Handler("environment");
        handlers.pathfindingLevelLoaded = Handler("pathfinding");
        handlers.wizardBoostLevelLoaded = Handler("wizard boost");
        handlers.platformSpawnerLevelLoaded = Handler("platform");
        handlers.cameraLevelLoaded = Handler("camera");
        handlers.miningLevelLoaded = Handler("mining");
        handlers.shaftAutomateLevelLoaded = Handler("shaft automate");
        handlers.cannonUiLevelLoaded = Handler("cannon ui");
        handlers.saveUserDataLevelLoaded = Handler("save");
        handlers.downtimeLevelLoaded = Handler("downtime");
        handlers.mechanicsLevelLoaded = Handler("mechanics");
        handlers.freeChestLevelLoaded = Handler("free chest");
        handlers.tutorialActivityLevelLoaded = Handler("tutorial activity");
        handlers.offerwallStateLevelLoaded = Handler("offerwall");
        handlers.wizardBoostBeforeLevelUnloaded = Handler("wizard boost unload");
        handlers.environmentUnloadLevel = Handler("environment unload");
        handlers.zonesResetToDefault = Handler("zones reset");
        handlers.pathfindingLevelUnloaded = Handler("pathfinding unload");
        return handlers;
    }

    LevelEventsService& Build(LevelEventsService::Handlers handlers) {
        service_ = std::make_unique<LevelEventsService>(loaded_, unloaded_, globalConfigs_, rareItems_,
                                                        legendaryItems_, scheduler_, std::move(handlers));
        service_->Initialize();
        return *service_;
    }

    // Late phases until the queue is empty; the number of frames it took.
    int RunScheduler() {
        int frames = 0;
        // The cap of 100 frames keeps a queue that never empties from hanging the run.
        while (!scheduler_.WorkComplete() && frames < 100) {
            scheduler_.LateTick();
            ++frames;
        }
        return frames;
    }

    // Declared ahead of the fakes, which bind a reference to it as they are constructed.
    std::vector<std::string> calls_;
    Clock::time_point now_{};
    startup::SchedulerService scheduler_{[this] { return now_; }};
    state::GlobalConfigContainer globalConfigs_;
    FakeRareItems rareItems_{calls_};
    FakeLegendaryItems legendaryItems_{calls_};
    platform::reactive::Subject<std::int32_t> loaded_;
    platform::reactive::Subject<std::int32_t> unloaded_;
    // Declared last and so destroyed first, while the subjects, configs, providers and scheduler
    // it was built with still exist.
    std::unique_ptr<LevelEventsService> service_;
};

TEST_F(LevelEventsServiceTest, LevelLoadedHandlersRunInTheirFixedOrderSpreadOverFrames) {
    Build(AllHandlers());
    loaded_.OnNext(0);
    EXPECT_TRUE(calls_.empty()) << "nothing runs inside the load itself";

    scheduler_.LateTick();
    EXPECT_EQ(calls_, (std::vector<std::string>{"zones", "environment", "pathfinding"}))
        << "as many as fit the frame's budget";
    // Thirteen of the sixteen calls are left: four frames of three and a last frame with one.
    EXPECT_EQ(RunScheduler(), 5);
    EXPECT_EQ(calls_, AllLoadedInOrder);
}

TEST_F(LevelEventsServiceTest, LaterLoadsQueueBehindEarlierOnes) {
    Build(AllHandlers());
    loaded_.OnNext(0);
    // Three calls of the first load are done and thirteen wait, so the second load arrives in the
    // middle of the first one's queue.
    scheduler_.LateTick();
    loaded_.OnNext(1);
    RunScheduler();
    std::vector<std::string> twice = AllLoadedInOrder;
    twice.insert(twice.end(), AllLoadedInOrder.begin(), AllLoadedInOrder.end());
    EXPECT_EQ(calls_, twice);
}

TEST_F(LevelEventsServiceTest, InTheMainGameTheLevelsItemsUnlockAtOnceRareBeforeLegendary) {
    Build(AllHandlers());
    loaded_.OnNext(2);  // level number 3

    // No LateTick has run, so only the unlock step is in the list. Each provider is asked once,
    // although two rare items unlock.
    EXPECT_EQ(calls_, (std::vector<std::string>{"rare items", "legendary items"}));
    for (const RareItemType type : {RareItemType::WorkerLimit, RareItemType::ObstacleReward}) {
        EXPECT_EQ(rareItems_.container.GetItemSafe(type).Level, 0);
    }
    EXPECT_EQ(legendaryItems_.container.GetItemSafe(LegendaryItemType::GeneratorIncome).Level, 0);
    EXPECT_FALSE(legendaryItems_.container.Contains(LegendaryItemType::GeneratorSpeed));
}

TEST_F(LevelEventsServiceTest, InALiveEventNoItemsUnlockButTheHandlersRun) {
    events::EventsService::SetCurrentEventId("Event3");
    Build(AllHandlers());
    loaded_.OnNext(2);
    RunScheduler();
    // Equality with the handler list also shows that neither provider was asked, as either would
    // have added its own entry.
    EXPECT_EQ(calls_, AllLoadedInOrder);
    EXPECT_FALSE(rareItems_.container.Contains(RareItemType::WorkerLimit));
}

TEST_F(LevelEventsServiceTest, UnloadHandlersRunAtOnceInOrderEvenWhenOneFails) {
    LevelEventsService::Handlers handlers = AllHandlers();
    handlers.environmentUnloadLevel = [this] {
        calls_.push_back("environment unload");
        // The exception must end with this handler: its text goes to the log and the two handlers
        // after it still run.
        throw std::runtime_error("no meshes");
    };
    Build(std::move(handlers));
    platform::log::ScopedLogCapture log;
    unloaded_.OnNext(0);
    EXPECT_EQ(calls_, (std::vector<std::string>{"wizard boost unload", "environment unload", "zones reset",
                                                "pathfinding unload"}));
    EXPECT_TRUE(log.Contains("no meshes"));
    EXPECT_TRUE(scheduler_.WorkComplete());
}

TEST_F(LevelEventsServiceTest, ServicesNotInTheGameYetAreSkippedAndNamedOnce) {
    LevelEventsService::Handlers handlers = AllHandlers();
    handlers.mechanicsLevelLoaded = {};
    handlers.cameraLevelLoaded = {};
    // The capture starts before Build because empty handlers are named while the service is set
    // up, not when a level loads.
    platform::log::ScopedLogCapture log;
    Build(std::move(handlers));
    EXPECT_TRUE(log.Contains("CameraController.OnLevelLoaded"));
    loaded_.OnNext(0);
    RunScheduler();
    std::vector<std::string> expected;
    for (const std::string& name : AllLoadedInOrder) {
        // The one empty mechanics handler drops out at both its places, which leaves thirteen
        // names.
        if (name != "mechanics" && name != "camera") {
            expected.push_back(name);
        }
    }
    EXPECT_EQ(calls_, expected);
}

TEST_F(LevelEventsServiceTest, HandlersStillQueuedWhenTheSceneGoesAreSkipped) {
    Build(AllHandlers());
    loaded_.OnNext(0);
    scheduler_.LateTick();
    // Thirteen calls are still queued here. The scheduler outlives the service, so draining it
    // afterwards must pass over them without running a handler.
    service_.reset();
    RunScheduler();
    EXPECT_EQ(calls_, (std::vector<std::string>{"zones", "environment", "pathfinding"}));

    calls_.clear();
    // Here the service object stays alive, so it is Dispose alone that must keep both subjects
    // from reaching the handlers.
    Build(AllHandlers()).Dispose();
    loaded_.OnNext(0);
    unloaded_.OnNext(0);
    RunScheduler();
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace tobrins::field
