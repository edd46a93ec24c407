/*
 * Covers how new tobrins and dynamites reach the field in barrels: the choice of a cell, the queue
 * that reveals barrels one by one, and the purchase that pays for a tobrin. A barrel first needs a
 * free cell in the block above the cannon, then either shows at once or waits hidden until Tick
 * starts its turn and the view reports the turn finished. Buying goes through the same spawner, so
 * a refused spawn must leave coins and counters untouched. The shared SpawnWorld fixture supplies
 * the field, the recording view and the services.
 */
#include "field/BarrelSpawner.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingAudio.h"
#include "SpawnWorld.h"
#include "field/Dynamite.h"
#include "field/LevelStateChanged.h"
#include "field/PaidWorkerSpawner.h"
#include "field/SpawnPositionProvider.h"
#include "field/view/AudioSystem.h"

namespace tobrins::field {
namespace {

using platform::numeric::BigInteger;
using test_support::SpawnWorld;

class SpawnPositionTest : public SpawnWorld {};

// A row holds seven cells, so the number of taken cells divided by 7 gives the row above the start
// and the remainder gives the step along it. With 8 taken, 8 / 7 = 1 leads to row 3 and the
// remainder 1 to the second cell from the right, {7, 3}.
TEST_F(SpawnPositionTest, NewcomersWalkTheBlockAboveTheCannonInAZigzag) {
    struct Case {
        const char* name;
        int taken;
        common::Int2 expected;
    };
    // Row 2 runs left to right over the playable columns 2 to 8, row 3 back from the right.
    const Case cases[] = {
        {"empty block", 0, {2, 2}}, {"one taken", 1, {3, 2}},          {"row 2 full", 7, {8, 3}},
        {"one more", 8, {7, 3}},    {"rows 2 and 3 full", 14, {2, 4}}, {"rows 2 to 5 full", 28, {2, 6}},
        {"last cell", 34, {8, 6}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Coins of the previous case are cleared so that each case starts from an empty block. The
        // loop walks a copy because RemoveFromField changes the field's entities meanwhile.
        for (const auto& coin : std::vector(field_.GetAll<Coin>().begin(), field_.GetAll<Coin>().end())) {
            field_.RemoveFromField(coin, now_);
        }
        FillSpawnCells(row.taken);
        common::Int2 cell;
        ASSERT_TRUE(spawnPositions_.TryGetGridPosition(cell));
        EXPECT_EQ(cell, row.expected);
    }
}

TEST_F(SpawnPositionTest, TheColumnOfTheCannonPlaysNoPart) {
    field_.RemoveFromField(cannon_, now_);
    Place<Cannon>({8, 3});
    common::Int2 cell;
    ASSERT_TRUE(spawnPositions_.TryGetGridPosition(cell));
    // The row follows the cannon, 3 + 2 = 5, while the column still starts at 2 although the
    // cannon stands in column 8.
    EXPECT_EQ(cell, (common::Int2{2, 5}));
}

TEST_F(SpawnPositionTest, AFullBlockGivesNoCellAndNothingIsSpawned) {
    // Seven columns by five rows, 2 to 6, make 35 cells, so this leaves no free one.
    FillSpawnCells(35);
    common::Int2 cell;
    EXPECT_FALSE(spawnPositions_.TryGetGridPosition(cell));
    EXPECT_FALSE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());
    // A refused barrel must not be left in the queue either, or a later Tick would give a turn to
    // a barrel that is not on the field.
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
}

TEST_F(SpawnPositionTest, ALevelWithoutCannonLogsOnceAndSpawnsNothing) {
    field_.RemoveFromField(cannon_, now_);
    common::Int2 cell;
    EXPECT_FALSE(spawnPositions_.TryGetGridPosition(cell));
    EXPECT_FALSE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), false));
    EXPECT_TRUE(field_.GetAll<Barrel>().empty());
    // Two lookups failed, one direct and one through the spawner, yet the log holds a single
    // error.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("no Cannon", platform::log::LogLevel::Error));

    // The failure is not remembered: the same provider finds a cell as soon as a cannon stands on
    // the field.
    Place<Cannon>({5, 0});
    EXPECT_TRUE(spawnPositions_.TryGetGridPosition(cell));
}

class BarrelSpawnerTest : public SpawnWorld {};

TEST_F(BarrelSpawnerTest, TheStreamCarriesTheContentAndTheBarrelStandsOnTheCell) {
    std::vector<std::shared_ptr<Entity>> spawned;
    auto subscription = barrels_.OnBarrelSpawned().Subscribe(
        [&](const std::shared_ptr<Entity>& content) { spawned.push_back(content); });
    auto tobrin = std::make_shared<Worker>();
    // With false as the second argument the barrel skips the queue: it is visible straight away,
    // and the Tick below finds no turn to start.
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(tobrin, false));
    ASSERT_EQ(spawned.size(), 1u);
    // Subscribers receive the very entity that was passed in, not the barrel around it, which is
    // reached through the field.
    EXPECT_EQ(spawned.front(), tobrin);
    const auto barrel = Barrels().front();
    EXPECT_EQ(barrel->Entity(), tobrin);
    EXPECT_EQ(barrel->GridPosition(), (common::Int2{2, 2}));
    EXPECT_EQ(barrel->Cells(), (std::vector<common::Int2>{{2, 2}}));
    EXPECT_TRUE(view_.IsVisible(*barrel));
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
    barrels_.Tick();
    EXPECT_TRUE(view_.turns.empty());
    subscription.Dispose();
}

// A reward's tobrins and dynamites come as new entities of their level, each in a barrel of its
// own that stands at once.
TEST_F(BarrelSpawnerTest, ATobrinOrADynamiteOfALevelArrivesInABarrelOfItsOwn) {
    std::vector<std::shared_ptr<Entity>> spawned;
    auto subscription = barrels_.OnBarrelSpawned().Subscribe(
        [&](const std::shared_ptr<Entity>& content) { spawned.push_back(content); });
    ASSERT_TRUE(barrels_.TrySpawnWorkerBarrel(4));
    ASSERT_TRUE(barrels_.TrySpawnDynamiteBarrel(3));
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(Barrels().size(), 2u);
    const auto tobrin = std::dynamic_pointer_cast<Worker>(spawned[0]);
    const auto dynamite = std::dynamic_pointer_cast<Dynamite>(spawned[1]);
    ASSERT_NE(tobrin, nullptr);
    ASSERT_NE(dynamite, nullptr);
    EXPECT_EQ(tobrin->Level(), 4);
    EXPECT_EQ(dynamite->Level(), 3);
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
    subscription.Dispose();
}

// A queued barrel joins the field at once, so its cell is taken, but it stays hidden until its own
// turn has ended. The queue runs in the order of spawning.
TEST_F(BarrelSpawnerTest, QueuedBarrelsArriveOneTurnAtATime) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    }
    const auto barrels = Barrels();
    for (const auto& barrel : barrels) {
        EXPECT_FALSE(view_.IsVisible(*barrel));
    }

    barrels_.Tick();
    // The second Tick comes while the first turn is still running and must not start another,
    // hence one turn after two ticks.
    barrels_.Tick();
    ASSERT_EQ(view_.turns.size(), 1u);
    EXPECT_EQ(view_.turns[0], barrels[0].get());
    EXPECT_TRUE(barrels_.IsAnimating());
    EXPECT_FALSE(view_.IsVisible(*barrels[0]));

    view_.FinishTurn();
    EXPECT_TRUE(view_.IsVisible(*barrels[0]));
    EXPECT_FALSE(view_.IsVisible(*barrels[1]));
    EXPECT_FALSE(barrels_.IsAnimating());

    // Finishing a turn does not start the next one by itself; that takes another Tick.
    barrels_.Tick();
    ASSERT_EQ(view_.turns.size(), 2u);
    EXPECT_EQ(view_.turns[1], barrels[1].get());
    view_.FinishTurn();
    barrels_.Tick();
    view_.FinishTurn();
    EXPECT_EQ(view_.shots.size(), 3u);
    for (const auto& barrel : barrels) {
        EXPECT_TRUE(view_.IsVisible(*barrel));
    }
}

// The reload only holds the queue back. The waiting barrel keeps its place and gets its turn on
// the first Tick after the reload.
TEST_F(BarrelSpawnerTest, NothingLeavesTheQueueDuringAReload) {
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    reloading_ = true;
    barrels_.Tick();
    EXPECT_TRUE(view_.turns.empty());
    EXPECT_EQ(barrels_.QueuedCount(), 1u);
    reloading_ = false;
    barrels_.Tick();
    EXPECT_EQ(view_.turns.size(), 1u);
}

TEST_F(BarrelSpawnerTest, ABarrelGoneBeforeItsTurnIsSkipped) {
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Dynamite>(), true));
    const auto barrels = Barrels();
    field_.RemoveFromField(barrels[0], now_);
    // One Tick both drops the removed barrel and starts the turn of the next, so no frame is lost
    // and the queue ends up empty.
    barrels_.Tick();
    ASSERT_EQ(view_.turns.size(), 1u);
    EXPECT_EQ(view_.turns[0], barrels[1].get());
    EXPECT_EQ(barrels_.QueuedCount(), 0u);
}

TEST_F(BarrelSpawnerTest, TheShotSoundsWhenTheTurnEnds) {
    view::RecordingAudio audio;
    view::RecordingAudio& sound = audio;
    view::AudioSystem::SetInstance(&audio);
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    barrels_.Tick();
    // The turn has started but nothing has been fired yet, so a sound here would come too early.
    EXPECT_TRUE(sound.played.empty());
    view_.FinishTurn();
    EXPECT_EQ(sound.played, (std::vector<common::SoundType>{common::SoundType::BarrelSpawn}));
    // Uninstalled before the local recorder goes out of scope, since the audio system is reached
    // through a plain pointer.
    view::AudioSystem::SetInstance(nullptr);
}

// No airship means no turn to wait for, so a single Tick reveals the barrel without a shot and
// leaves the spawner idle.
TEST_F(BarrelSpawnerTest, WithoutAnAirshipTheBarrelShowsInPlace) {
    view_.hasAirship = false;
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    barrels_.Tick();
    EXPECT_TRUE(view_.IsVisible(*Barrels().front()));
    EXPECT_FALSE(barrels_.IsAnimating());
    EXPECT_TRUE(view_.shots.empty());
}

TEST_F(BarrelSpawnerTest, DisposeCancelsTheTurnAndNothingIsShot) {
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    ASSERT_TRUE(barrels_.TrySpawnNewBarrel(std::make_shared<Worker>(), true));
    barrels_.Tick();
    ASSERT_TRUE(view_.IsTurning());
    // Cancelling differs from finishing: FinishTurn would fire the shot, while Dispose ends the
    // turn without one. The second barrel, still queued, must not start afterwards, so the turn
    // count stays at 1.
    barrels_.Dispose();
    EXPECT_FALSE(view_.IsTurning());
    EXPECT_TRUE(view_.shots.empty());
    barrels_.Tick();
    EXPECT_EQ(view_.turns.size(), 1u);
}

class PaidWorkerSpawnerTest : public SpawnWorld {
protected:
    PaidWorkerSpawnerTest() {
        subscription_ = levelStateChanged_.Changed().Subscribe([this] { ++changes_; });
    }
    // The handler writes to changes_ through this, so the subscription ends before the members are
    // destroyed.
    ~PaidWorkerSpawnerTest() override { subscription_.Dispose(); }

    void SetCoins(std::int64_t coins) { userData_->SoftResource().SetValue(BigInteger(coins)); }
    BigInteger Coins() { return userData_->SoftReadOnly().Value(); }

    LevelStateChanged levelStateChanged_;
    // Keeps references to the services it is given, levelStateChanged_ among them, which is why
    // that member is declared first and destroyed later.
    PaidWorkerSpawner paid_{barrels_, *workers_, levelState_, *userData_, levelStateChanged_};
    platform::reactive::Disposable subscription_;
    int changes_ = 0;
};

// The first press takes 100 and leaves 20, which no longer covers any further tobrin. The coins,
// the bought count and the notification must already be settled when the second press arrives,
// although the barrel is still waiting in the queue.
TEST_F(PaidWorkerSpawnerTest, ThreePressesInOneFrameWithCoinsForOneBuyOneTobrin) {
    SetCoins(120);
    EXPECT_TRUE(paid_.BuyWorker());
    EXPECT_FALSE(paid_.BuyWorker());
    EXPECT_FALSE(paid_.BuyWorker());
    EXPECT_EQ(TobrinsInBarrels(), 1);
    EXPECT_EQ(Coins(), BigInteger(20));
    EXPECT_EQ(levelState_.LevelState()->BoughtWorkersCount, 1);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(barrels_.QueuedCount(), 1u);
}

TEST_F(PaidWorkerSpawnerTest, EachPurchaseChargesThePriceTheButtonShowed) {
    SetCoins(1000);
    ASSERT_TRUE(paid_.BuyWorker());
    ASSERT_TRUE(paid_.BuyWorker());
    // 100, then 100 x 1.5.
    EXPECT_EQ(Coins(), BigInteger(750));
    EXPECT_EQ(levelState_.LevelState()->BoughtWorkersCount, 2);
    EXPECT_EQ(changes_, 2);
    const auto barrels = Barrels();
    ASSERT_EQ(barrels.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Worker&>(*barrels[0]->Entity()).Level(), 1);
}

// 1000 coins would pay for a tobrin in both cases, so the refusal can only come from the field: 30
// tobrins reach the limit, and 35 taken cells fill the spawn block.
TEST_F(PaidWorkerSpawnerTest, NothingIsChargedWhenTheTobrinCannotCome) {
    struct Case {
        const char* name;
        int workersOnField;
        int takenSpawnCells;
    };
    const Case cases[] = {
        {"limit reached", 30, 0},
        {"no spawn cell", 0, 35},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const auto& entity :
             std::vector(field_.GetAll<Entity>().begin(), field_.GetAll<Entity>().end())) {
            // The cannon stays, because without it the purchase would fail for lack of a spawn
            // block and the cases would prove nothing.
            if (entity != cannon_) {
                field_.RemoveFromField(entity, now_);
            }
        }
        PlaceWorkers(row.workersOnField);
        FillSpawnCells(row.takenSpawnCells);
        SetCoins(1000);
        EXPECT_FALSE(paid_.BuyWorker());
        EXPECT_EQ(Coins(), BigInteger(1000));
        EXPECT_EQ(levelState_.LevelState()->BoughtWorkersCount, 0);
        EXPECT_EQ(TobrinsInBarrels(), 0);
        // The counter is not reset between cases, so zero here also covers the cases before.
        EXPECT_EQ(changes_, 0);
    }
}

}  // namespace
}  // namespace tobrins::field
