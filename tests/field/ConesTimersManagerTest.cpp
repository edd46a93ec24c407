/*
 * Checks the per-worker countdowns that trigger cone drops, with time and chance in the test's
 * hands. Seconds, mining starts and stops, ad catch-ups and new lines are pushed in through
 * subjects, and the callbacks record each drop attempt and the bounds of each draw. Lengths come
 * from the draws queue in the order the manager asks for them, so the order in which workers are
 * added and events are sent decides which worker gets which length.
 */
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/SimpleTimer.h"
#include "config/ConesLineOfAwards.h"
#include "field/Cone.h"
#include "field/ConesTimersManager.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Worker.h"
#include "meta/cones/NewLineData.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {
namespace {

using WorkerPtr = std::shared_ptr<Worker>;

class ConesTimersManagerTest : public ::testing::Test {
protected:
    ConesTimersManagerTest() {
        line.Id = "a";
        line.MinTimer = 10;
        line.MaxTimer = 40;
        ConesTimersManager::LineServices services;
        // A null pointer stands for having no line. The line is handed out by address, so a test
        // can change its bounds in the middle of a run.
        services.ActiveLine = [this] { return hasLine ? &line : nullptr; };
        services.LineActivated = lineActivated.AsObservable();
        services.TrySpawnCone = [this](const WorkerPtr& worker, std::int32_t interval) {
            // Recorded before the throw, so failed attempts count as drops too.
            drops.emplace_back(worker.get(), interval);
            if (throwOnSpawn) {
                throw std::runtime_error("no cell");
            }
        };
        services.DrawInterval = [this](std::int32_t low, std::int32_t high) {
            bounds.emplace_back(low, high);
            if (draws.empty()) {
                // With the queue empty a draw gives the lower bound, which is 10 unless a test
                // changes the line.
                return low;
            }
            const std::int32_t next = draws.front();
            draws.pop_front();
            return next;
        };
        manager = std::make_unique<ConesTimersManager>(
            field, loaded, levelCompleted.AsObservable(), entityStateChanged,
            ConesTimersManager::MiningStreams{assigned.AsObservable(), removedFromEntity.AsObservable(),
                                              adCatchUp.AsObservable()},
            seconds.AsObservable(), std::move(services));
        // Runs before a test can add a worker, so that additions to the field reach the manager.
        manager->Initialize();
    }

    // While loaded is true, adding a worker creates its countdown and so takes one value from
    // draws.
    WorkerPtr Put(common::Int2 cell) {
        auto worker = std::make_shared<Worker>();
        worker->SetGridPosition(cell);
        worker->SetCells({cell});
        EXPECT_TRUE(field.AddToField(worker));
        return worker;
    }
    // One event stands for one elapsed second, so no test has to wait for real time.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            seconds.OnNext({});
        }
    }
    const common::SimpleTimer& TimerOf(const WorkerPtr& worker) {
        const common::SimpleTimer* timer = manager->TimerOf(*worker);
        EXPECT_NE(timer, nullptr);
        // A missing timer is reported as a failure above; this empty one then lets the test go on
        // without dereferencing null.
        static const common::SimpleTimer none(0, {});
        return timer != nullptr ? *timer : none;
    }
    std::vector<std::int32_t> DropIntervals() const {
        std::vector<std::int32_t> intervals;
        for (const auto& drop : drops) {
            intervals.push_back(drop.second);
        }
        return intervals;
    }

    platform::log::ScopedLogCapture log;
    config::ConesLineOfAwards line;
    bool hasLine = true;
    bool throwOnSpawn = false;
    std::deque<std::int32_t> draws;
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds;
    std::vector<std::pair<const Worker*, std::int32_t>> drops;

    Field field;
    platform::reactive::ReactiveProperty<bool> loaded{true};
    platform::reactive::Subject<std::int32_t> levelCompleted;
    EntityStateChanged entityStateChanged;
    platform::reactive::Subject<WorkerPtr> assigned;
    platform::reactive::Subject<WorkerPtr> removedFromEntity;
    platform::reactive::Subject<ConesTimersManager::AdCatchUp> adCatchUp;
    platform::reactive::Subject<platform::reactive::Unit> seconds;
    platform::reactive::Subject<meta::cones::NewLineData> lineActivated;
    // Declared last and so destroyed first, while the field and the subjects it was built on still
    // exist.
    std::unique_ptr<ConesTimersManager> manager;
};

// Counts survive pauses: 12 seconds, a pause, 8 more complete a 20-second countdown.
TEST_F(ConesTimersManagerTest, ACountdownCountsOnlyTheSecondsItsTobrinMines) {
    // The worker takes 20 when it is added, and 35 is left for the countdown that follows its
    // drop.
    draws = {20, 35};
    const WorkerPtr worker = Put({1, 1});
    assigned.OnNext(worker);
    Seconds(12);
    removedFromEntity.OnNext(worker);
    // 30 seconds would complete the countdown if they counted, so an unchanged 12 shows that a
    // pause ignores them.
    Seconds(30);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(TimerOf(worker).Current(), 12);

    assigned.OnNext(worker);
    Seconds(7);
    EXPECT_TRUE(drops.empty());
    Seconds(1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], std::make_pair(static_cast<const Worker*>(worker.get()), 20));
    // The next countdown runs at once with a fresh length between the line's bounds.
    EXPECT_EQ(TimerOf(worker).Interval(), 35);
    EXPECT_TRUE(TimerOf(worker).IsRunning());
    EXPECT_EQ(TimerOf(worker).Current(), 0);
    EXPECT_EQ(bounds.back(), std::make_pair(10, 40));

    // Bounds the wrong way round, or below a second, still give a whole second or more.
    struct Case {
        std::int32_t min;
        std::int32_t max;
        std::pair<std::int32_t, std::int32_t> drawn;
    };
    // A merge is used to force a draw. 40..10 is swapped to 10..40, 0..0 is raised to 1..1, and in
    // -5..3 only the lower bound is raised.
    for (const Case& c : {Case{40, 10, {10, 40}}, Case{0, 0, {1, 1}}, Case{-5, 3, {1, 3}}}) {
        line.MinTimer = c.min;
        line.MaxTimer = c.max;
        entityStateChanged.OnWorkerMerged(worker);
        EXPECT_EQ(bounds.back(), c.drawn) << c.min << ".." << c.max;
    }
    // The message quotes the bounds as configured, not the corrected ones.
    EXPECT_TRUE(log.Contains("Cones> Line a drops cones every 0 to 0 seconds; at least 1 is used"));
}

TEST_F(ConesTimersManagerTest, WithoutALineNothingCountsAndNothingRestarts) {
    const WorkerPtr worker = Put({1, 1});
    hasLine = false;
    assigned.OnNext(worker);
    EXPECT_FALSE(TimerOf(worker).IsRunning());
    Seconds(50);
    EXPECT_TRUE(drops.empty());

    // A drop that completes once the line is gone leaves the countdown stopped.
    hasLine = true;
    draws = {10};
    // The merge resets the count and draws 10 but does not start the countdown, which never ran
    // without a line. The assignment after it does.
    manager->OnWorkerMerged(worker);
    assigned.OnNext(worker);
    Seconds(9);
    hasLine = false;
    // Losing the line does not halt a countdown that is already running: the tenth second still
    // drops, and only the restart is refused.
    Seconds(1);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_FALSE(TimerOf(worker).IsRunning());
    Seconds(20);
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(ConesTimersManagerTest, TheDefaultDrawCoversBothBounds) {
    // DrawInterval is left unset here, so the manager uses its own draw instead of the fixture's
    // queue.
    ConesTimersManager::LineServices services;
    services.ActiveLine = [this] { return &line; };
    ConesTimersManager own(field, loaded, levelCompleted.AsObservable(), entityStateChanged, {},
                           seconds.AsObservable(), std::move(services));
    std::set<std::int64_t> lengths;
    line.MinTimer = 10;
    line.MaxTimer = 20;
    // The workers are kept alive so that no two of them can share an address, and the first is
    // used again below.
    std::vector<WorkerPtr> workers;
    for (int i = 0; i < 300; ++i) {
        workers.push_back(std::make_shared<Worker>());
        own.OnWorkerAdded(workers.back());
        lengths.insert(own.TimerOf(*workers.back())->Interval());
    }
    EXPECT_EQ(*lengths.begin(), 10);
    EXPECT_EQ(*lengths.rbegin(), 20);
    // 10 to 20 with both ends gives 11 lengths. If all are equally likely, the chance that 300
    // draws miss one is about 11 × (10/11)^300, or 4 in a million million.
    EXPECT_EQ(lengths.size(), 11u);

    line.MinTimer = 30;
    line.MaxTimer = 30;
    // Adding a worker that already has a countdown draws again, and equal bounds leave 30 as the
    // only result.
    own.OnWorkerAdded(workers.front());
    EXPECT_EQ(own.TimerOf(*workers.front())->Interval(), 30);
}

// A merge starts the next drop a full new interval later; a paused countdown stays paused.
TEST_F(ConesTimersManagerTest, AMergeRefillsTheCountdown) {
    // The values go to running and paused when they are added (20, 25), then to their merges in
    // the same order (30, 15).
    draws = {20, 25, 30, 15};
    const WorkerPtr running = Put({1, 1});
    const WorkerPtr paused = Put({3, 1});
    assigned.OnNext(running);
    assigned.OnNext(paused);
    Seconds(7);
    removedFromEntity.OnNext(paused);

    entityStateChanged.OnWorkerMerged(running);
    entityStateChanged.OnWorkerMerged(paused);
    EXPECT_EQ(TimerOf(running).Interval(), 30);
    EXPECT_EQ(TimerOf(running).Current(), 0);
    EXPECT_TRUE(TimerOf(running).IsRunning());
    EXPECT_EQ(TimerOf(paused).Interval(), 15);
    EXPECT_EQ(TimerOf(paused).Current(), 0);
    EXPECT_FALSE(TimerOf(paused).IsRunning());

    // Had the 7 seconds before the merge still counted, the drop would have come within these 29.
    Seconds(29);
    EXPECT_TRUE(drops.empty());
    Seconds(1);
    EXPECT_EQ(DropIntervals(), (std::vector<std::int32_t>{30}));
}

// A new line redraws every length without starting anything; a count past the new length
// completes on the next second.
TEST_F(ConesTimersManagerTest, ANewLineRedrawsTheLengthsAndStartsNothing) {
    // Both workers start with 40. The new line then gives 10 to the first and 30 to the second, so
    // the test relies on the redraw visiting them in the order they were added.
    draws = {40, 40, 10, 30};
    const WorkerPtr running = Put({1, 1});
    const WorkerPtr stopped = Put({3, 1});
    assigned.OnNext(running);
    assigned.OnNext(stopped);
    Seconds(15);
    removedFromEntity.OnNext(stopped);

    lineActivated.OnNext({});
    EXPECT_EQ(TimerOf(running).Interval(), 10);
    EXPECT_EQ(TimerOf(stopped).Interval(), 30);
    EXPECT_EQ(TimerOf(stopped).Current(), 15);
    EXPECT_FALSE(TimerOf(stopped).IsRunning());
    // The running count of 15 is already past the new length of 10, yet the redraw itself drops
    // nothing; the next second does.
    EXPECT_TRUE(drops.empty());
    Seconds(1);
    EXPECT_EQ(DropIntervals(), (std::vector<std::int32_t>{10}));

    // Without a line the lengths stay.
    hasLine = false;
    // The queue is empty by now, so a redraw would show up as a length of 10.
    lineActivated.OnNext({});
    EXPECT_EQ(TimerOf(stopped).Interval(), 30);
}

// 95 seconds with a countdown at 10 of 30 and later draws of 30, 40 and 25: three drops, and the
// remaining 5 seconds on the last countdown, exactly.
TEST_F(ConesTimersManagerTest, TheAdCatchUpCreditsExactlyTheSecondsGiven) {
    draws = {30, 30, 40, 25};
    const WorkerPtr worker = Put({1, 1});
    assigned.OnNext(worker);
    Seconds(10);
    // The 95 seconds are spent as 20 to finish the first 30, then 30, then 40, which leaves 5 for
    // the countdown of 25.
    adCatchUp.OnNext({worker, 95});

    EXPECT_EQ(DropIntervals(), (std::vector<std::int32_t>{30, 30, 40}));
    EXPECT_EQ(TimerOf(worker).Interval(), 25);
    EXPECT_EQ(TimerOf(worker).Current(), 5);

    // A catch-up that just completes the countdown drops once and leaves nothing over.
    adCatchUp.OnNext({worker, 20});
    EXPECT_EQ(drops.size(), 4u);
    EXPECT_EQ(TimerOf(worker).Current(), 0);

    // Without a line a catch-up ends after the drop it completes.
    hasLine = false;
    const std::int64_t interval = TimerOf(worker).Interval();
    // The length is now 10, the lower bound. With a line these 30 seconds would give three drops;
    // without one there is no new countdown to spend the other 20 on.
    adCatchUp.OnNext({worker, interval * 3});
    EXPECT_EQ(drops.size(), 5u);
}

TEST_F(ConesTimersManagerTest, AFailedDropIsLoggedAndTheCountdownGoesOn) {
    draws = {10, 12};
    throwOnSpawn = true;
    const WorkerPtr worker = Put({1, 1});
    assigned.OnNext(worker);
    // The exception from the callback must not escape this call, and the next countdown has to
    // start with 12.
    Seconds(10);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_TRUE(TimerOf(worker).IsRunning());
    EXPECT_EQ(TimerOf(worker).Interval(), 12);
    Seconds(12);
    EXPECT_EQ(drops.size(), 2u);
}

// Only tobrins added while a level is loaded get a countdown at once; the others get theirs when
// they start mining. Leaving the field or completing the level ends them.
TEST_F(ConesTimersManagerTest, CountdownsFollowTheTobrinsOnTheFieldAndEndWithTheLevel) {
    loaded.SetValue(false);
    const WorkerPtr early = Put({1, 1});
    // Turning the flag on does not make up for workers added earlier, so early still has no
    // countdown until it is assigned.
    loaded.SetValue(true);
    const WorkerPtr late = Put({3, 1});
    auto cone = std::make_shared<Cone>();
    cone->SetGridPosition({5, 1});
    cone->SetCells({{5, 1}});
    field.AddToField(cone);
    EXPECT_EQ(manager->TimerOf(*early), nullptr);
    EXPECT_NE(manager->TimerOf(*late), nullptr);
    EXPECT_FALSE(manager->TimerOf(*late)->IsRunning());

    assigned.OnNext(early);
    EXPECT_NE(manager->TimerOf(*early), nullptr);

    field.RemoveFromField(late, 0);
    EXPECT_EQ(manager->TimerOf(*late), nullptr);

    levelCompleted.OnNext(1);
    EXPECT_EQ(manager->TimerOf(*early), nullptr);
    EXPECT_TRUE(log.Contains("Cones> Level Completed. Clearing.."));
    // 100 seconds exceed the upper bound of 40, so a countdown that survived the completed level
    // would have dropped by now.
    Seconds(100);
    EXPECT_TRUE(drops.empty());

    // The next level's tobrins get new countdowns when they start mining.
    assigned.OnNext(early);
    EXPECT_NE(manager->TimerOf(*early), nullptr);
}

}  // namespace
}  // namespace tobrins::field
