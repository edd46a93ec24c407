/*
 * Tests three spawners on the shared SpawnWorld: free tobrins that come with time, mystery
 * barrels, and the wizard that comes with its card. The first two work from a stored time stamp,
 * so a test sets the stamp, moves now_ or reports time away, and then looks at the field, the
 * barrel queue and the new stamp. The wizard reacts to card levels and level loads instead and
 * needs no tick. Each fixture initializes its spawner in the constructor and disposes it in the
 * destructor, while the world it was built from still exists.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeTutorialState.h"
#include "SpawnWorld.h"
#include "field/Coin.h"
#include "field/Dynamite.h"
#include "field/FreeWorkerSpawner.h"
#include "field/Gem.h"
#include "field/MysteryBarrel.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/Wizard.h"
#include "field/WizardSpawner.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tutorial/nodes/activities/TutorialFieldActivities.h"

namespace tobrins::field {
namespace {

using platform::numeric::BigInteger;
using test_support::SpawnWorld;

// Lets a test announce the player's return. Return(now - 250, now) raises a downtime of 250
// seconds that began at now - 250, without moving the clock.
class TestDowntime final : public meta::downtime::DowntimeService {
public:
    void Return(std::int64_t lastVisitTimeUtc, std::int64_t now) {
        RaiseDowntime({now - lastVisitTimeUtc, lastVisitTimeUtc});
    }
};

// The base class is built first, so userData_, workers_ and cannonInfo_ can already be
// dereferenced when spawner_ is constructed. The members declared above spawner_ have to stay
// above it for the same reason.
class FreeWorkerSpawnerTest : public SpawnWorld {
protected:
    FreeWorkerSpawnerTest() { spawner_.Initialize(); }
    ~FreeWorkerSpawnerTest() override { spawner_.Dispose(); }

    platform::reactive::ReactiveProperty<bool> levelLoaded_{true};
    TestDowntime downtime_;
    meta::downtime::TimeAccelerationService acceleration_;
    FreeWorkerSpawner spawner_{userData_->Persistent(),
                               levelLoaded_.AsReadOnly(),
                               barrels_,
                               downtime_,
                               acceleration_,
                               *workers_,
                               *cannonInfo_};
};

// 250 seconds hold four full periods of 60 and leave 10, so the stamp moves to now - 10. The limit
// cuts the number of tobrins but not the step of the stamp: with one place left, one tobrin comes
// and the stamp still ends at now - 10.
TEST_F(FreeWorkerSpawnerTest, OneTobrinComesPerFullPeriodAndTheFractionCarriesOver) {
    struct Case {
        const char* name;
        std::int32_t limit;
        std::int32_t onField;
        bool afterTimeAway;
        std::int32_t expectedTobrins;
        std::size_t expectedQueued;
    };
    // Period 60 s, stamp 250 s ago.
    const Case cases[] = {
        {"while playing", 30, 0, false, 4, 4},
        {"after time away", 30, 0, true, 4, 0},
        {"one place left", 5, 4, false, 1, 1},
        {"limit reached", 4, 4, false, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Works on a copy of the list, because removing an entity changes the field's own. The
        // cannon stays, as the next case needs it for its barrels.
        for (const auto& entity :
             std::vector(field_.GetAll<Entity>().begin(), field_.GetAll<Entity>().end())) {
            if (entity != cannon_) {
                field_.RemoveFromField(entity, now_);
            }
        }
        barrels_.Tick();  // drops what was queued for the removed barrels
        configs_.Parameters.BaseMaxNumberOfWorkers = row.limit;
        PlaceWorkers(row.onField);
        SetLastFreeWorkerSpawnUtc(now_ - 250);
        // Compared as a difference, so anything still queued from an earlier case does not count
        // for this one.
        const std::size_t queuedBefore = barrels_.QueuedCount();
        if (row.afterTimeAway) {
            // After time away the tobrins are put on the field without passing through the queue,
            // which is why this case expects four tobrins and none queued.
            downtime_.Return(now_ - 250, now_);
        } else {
            spawner_.Tick();
        }
        EXPECT_EQ(TobrinsInBarrels(), row.expectedTobrins);
        EXPECT_EQ(barrels_.QueuedCount() - queuedBefore, row.expectedQueued);
        EXPECT_EQ(LastFreeWorkerSpawnUtc(), now_ - 10);
        for (const auto& barrel : field_.GetAll<Barrel>()) {
            EXPECT_EQ(dynamic_cast<const Worker&>(*barrel->Entity()).Level(), workers_->LevelOfFreeWorker());
        }
        // Ending one turn may start the next, so this repeats until the view is idle and the next
        // case begins with no turn open.
        while (view_.IsTurning()) {
            view_.FinishTurn();
        }
    }
}

// A stamp of 0 means unset, not a period that began in 1970. The first tick only stores the
// current time; 59 seconds later nothing has come, and at 60 the first tobrin is there, so a
// period counts as soon as it is full.
TEST_F(FreeWorkerSpawnerTest, AnUnsetStampStartsThePeriodNow) {
    SetLastFreeWorkerSpawnUtc(0);
    spawner_.Tick();
    EXPECT_EQ(LastFreeWorkerSpawnUtc(), now_);
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());
    now_ += 59;
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());
    now_ += 1;
    spawner_.Tick();
    EXPECT_EQ(TobrinsInBarrels(), 1);
    EXPECT_EQ(LastFreeWorkerSpawnUtc(), now_);
}

TEST_F(FreeWorkerSpawnerTest, NothingComesWhileFreeTobrinsAreLockedOrNoLevelIsLoaded) {
    SetLastFreeWorkerSpawnUtc(now_ - 250);
    levelLoaded_.SetValue(false);
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());

    levelLoaded_.SetValue(true);
    // The level is loaded again before the start level is raised, so the second tick can be held
    // back only by the lock. The stamp is left alone in both cases.
    configs_.Parameters.FreeWorkerStartLevel = 3;
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());
    EXPECT_EQ(LastFreeWorkerSpawnUtc(), now_ - 250);
}

// 3600 seconds at 600 each make six tobrins, below the limit of 10. The clock itself stands still,
// so the stamp stays at now_, and nothing goes through the queue.
TEST_F(FreeWorkerSpawnerTest, AcceleratedTimeBringsItsTobrinsAtOnce) {
    configs_.Parameters.BaseWorkerSpawnTime = 600;
    configs_.Parameters.BaseMaxNumberOfWorkers = 10;
    SetLastFreeWorkerSpawnUtc(now_);
    acceleration_.AccelerateTime(3600);
    EXPECT_EQ(TobrinsInBarrels(), 6);
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
    EXPECT_EQ(LastFreeWorkerSpawnUtc(), now_);
}

// Four tobrins are missing (12 - 8), and four periods of 300 seconds make 1200. They count from
// the stamp, so the limit is reached 1100 seconds from now, not 1200.
TEST_F(FreeWorkerSpawnerTest, TheLimitTimeCountsTheMissingTobrinsFromTheStamp) {
    configs_.Parameters.BaseWorkerSpawnTime = 300;
    configs_.Parameters.BaseMaxNumberOfWorkers = 12;
    PlaceWorkers(8);
    const std::int64_t stamp = now_ - 100;
    SetLastFreeWorkerSpawnUtc(stamp);
    std::int64_t time = -1;
    ASSERT_TRUE(spawner_.TryGetReachWorkerLimitTimeUtc(time));
    EXPECT_EQ(time, stamp + 1200);

    // With no place left there is no such time: the call returns false and overwrites the earlier
    // result with 0.
    configs_.Parameters.BaseMaxNumberOfWorkers = 8;
    EXPECT_FALSE(spawner_.TryGetReachWorkerLimitTimeUtc(time));
    EXPECT_EQ(time, 0);
    // Raises the limit again, so that the unloaded level is the only reason left for the refusal.
    configs_.Parameters.BaseMaxNumberOfWorkers = 12;
    levelLoaded_.SetValue(false);
    EXPECT_FALSE(spawner_.TryGetReachWorkerLimitTimeUtc(time));
}

// Starts with a regular barrel of 100 coins as the reward and the fake's generation time of 600
// seconds. Tests that need something else change info_ before they tick.
class MysteryBarrelSpawnerTest : public SpawnWorld {
protected:
    MysteryBarrelSpawnerTest() {
        info_.reward = balance::MysteryBarrelRewardData{config::UniversalRewardType::Coin, 100,
                                                        balance::MysteryBarrelType::Regular};
        spawner_.Initialize();
    }
    ~MysteryBarrelSpawnerTest() override { spawner_.Dispose(); }

    // The stamp is when a mystery barrel was last opened, or the moment a reset has put in its
    // place. 0 stands for unset.
    std::int64_t Stamp() { return userData_->MysteryBarrelData().ReadOnly().LastMysteryBarrelOpenUtc(); }
    void SetStamp(std::int64_t stamp) {
        userData_->MysteryBarrelData().ReadWrite().LastMysteryBarrelOpenUtc = stamp;
    }

    test_support::FakeMysteryBarrelInfo info_;
    TestDowntime downtime_;
    test_support::FakeTutorialState tutorial_;
    MysteryBarrelSpawner spawner_{userData_->MysteryBarrelData(),
                                  barrels_,
                                  *cannonInfo_,
                                  info_,
                                  downtime_,
                                  field_,
                                  tutorial_,
                                  zones_,
                                  rareItems_,
                                  spawnPositions_};
};

// The time has to be exceeded, not just reached: at 600 seconds nothing comes, at 601 the barrel
// does. It takes its cell (2, 2) at once but stays hidden while the airship turns, so it is on the
// field, queued and invisible at the same time.
TEST_F(MysteryBarrelSpawnerTest, ABarrelComesOnceTheGenerationTimeIsExceeded) {
    std::vector<std::shared_ptr<Entity>> spawned;
    auto subscription = spawner_.OnBarrelSpawned().Subscribe(
        [&](const std::shared_ptr<Entity>& reward) { spawned.push_back(reward); });
    SetStamp(now_ - 600);
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<MysteryBarrel>().empty());
    now_ += 1;
    spawner_.Tick();
    ASSERT_EQ(field_.GetAll<MysteryBarrel>().size(), 1u);
    const auto barrel = field_.GetAll<MysteryBarrel>().front();
    EXPECT_EQ(barrel->GridPosition(), (common::Int2{2, 2}));
    EXPECT_EQ(barrel->Type(), balance::MysteryBarrelType::Regular);
    EXPECT_EQ(barrel->RewardType(), config::UniversalRewardType::Coin);
    ASSERT_EQ(spawned.size(), 1u);
    // The event carries the reward inside the barrel, not the barrel itself.
    EXPECT_EQ(spawned.front(), barrel->Entity());
    EXPECT_EQ(barrels_.QueuedCount(), 1u);
    EXPECT_FALSE(view_.IsVisible(*barrel));

    // At most one at a time, however long it stays unopened.
    now_ += 100000;
    spawner_.Tick();
    EXPECT_EQ(field_.GetAll<MysteryBarrel>().size(), 1u);
    // Ended here because the callback writes to the local vector above.
    subscription.Dispose();
}

TEST_F(MysteryBarrelSpawnerTest, AnUnsetStampIsStoredAtTheFirstTick) {
    SetStamp(0);
    spawner_.Tick();
    EXPECT_EQ(Stamp(), now_);
    EXPECT_TRUE(field_.GetAll<MysteryBarrel>().empty());
}

TEST_F(MysteryBarrelSpawnerTest, TheTimerWaitsWhileTheTutorialOrTheSpawnerIsOff) {
    // Far more than 600 seconds, so a barrel is due throughout and only the two switches hold it
    // back. The tick count of 0 shows that the reward info is not advanced either while one of
    // them is off.
    SetStamp(now_ - 10000);
    tutorial_.SetIsEnabled(false);
    spawner_.Tick();
    tutorial_.SetIsEnabled(true);
    spawner_.SetIsEnabled(false);
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<MysteryBarrel>().empty());
    EXPECT_EQ(info_.ticks, 0);
    spawner_.SetIsEnabled(true);
    spawner_.Tick();
    EXPECT_EQ(info_.ticks, 1);
    EXPECT_EQ(field_.GetAll<MysteryBarrel>().size(), 1u);
}

// Between two levels (the level unloaded for a switch of mode) the field has no cannon: nothing is
// spawned and nothing is logged; the next level's cannon takes the barrel that is due.
TEST_F(MysteryBarrelSpawnerTest, NothingIsSpawnedOrLoggedWhileTheLevelIsUnloaded) {
    SetStamp(now_ - 10000);
    // cannon_ still owns the cannon, so the same object can return to the field further down.
    field_.RemoveFromField(cannon_, now_);
    // Drops earlier messages, so the check below sees only what the two ticks write.
    log_.Clear();
    spawner_.Tick();
    spawner_.Tick();
    EXPECT_TRUE(field_.GetAll<MysteryBarrel>().empty());
    EXPECT_FALSE(log_.Contains("", platform::log::LogLevel::Error));

    ASSERT_TRUE(field_.AddToField(cannon_));
    spawner_.Tick();
    EXPECT_EQ(field_.GetAll<MysteryBarrel>().size(), 1u);
}

// On return the stamp is moved so that only the time played since it counts, held between 0 and
// the generation time. Played 7200 - 6960 = 240 gives now - 240; 10800 - 7200 = 3600 is cut to
// 600; 100 - 200 is below 0 and gives now. A generation time of -5 is taken as 0 and logged as an
// error.
TEST_F(MysteryBarrelSpawnerTest, TimeAwayNeverCounts) {
    struct Case {
        const char* name;
        std::int64_t openedAgo;
        std::int64_t leftAgo;
        std::int64_t generationTime;
        std::int64_t expectedAgo;
    };
    const Case cases[] = {
        // Opened 10:00, left 10:04, back at 12:00: 4 minutes played.
        {"played part of the time", 7200, 6960, 600, 240},
        // Opened 09:00, left 10:00: due when left, due again at once.
        {"due when left", 10800, 7200, 600, 600},
        {"left before the stamp", 100, 200, 600, 0},
        {"negative generation time is clamped", 7200, 6960, -5, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        info_.spawnTimeSec = row.generationTime;
        SetStamp(now_ - row.openedAgo);
        downtime_.Return(now_ - row.leftAgo, now_);
        EXPECT_EQ(Stamp(), now_ - row.expectedAgo);
    }
    EXPECT_TRUE(log_.Contains("negative", platform::log::LogLevel::Error));

    // An unset stamp stays unset after time away; storing the first one is left to the tick.
    SetStamp(0);
    downtime_.Return(now_ - 100, now_);
    EXPECT_EQ(Stamp(), 0);
}

// Only coins take bonuses. The zone's is added to 1 and the item's multiplies: 100 * 1.5 * 2 =
// 300. An item bonus of 0 means the item is not owned and leaves the value as it is, so it must
// not be used as a factor.
TEST_F(MysteryBarrelSpawnerTest, TheRewardIsMadeFromItsKindAndValue) {
    struct Case {
        const char* name;
        config::UniversalRewardType kind;
        std::int64_t value;
        float zoneBonus;
        float itemBonus;
        std::int64_t expectedValue;
    };
    using Kind = config::UniversalRewardType;
    const Case cases[] = {
        {"plain coins", Kind::Coin, 100, 0, 0, 100},
        {"zone bonus without the item", Kind::Coin, 100, 0.5f, 0, 150},
        {"item bonus", Kind::Coin, 100, 0, 2, 200},
        {"both", Kind::Coin, 100, 0.5f, 2, 300},
        {"gems take no bonus", Kind::Gem, 5, 0.5f, 2, 5},
        {"elixir", Kind::Elixir, 7, 0, 0, 7},
        {"tobrin level", Kind::Worker, 3, 0.5f, 2, 3},
        {"dynamite level", Kind::Dynamite, 2, 0, 0, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the barrel of the case before, so that front() below is the one just made. The
        // loop runs over a copy, since removal changes the field's list.
        for (const auto& barrel :
             std::vector(field_.GetAll<MysteryBarrel>().begin(), field_.GetAll<MysteryBarrel>().end())) {
            field_.RemoveFromField(barrel, now_);
        }
        zones_.mysteryBarrelGoldBonus = row.zoneBonus;
        rareItems_.bonuses[common::RareItemType::MysteryBarrelGoldBonus] = row.itemBonus;
        info_.reward = balance::MysteryBarrelRewardData{row.kind, row.value, balance::MysteryBarrelType::Ads};
        ASSERT_TRUE(spawner_.TrySpawnMysteryBarrel(false));
        const auto& reward = field_.GetAll<MysteryBarrel>().front()->Entity();
        // Coins, gems and elixir carry their amount as a resource value, while tobrins and
        // dynamite carry it as their level, so the same number is looked up in two places.
        if (const auto* resource = dynamic_cast<const Resource*>(reward.get())) {
            EXPECT_EQ(resource->Value(), BigInteger(row.expectedValue));
        } else {
            const auto* level = dynamic_cast<const LevelEntity*>(reward.get());
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->Level(), row.expectedValue);
        }
        EXPECT_EQ(reward->EntityType(), row.kind == Kind::Coin     ? common::EntityType::Coin
                                        : row.kind == Kind::Gem    ? common::EntityType::Gem
                                        : row.kind == Kind::Elixir ? common::EntityType::Elixir
                                        : row.kind == Kind::Worker ? common::EntityType::Worker
                                                                   : common::EntityType::Dynamite);
    }
}

TEST_F(MysteryBarrelSpawnerTest, AnUnsupportedRewardIsLoggedAndNothingIsPlaced) {
    info_.reward = balance::MysteryBarrelRewardData{config::UniversalRewardType::Chest, 1,
                                                    balance::MysteryBarrelType::Regular};
    // A kind the spawner cannot make and a missing reward both return false and leave field and
    // queue untouched. The two calls together leave a single report.
    EXPECT_FALSE(spawner_.TrySpawnMysteryBarrel(true));
    info_.reward.reset();
    EXPECT_FALSE(spawner_.TrySpawnMysteryBarrel(true));
    EXPECT_TRUE(field_.GetAll<MysteryBarrel>().empty());
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
    EXPECT_EQ(reporter_.reports.size(), 1u);
}

// The tutorial's scripted barrels come from the same cannon.
TEST_F(MysteryBarrelSpawnerTest,
       TheTutorialsShotsLandTheirTobrinOrDynamiteAndRestartTheCountdownEvenOnAFullField) {
    using Action = tutorial::Tutorial9MysteryBarrelActivityData::MysteryBarrelAction;
    // The action takes effect within Initialize. The activity is a temporary that is gone after
    // the statement, so what remains is the change in spawner_.
    const auto run = [this](Action action) {
        auto record = std::make_shared<tutorial::Tutorial9MysteryBarrelActivityData>();
        record->Action = action;
        tutorial::Tutorial9MysteryBarrelActivity(record, spawner_).Initialize();
    };
    // Only 10 of 600 seconds have passed, so the barrel below comes from the tutorial's action and
    // not from the timer.
    SetStamp(now_ - 10);
    run(Action::Shoot);
    ASSERT_EQ(field_.GetAll<MysteryBarrel>().size(), 1u);
    const auto shot = field_.GetAll<MysteryBarrel>().front();
    EXPECT_EQ(shot->Type(), balance::MysteryBarrelType::Regular);
    EXPECT_EQ(shot->RewardType(), config::UniversalRewardType::Worker);
    const auto tobrin = std::dynamic_pointer_cast<Worker>(shot->Entity());
    ASSERT_NE(tobrin, nullptr);
    EXPECT_EQ(tobrin->Level(), 2);
    EXPECT_EQ(barrels_.QueuedCount(), 1u) << "it lands with the spawn animation";
    EXPECT_EQ(Stamp(), now_);

    now_ += 5;
    run(Action::Dynamite);
    // The first barrel is still unopened, so the limit of one at a time, which holds for the
    // timer, does not hold for scripted shots.
    ASSERT_EQ(field_.GetAll<MysteryBarrel>().size(), 2u);
    const auto blast = field_.GetAll<MysteryBarrel>().back();
    EXPECT_EQ(blast->RewardType(), config::UniversalRewardType::Dynamite);
    const auto dynamite = std::dynamic_pointer_cast<Dynamite>(blast->Entity());
    ASSERT_NE(dynamite, nullptr);
    EXPECT_EQ(dynamite->Level(), 6);

    // No free cell: the barrel is lost, the next one is still a full interval away.
    common::Int2 cell;
    // Each coin takes the cell that was found, so the loop ends when the spawn block is full.
    while (spawnPositions_.TryGetGridPosition(cell)) {
        Place<Coin>(cell);
    }
    // At the shot the stamp is 505 seconds old. That it then equals now_ shows the countdown
    // restarts even though no barrel was placed.
    SetStamp(now_ - 500);
    now_ += 5;
    run(Action::Shoot);
    EXPECT_EQ(field_.GetAll<MysteryBarrel>().size(), 2u);
    EXPECT_EQ(Stamp(), now_);

    // A lock holds the cannon's own barrels until an unlock.
    run(Action::Lock);
    EXPECT_FALSE(spawner_.IsEnabled());
    // Locking twice is the same as locking once: locks are not counted, and the single unlock
    // below is enough.
    run(Action::Lock);
    EXPECT_FALSE(spawner_.IsEnabled());
    run(Action::Unlock);
    EXPECT_TRUE(spawner_.IsEnabled());
    // 9 is none of the actions the activity handles, and it answers with an exception rather than
    // ignoring it.
    EXPECT_THROW(run(static_cast<Action>(9)), std::out_of_range);
}

// Two cards are set up, so the tests can tell a change of the wizard's card from a change of
// another one. The container must know both cards before Initialize; the list of removed ids is
// only there because the call asks for it.
class WizardSpawnerTest : public SpawnWorld {
protected:
    WizardSpawnerTest() {
        config::CardConfig wizard{"wizard"};
        wizard.Type = common::CardType::Wizard;
        configs_.Cards.Cards = {config::CardConfig{"other"}, wizard};
        std::vector<std::string> removed;
        userData_->CardContainer().CheckCardsIntegrity(configs_.Cards, removed);
        spawner_.Initialize();
    }
    ~WizardSpawnerTest() override { spawner_.Dispose(); }

    // Assigning the level is enough to notify the spawner, so tests see the result right after
    // this call.
    void SetCardLevel(const std::string& id, std::int32_t level) {
        userData_->CardContainer().GetItemSafe(id).Level = level;
    }

    platform::reactive::Subject<std::int32_t> levelLoads_;
    WizardSpawner spawner_{field_, spawnPositions_, *userData_, configs_.Cards, levelLoads_};
};

// Another card at level 2 brings nothing. The wizard is put straight on the first free spawn cell,
// not in a barrel, and starts at level 0 whatever its card's level. Raising the card again does
// not bring a second one.
TEST_F(WizardSpawnerTest, TheWizardComesWhenItsCardReachesLevelTwo) {
    SetCardLevel("wizard", 1);
    SetCardLevel("other", 2);
    EXPECT_TRUE(field_.GetAll<Wizard>().empty());
    SetCardLevel("wizard", 2);
    ASSERT_EQ(field_.GetAll<Wizard>().size(), 1u);
    const auto wizard = field_.GetAll<Wizard>().front();
    EXPECT_EQ(wizard->GridPosition(), (common::Int2{2, 2}));
    EXPECT_EQ(wizard->Level(), 0);
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());

    SetCardLevel("wizard", 3);
    EXPECT_EQ(field_.GetAll<Wizard>().size(), 1u);
}

// The card goes to 3 without stopping at 2, and that change alone places nothing. The next level
// load makes up for it, and a further load finds the wizard there and adds none.
TEST_F(WizardSpawnerTest, ALevelLoadPlacesTheWizardOfARaisedCard) {
    SetCardLevel("wizard", 3);
    EXPECT_TRUE(field_.GetAll<Wizard>().empty());
    levelLoads_.OnNext(0);
    EXPECT_EQ(field_.GetAll<Wizard>().size(), 1u);
    levelLoads_.OnNext(0);
    EXPECT_EQ(field_.GetAll<Wizard>().size(), 1u);
}

TEST_F(WizardSpawnerTest, WithoutAFreeCellTheWizardWaitsForTheNextChance) {
    // The spawn block is 7 columns by 5 rows, so 35 coins fill it completely.
    FillSpawnCells(35);
    SetCardLevel("wizard", 2);
    EXPECT_TRUE(field_.GetAll<Wizard>().empty());
    // Freeing a cell does not bring the wizard by itself; the level load that follows is the next
    // chance.
    field_.RemoveFromField(field_.GetAll<Coin>().front(), now_);
    levelLoads_.OnNext(1);
    EXPECT_EQ(field_.GetAll<Wizard>().size(), 1u);
}

}  // namespace
}  // namespace tobrins::field
