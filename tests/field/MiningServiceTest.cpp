/*
 * Checks how workers are bound to minable neighbours and how mining advances, by frames and by
 * skipped time. The fixture runs a MiningService over a real field, neighbour service and change
 * stream, with fakes for views, ads, health, damage and the other inputs. Placing or removing an
 * entity on the field drives the binding; Tick, AccelerateTime or a downtime event then adds fill,
 * and filled entities come out of the change stream, where the fixture records them. Unless a test
 * overrides the health, one level 1 worker deals 5 damage per second to 10 health, which is 0.5 of
 * a rock per second.
 */
#include "field/MiningService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/ServerTime.h"
#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/MiningTestSupport.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::field {
namespace {

using common::Direction;
using common::Int2;

// Keeps reports as "Group|Reason" in the order they arrive. ErrorReporter::SetCurrent is given a
// plain pointer to it, so it has to be unset before this object goes out of scope.
class RecordingReporter final : public common::ErrorReporter {
public:
    void ReportError(common::ErrorData& error) override {
        Reasons.push_back(error.Group + "|" + error.Reason);
    }
    std::vector<std::string> Reasons;
};

// The counters and dispatches_ gather events for the whole test, including those raised while
// entities are being placed. A test that looks at one step alone resets them just before it.
class MiningServiceTest : public ::testing::Test {
protected:
    MiningServiceTest()
        : neighbours_(field_),
          mining_(field_, loaded_, neighbours_, changes_, views_, downtime_, acceleration_, drag_, gameData_,
                  ads_, health_, damage_, zones_, ads_, upgrades_) {
        // The clock reads now_ at each call, so a test could move time by assigning the field. The
        // lambda holds this, which is why the destructor takes the source away again.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        mining_.Initialize();
        subscriptions_.Add(mining_.WorkerRemovedFromEntityStream().Subscribe([this] { ++removedEvents_; }));
        subscriptions_.Add(mining_.WorkerAssignedStream().Subscribe([this] { ++assignedEvents_; }));
        subscriptions_.Add(changes_.EntityChangeWithTimeStream().Subscribe(
            [this](const EntityStateChanged::TimedChange& change) {
                // The fill is copied at the moment of the dispatch, since the entity is shared and
                // may change afterwards. Entities that have no fill are recorded with -1.
                auto* filled = dynamic_cast<FilledEntity*>(change.first.get());
                dispatches_.push_back(
                    {change.first, filled != nullptr ? filled->FillRatio() : -1.0f, change.second});
            }));
    }
    // Subscriptions end first, so nothing raised while the service is disposed reaches the
    // counters. The clock source is cleared last because it points into this fixture.
    ~MiningServiceTest() override {
        subscriptions_.Dispose();
        mining_.Dispose();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // The entity is complete before it joins the field, because joining can already set off a
    // binding that looks at its cells and fill. The fill argument has no effect on types that are
    // not a FilledEntity.
    template <typename T>
    std::shared_ptr<T> Put(Int2 cell, float fill = 0.0f) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        entity->SetLevel(1);
        if constexpr (std::is_base_of_v<FilledEntity, T>) {
            entity->SetFillRatio(fill);
        }
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    // The direction is set before the worker is added, since adding it binds it at once and may
    // turn it: the direction afterwards can differ from the one given here.
    std::shared_ptr<Worker> PutWorker(Int2 cell, Direction direction) {
        auto worker = std::make_shared<Worker>();
        worker->SetGridPosition(cell);
        worker->SetCells({cell});
        worker->SetLevel(1);
        worker->SetDirection(direction);
        EXPECT_TRUE(field_.AddToField(worker));
        return worker;
    }

    // Works on a copy of the list, because removing entities changes the field's own collection
    // while the loop would still be walking it.
    void ClearField() {
        const auto& all = field_.GetAll<Entity>();
        const std::vector<std::shared_ptr<Entity>> entities(all.begin(), all.end());
        for (const auto& entity : entities) {
            field_.RemoveFromField(entity, 0);
        }
    }

    // Gives null for a worker that is bound to nothing, so tests can compare the result directly.
    std::shared_ptr<FilledEntity> TargetOf(const Worker& worker) const {
        std::shared_ptr<FilledEntity> target;
        mining_.TryGetMinedEntity(worker, target);
        return target;
    }

    struct Dispatch {
        std::shared_ptr<Entity> entity;
        float fill;
        std::int64_t time;
    };

    // The order of these members matters: neighbours_ and mining_ are constructed from the ones
    // above them, and are destroyed before them.
    Field field_;
    // Starts as true, so mining works in a test without a call to OnLevelLoaded.
    platform::reactive::ReactiveProperty<bool> loaded_{true};
    NeighbourInfoService neighbours_;
    EntityStateChanged changes_;
    testing::FakeViews views_;
    testing::FakeDowntime downtime_;
    meta::downtime::TimeAccelerationService acceleration_;
    EntityDragEvents drag_;
    testing::FakeGameData gameData_;
    // Passed to the service twice, for two separate constructor parameters, so one fake answers
    // both.
    testing::FakeAds ads_;
    testing::FakeHealth health_;
    testing::FakeDamage damage_;
    testing::FakeZones zones_;
    testing::FakeUpgrades upgrades_;
    MiningService mining_;
    // Seconds. Declared after mining_, so it has its value only once the constructor's body
    // starts; the clock is set there and not earlier.
    std::int64_t now_ = 5000;
    platform::reactive::CompositeDisposable subscriptions_;
    int removedEvents_ = 0;
    int assignedEvents_ = 0;
    std::vector<Dispatch> dispatches_;
};

// The rock on the left needs only 0.02 s (0.01 of its fill at 0.5 per second) against 2 s for the
// one above. On level load the worker's own side still wins over the sooner finish.
TEST_F(MiningServiceTest, TobrinKeepsItsOwnSideWhileSomethingMinableIsThere) {
    auto worker = PutWorker({5, 5}, Direction::Up);
    auto fresh = Put<Rock>({5, 6});
    Put<Rock>({4, 5}, 0.99f);

    mining_.OnLevelLoaded();

    EXPECT_EQ(TargetOf(*worker), fresh);
    EXPECT_EQ(worker->Direction(), Direction::Up);
    EXPECT_TRUE(worker->IsMining());
    EXPECT_TRUE(fresh->IsBeingMined());
}

// The worker faces right, where nothing stands, so all sides compete. Both rocks need 2 s, and the
// tie goes to the side looked at later: down over up, left over up.
TEST_F(MiningServiceTest, WithNothingOnItsSideTheLaterOfEqualNeighboursWins) {
    struct Case {
        Int2 first;
        Int2 second;
        Direction expected;
    };
    const Case cases[] = {
        {{5, 6}, {5, 4}, Direction::Down},  // above and below
        {{5, 6}, {4, 5}, Direction::Left},  // above and left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        // Both cases use the same cells, so the earlier worker and rocks must be gone first.
        ClearField();
        auto worker = PutWorker({5, 5}, Direction::Right);
        Put<Rock>(c.first);
        Put<Rock>(c.second);

        mining_.OnLevelLoaded();

        EXPECT_EQ(worker->Direction(), c.expected);
        ASSERT_NE(TargetOf(*worker), nullptr);
        // The facing and the bound target are kept separately, so they are also checked against
        // each other.
        EXPECT_EQ(NeighbourInfoService::GetDirection(worker->GridPosition(), *TargetOf(*worker)), c.expected);
    }
}

// Unlike on level load, a newly added worker does not favour the side it faces: the rock above
// needs 2 s, the one on the right 0.2 / 0.5 = 0.4 s, so it turns right.
TEST_F(MiningServiceTest, AddedTobrinIsBoundToTheNeighbourItFinishesSoonest) {
    Put<Rock>({5, 6});
    auto nearlyDone = Put<Rock>({6, 5}, 0.8f);

    auto worker = PutWorker({5, 5}, Direction::Up);

    EXPECT_EQ(TargetOf(*worker), nearlyDone);
    EXPECT_EQ(worker->Direction(), Direction::Right);
    EXPECT_EQ(assignedEvents_, 1);
    // Turned toward the target's view: one cell to the right.
    ASSERT_FALSE(views_.Turns.empty());
    EXPECT_FLOAT_EQ(views_.Turns.back().x, 1.0f);
    EXPECT_FLOAT_EQ(views_.Turns.back().z, 0.0f);
}

// The removal event is raised even though this worker never had a target; listeners cannot take it
// as proof of an earlier binding.
TEST_F(MiningServiceTest, TobrinDroppedWhereNothingIsMinableStaysUnboundAndIsAnnounced) {
    auto worker = PutWorker({5, 5}, Direction::Up);

    EXPECT_EQ(TargetOf(*worker), nullptr);
    EXPECT_FALSE(worker->IsMining());
    EXPECT_EQ(removedEvents_, 1);
    EXPECT_EQ(assignedEvents_, 0);
}

// The two pairs stand apart, so each worker has exactly one neighbour and the rocks advance
// independently.
TEST_F(MiningServiceTest, FrameAdvancesEveryTargetAndDispatchesTheFilledOnes) {
    auto nearlyDone = Put<Rock>({3, 6}, 0.9f);
    auto halfway = Put<Rock>({7, 6}, 0.5f);
    PutWorker({3, 5}, Direction::Up);
    PutWorker({7, 5}, Direction::Up);

    mining_.Tick(0.25f);  // damage 5 on health 10: 0.5 per second each

    ASSERT_EQ(dispatches_.size(), 1u);
    EXPECT_EQ(dispatches_[0].entity, nearlyDone);
    // 0.9 + 0.5 * 0.25: a frame does not cut the fill off at 1, and listeners see the overshoot.
    EXPECT_FLOAT_EQ(dispatches_[0].fill, 1.025f);
    EXPECT_EQ(dispatches_[0].time, now_);
    EXPECT_FLOAT_EQ(halfway->FillRatio(), 0.625f);
    // 0.375 of the rock is left, at 0.5 per second.
    EXPECT_NEAR(halfway->RemainingTime().count(), 0.75, 1e-6);
    EXPECT_FALSE(nearlyDone->IsBeingMined());

    mining_.Tick(0.25f);
    EXPECT_EQ(dispatches_.size(), 1u) << "a filled rock is no target any more";
    EXPECT_FLOAT_EQ(halfway->FillRatio(), 0.75f);
}

// Zero health gives no usable rate, yet the worker is still bound to the rock. Every frame then
// leaves the fill alone and rebinds the worker, which shows as one removal event per frame.
TEST_F(MiningServiceTest, TargetWithoutRateIsNotAdvancedAndRebindsEveryFrame) {
    auto rock = Put<Rock>({5, 6});
    // The override is keyed by the entity's address and set before the worker arrives, so the
    // first binding already sees it.
    health_.PerEntity[rock.get()] = 0.0f;
    auto worker = PutWorker({5, 5}, Direction::Up);
    ASSERT_EQ(TargetOf(*worker), rock);

    for (int frame = 0; frame < 2; ++frame) {
        // Placing the worker and the previous frame may have raised events too; only this frame's
        // count is wanted.
        removedEvents_ = 0;
        mining_.Tick(1.0f);
        EXPECT_EQ(removedEvents_, 1) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.0f);
    EXPECT_TRUE(dispatches_.empty());
}

// The level is unloaded before the worker is placed, so this covers both paths: placing it binds
// nothing, and the frame adds no fill.
TEST_F(MiningServiceTest, NothingIsMinedWhileNoLevelIsLoaded) {
    auto rock = Put<Rock>({5, 6});
    loaded_.SetValue(false);
    auto worker = PutWorker({5, 5}, Direction::Up);

    mining_.Tick(1.0f);

    EXPECT_EQ(TargetOf(*worker), nullptr);
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.0f);
}

TEST_F(MiningServiceTest, TobrinsOnOneTargetAddUpAndTheFlagFollowsTheLastOne) {
    auto rock = Put<Rock>({5, 6});
    auto left = PutWorker({4, 6}, Direction::Right);
    auto right = PutWorker({6, 6}, Direction::Left);

    // This worker is never added to the field. It only asks how long the rock would take with its
    // help: three workers at 0.5 make 1.5 per second, so a whole rock takes 1 / 1.5 s. The frame
    // below still counts two.
    Worker newcomer;
    newcomer.SetLevel(1);
    newcomer.SetCells({Int2{5, 7}});
    EXPECT_FLOAT_EQ(mining_.GetRemainingTimeWithWorker(newcomer, *rock), 1.0f / 1.5f);
    mining_.Tick(0.5f);
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.5f) << "two tobrins of 0.5 per second";

    // Picking up one worker unbinds only that one. The rock stays marked as being mined because
    // the right worker is still on it.
    drag_.BeginDrag().Invoke(left, Int2{4, 6});
    EXPECT_FALSE(left->IsMining());
    EXPECT_EQ(views_.Stops, 1);
    EXPECT_TRUE(rock->IsBeingMined());
    EXPECT_EQ(TargetOf(*right), rock);
}

// Removing the target from the field is enough to rebind its worker; no frame has to pass. The
// removed rock also loses its mined mark, although it was only half full.
TEST_F(MiningServiceTest, RemovedTargetSendsItsTobrinToTheNextNeighbour) {
    auto first = Put<Rock>({5, 6}, 0.5f);
    auto second = Put<Rock>({5, 4});
    auto worker = PutWorker({5, 5}, Direction::Up);
    ASSERT_EQ(TargetOf(*worker), first);

    field_.RemoveFromField(first, now_);

    EXPECT_EQ(TargetOf(*worker), second);
    EXPECT_EQ(worker->Direction(), Direction::Down);
    EXPECT_FALSE(first->IsBeingMined());
}

TEST_F(MiningServiceTest, NeverMinesFilledActivatedOrSmithyEntities) {
    // Sets the activated flag only on types that have one, so rocks, for example, can go through
    // the same helper, where the argument is ignored. The result is converted to the common base
    // for the table.
    const auto make = [](auto entity, float fill, bool activated) {
        entity->SetFillRatio(fill);
        if constexpr (std::is_base_of_v<IActivatedEntity, typename decltype(entity)::element_type>) {
            entity->SetIsActivated(activated);
        }
        return std::shared_ptr<FilledEntity>(entity);
    };
    // The smithy is empty and not activated, so only its type can rule it out; the plain shaft in
    // the table shows that other shafts are minable.
    auto smithy = std::make_shared<Shaft>();
    smithy->SetType(common::ShaftType::Smithy);
    struct Case {
        const char* name;
        std::shared_ptr<FilledEntity> entity;
        bool minable;
    };
    const Case cases[] = {
        {"smithy", make(smithy, 0.0f, false), false},
        {"activated gate", make(std::make_shared<Gate>(), 0.0f, true), false},
        {"activated shaft", make(std::make_shared<Shaft>(), 0.0f, true), false},
        {"filled rock", make(std::make_shared<Rock>(), 1.0f, false), false},
        {"shaft", make(std::make_shared<Shaft>(), 0.3f, false), true},
        {"gate", make(std::make_shared<Gate>(), 0.0f, false), true},
        {"portal", make(std::make_shared<Portal>(), 0.9f, false), true},
        {"gem in rock", make(std::make_shared<GemInRock>(), 0.0f, false), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiningService::IsFilledEntityCanBeMined(c.entity.get()), c.minable) << c.name;
    }
    EXPECT_FALSE(MiningService::IsFilledEntityCanBeMined(nullptr));

    auto shaft = Put<Shaft>({5, 6});
    // The type is set before the worker is placed, because the binding is decided at that moment.
    shaft->SetType(common::ShaftType::Smithy);
    auto worker = PutWorker({5, 5}, Direction::Up);
    EXPECT_EQ(TargetOf(*worker), nullptr);
}

// Skipped time is spent as a budget across several targets. Of 100 s the upper rock takes 153 / 5
// = 30.6 s, and the remaining 69.4 s go to the lower one, which reaches about 0.347.
TEST_F(MiningServiceTest, CatchUpCompletesTheRockOnItsSideAndTurnsOnWithTheRestOfTheBudget) {
    auto above = Put<Rock>({5, 6});
    health_.PerEntity[above.get()] = 153.0f;  // 30.6 s at 5 damage per second
    auto below = Put<Rock>({5, 4});
    health_.PerEntity[below.get()] = 1000.0f;
    auto worker = PutWorker({5, 5}, Direction::Up);
    ASSERT_EQ(TargetOf(*worker), above);

    acceleration_.AccelerateTime(100);

    ASSERT_EQ(dispatches_.size(), 1u);
    EXPECT_EQ(dispatches_[0].entity, above);
    // Catch-up stops exactly at full, whereas a frame can pass 1.
    EXPECT_FLOAT_EQ(above->FillRatio(), 1.0f);
    // The completion cost its exact 30.6 s, not 30: 69.4 s are left for the next rock.
    EXPECT_FLOAT_EQ(below->FillRatio(), 5.0f / 1000.0f * 69.4f);
    EXPECT_EQ(worker->Direction(), Direction::Down);
}

// The completion rebinds the tobrin to the neighbour it finishes soonest (left); the catch-up's own
// walk around the sides goes on to the rock below with the rest of the budget, but the tobrin keeps
// facing what it is bound to.
TEST_F(MiningServiceTest, CatchUpKeepsTheSideTheRebindingChose) {
    auto above = Put<Rock>({5, 6});
    health_.PerEntity[above.get()] = 153.0f;
    auto below = Put<Rock>({5, 4});
    health_.PerEntity[below.get()] = 1000.0f;
    auto left = Put<Rock>({4, 5});
    // 500 / 5 = 100 s, against 200 s for the rock below, so once the upper rock is full the
    // rebinding picks the left one.
    health_.PerEntity[left.get()] = 500.0f;
    auto worker = PutWorker({5, 5}, Direction::Up);
    ASSERT_EQ(TargetOf(*worker), above);

    acceleration_.AccelerateTime(100);

    EXPECT_FLOAT_EQ(below->FillRatio(), 5.0f / 1000.0f * 69.4f);
    EXPECT_EQ(TargetOf(*worker), left);
    EXPECT_EQ(worker->Direction(), Direction::Left);
}

// A neighbour whose remaining time is no number (a broken fill read from a saved level) never wins
// the binding, wherever it comes in the order of the sides.
TEST_F(MiningServiceTest, ARemainingTimeThatIsNoNumberNeverWins) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both positions are tried because every ordered comparison with NaN is false: a NaN taken as
    // the best so far could never be beaten by a later side, while a NaN coming later could simply
    // lose.
    for (const bool nanBelow : {true, false}) {
        ClearField();
        auto above = Put<Rock>({5, 6}, nanBelow ? 0.0f : nan);
        auto below = Put<Rock>({5, 4}, nanBelow ? nan : 0.0f);
        auto worker = PutWorker({5, 5}, Direction::Right);
        EXPECT_EQ(TargetOf(*worker), nanBelow ? above : below) << (nanBelow ? "below" : "above");
    }
}

// A zero budget adds nothing even with a worker bound. With one second the bound rock gains 0.5,
// while the worker without neighbours ends up facing the way it began.
TEST_F(MiningServiceTest, CatchUpWithoutWorkOrBudgetChangesNothing) {
    auto lonely = PutWorker({3, 3}, Direction::Left);
    auto rock = Put<Rock>({7, 6});
    PutWorker({7, 5}, Direction::Up);

    acceleration_.AccelerateTime(0);
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.0f);

    acceleration_.AccelerateTime(1);
    EXPECT_EQ(lonely->Direction(), Direction::Left) << "tried all four sides and came back";
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.5f);
}

TEST_F(MiningServiceTest, CatchUpReportsAdTimeAndSurvivesAnUndefinedSide) {
    auto rock = Put<Rock>({5, 6});
    health_.PerEntity[rock.get()] = 1000.0f;
    auto worker = PutWorker({5, 5}, Direction::Up);
    // Set after the binding, so the catch-up starts from a worker that has a target but no valid
    // side to begin its walk at. The rock must still get its full 40 s: 40 * 5 / 1000 = 0.2.
    worker->SetDirection(Direction::Undefined);
    // With an ad running, the skipped seconds are also announced on the stream below.
    ads_.AdRunning = true;
    std::vector<std::int64_t> adSeconds;
    subscriptions_.Add(mining_.AfterAdShowedCalculating().Subscribe(
        [&adSeconds](const MiningService::AdCatchUp& value) { adSeconds.push_back(value.second); }));

    acceleration_.AccelerateTime(40);

    EXPECT_EQ(adSeconds, std::vector<std::int64_t>{40});
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.2f);
}

// The game was closed from 1000 to 5000 and the rock needs only 10 s of that. With a doubled
// window of 20 the fill is dated 1020, the last visit plus the window; without one it is dated
// 5000, the current time.
TEST_F(MiningServiceTest, DowntimeFillTimeFallsInTheDoubledWindowWhenThereIsOne) {
    struct Case {
        std::int64_t doubledWindow;
        std::int64_t expectedTime;
    };
    const Case cases[] = {{20, 1020}, {0, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubledWindow);
        dispatches_.clear();
        ClearField();
        ads_.DoubledWindow = c.doubledWindow;
        gameData_.LastVisit = 1000;
        auto rock = Put<Rock>({5, 6});
        health_.PerEntity[rock.get()] = 50.0f;  // 10 s
        // Mined since 900 when the game was closed at 1000; the saved count still runs.
        rock->StartCountingWorkingDuration(900);
        PutWorker({5, 5}, Direction::Up);

        // 4000 seconds away, counted from 1000.
        downtime_.Raise(meta::downtime::DowntimeEvent{now_ - 1000, 1000});

        ASSERT_EQ(dispatches_.size(), 1u);
        EXPECT_EQ(dispatches_[0].time, c.expectedTime);
        // From 900 to the closing at 1000; the 4000 seconds away are left out.
        EXPECT_EQ(rock->WorkingSeconds(), 100) << "the closed time is no working time";
    }
}

// A rebind raises one removal event per worker, also for the one at (3, 3) that has nothing to
// mine. Two workers therefore give 2 when everything is rebound, and 0 when the change does not
// concern mining.
TEST_F(MiningServiceTest, BonusAndWizardCardChangesRebindEveryTobrin) {
    Put<Rock>({5, 6});
    PutWorker({5, 5}, Direction::Up);
    PutWorker({3, 3}, Direction::Up);
    struct Case {
        const char* name;
        std::function<void()> change;
        int expectedRemovals;
    };
    const Case cases[] = {
        {"wizard card", [this] { upgrades_.Stream.OnNext("wizard"); }, 2},
        {"other card", [this] { upgrades_.Stream.OnNext("other"); }, 0},
        {"bonus level", [this] { gameData_.BonusChanged.OnNext(); }, 2},
        {"topmost zone", [this] { zones_.Topmost.OnNext(ZoneData{}); }, 2},
        {"entity change", [this] { changes_.Dispatch(field_.Get<Rock>()); }, 2},
    };
    for (const Case& c : cases) {
        removedEvents_ = 0;
        c.change();
        EXPECT_EQ(removedEvents_, c.expectedRemovals) << c.name;
    }
    // With no wizard card in the game data, the same card name no longer matches anything and the
    // upgrade is ignored.
    gameData_.WizardCard.reset();
    removedEvents_ = 0;
    upgrades_.Stream.OnNext("wizard");
    EXPECT_EQ(removedEvents_, 0);
}

TEST_F(MiningServiceTest, MissingViewsAreReportedButTheBindingStands) {
    RecordingReporter reporter;
    // Installed before the worker is placed, since the report is made during that binding, and
    // unset before the local reporter is destroyed.
    common::ErrorReporter::SetCurrent(&reporter);
    views_.HasViews = false;
    auto rock = Put<Rock>({5, 6});
    auto worker = PutWorker({5, 5}, Direction::Up);
    common::ErrorReporter::SetCurrent(nullptr);

    // Without views the worker cannot be turned on screen, but the binding does not depend on
    // them.
    EXPECT_EQ(TargetOf(*worker), rock);
    ASSERT_FALSE(reporter.Reasons.empty());
    EXPECT_EQ(reporter.Reasons.front(), "MiningService|RecalculateOneWorker: TargetView is NULL");
}

}  // namespace
}  // namespace tobrins::field
