/*
 * Builds and takes down the small game world the spawner tests share. The constructor fills in the
 * configuration and the level state first, then the user data, then the providers that read from
 * it, and places the cannon last. The destructor goes the opposite way, so nothing outlives what
 * it was built from.
 */
#include "SpawnWorld.h"

namespace tobrins::field::test_support {

SpawnWorld::SpawnWorld()
    : workersOnField_{field_, levelState_},
      spawnPositions_{field_},
      barrels_{field_, view_, spawnPositions_, [this] { return reloading_; }} {
    // The source captures this, so the destructor has to replace it before the object is gone.
    // Tests move time by changing now_.
    common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    field_.SetGridSize({11, 16});
    configs_.Parameters.BaseMaxNumberOfWorkers = 30;
    configs_.Parameters.BaseWorkerSpawnTime = 60;
    configs_.Parameters.FreeWorkerStartLevel = 0;
    configs_.BuyWorker = {100, 1.5f, 5};
    levelState_.SetLevelState(std::make_shared<LevelState>());
    globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
    userData_ =
        std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
    workers_ = std::make_unique<balance::WorkerInfoProvider>(workersOnField_, zones_, configs_.BuyWorker,
                                                             configs_.Parameters, userData_->Resource(),
                                                             rareItems_, cards_);
    cannonInfo_ = std::make_unique<balance::CannonInfoProvider>(
        configs_.Parameters, userData_->Persistent(), userData_->MysteryBarrelData(), cards_, zones_);
    cannon_ = Place<Cannon>({5, 0});
}

SpawnWorld::~SpawnWorld() {
    barrels_.Dispose();
    // Both providers were built from parts of userData_, and userData_ from *globalUserData_, so
    // they are released in this order.
    cannonInfo_.reset();
    workers_.reset();
    userData_.reset();
    globalUserData_.reset();
    common::ServerTime::SetCurrentUtcSource({});
}

void SpawnWorld::PlaceWorkers(int count) {
    for (int i = 0; i < count; ++i) {
        // Seven to a row from column 2: worker 6 stands at (8, 10), worker 7 at (2, 11).
        Place<Worker>({2 + i % 7, 10 + i / 7})->SetLevel(1);
    }
}

void SpawnWorld::FillSpawnCells(int count) {
    for (int i = 0; i < count; ++i) {
        common::Int2 cell;
        // Each coin takes the cell just found, so the next search has to return another one.
        ASSERT_TRUE(spawnPositions_.TryGetGridPosition(cell));
        Place<Coin>(cell);
    }
}

std::vector<std::shared_ptr<Barrel>> SpawnWorld::Barrels() const {
    const auto& all = field_.GetAll<Barrel>();
    return {all.begin(), all.end()};
}

std::int32_t SpawnWorld::TobrinsInBarrels() const {
    std::int32_t count = 0;
    for (const auto& barrel : field_.GetAll<Barrel>()) {
        // A barrel with no entity gives a null pointer here and counts as 0.
        count += dynamic_cast<const Worker*>(barrel->Entity().get()) != nullptr ? 1 : 0;
    }
    return count;
}

std::int64_t SpawnWorld::LastFreeWorkerSpawnUtc() {
    return userData_->Persistent().ReadOnly().LastFreeWorkerSpawnUtc();
}

void SpawnWorld::SetLastFreeWorkerSpawnUtc(std::int64_t stamp) {
    userData_->Persistent().ReadWrite().LastFreeWorkerSpawnUtc = stamp;
}

}  // namespace tobrins::field::test_support
