#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CannonInfoProvider.h"
#include "balance/CardInfoProvider.h"
#include "balance/MysteryBarrelInfo.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/WorkerInfoProvider.h"
#include "common/ServerTime.h"
#include "field/Barrel.h"
#include "field/BarrelSpawner.h"
#include "field/Cannon.h"
#include "field/Coin.h"
#include "field/Field.h"
#include "field/IBarrelArrivalView.h"
#include "field/LevelState.h"
#include "field/LevelStateProvider.h"
#include "field/SpawnPositionProvider.h"
#include "field/Worker.h"
#include "field/WorkersOnFieldFacts.h"
#include "field/ZonesService.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field::test_support {

using platform::numeric::BigInteger;

// Neutral answers: bonuses of 0 and a discount of 1. Only the gold bonus of mystery barrels can be
// set, as the reward test needs it.
class SpawnZones final : public ZonesService {
public:
    std::int32_t Index() const override { return 0; }
    float ShaftBonus() const override { return 0; }
    BigInteger BuyWorkerDiscount() const override { return 1; }
    std::int32_t FreeWorkerTimeBonus() const override { return 0; }
    std::int32_t WorkerLimitBonus() const override { return 0; }
    float MysteryBarrelGoldBonus() const override { return mysteryBarrelGoldBonus; }
    float RockGoldBonus() const override { return 0; }
    float ShaftSpeedBonus() const override { return 0; }
    float CriticalHitChanceBonus() const override { return 0; }
    float CriticalHitDamageBonus() const override { return 0; }
    std::int32_t GetEntityZoneIndex(const Entity&) const override { return 0; }

    float mysteryBarrelGoldBonus = 0;
};

class SpawnCards final : public balance::CardInfoProvider {
public:
    float CalculateParameter(common::CardType) const override { return 0.0f; }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }
};

class SpawnRareItems final : public balance::RareItemsInfoProvider {
public:
    // A type without an entry gives 0, so a test sets only the bonuses it is about.
    float GetBonus(common::RareItemType type) const override {
        const auto found = bonuses.find(type);
        return found != bonuses.end() ? found->second : 0.0f;
    }

    std::map<common::RareItemType, float> bonuses;
};

// The airship turns until the test finishes the turn; the window stack shows only the field.
class FakeArrivalView final : public IBarrelArrivalView {
public:
    void SetBarrelVisible(const Entity& barrel, bool visible) override { visible_[&barrel] = visible; }
    bool HasAirship(const Cannon&) const override { return hasAirship; }
    // The returned task stays open after this call. It is settled either by FinishTurn or by the
    // cancellation callback, which both hold a copy of the same completion source. A new call
    // replaces the pending turn and its registration.
    platform::task::Task<> RotateAirshipTo(const Cannon&, const Entity& barrel,
                                           platform::task::CancellationToken cancellation) override {
        turns.push_back(&barrel);
        platform::task::TaskCompletionSource<> turn;
        pendingTurn_ = turn;
        registration_ = cancellation.Register([turn]() mutable { turn.TrySetCanceled(); });
        return turn.Task();
    }
    // Being shot is what makes a hidden barrel visible again, so IsVisible tells whether it has
    // left the cannon.
    void ShootBarrel(const Cannon&, const Entity& barrel) override {
        shots.push_back(&barrel);
        visible_[&barrel] = true;
    }
    bool IsOnlyNotClosableWindowsOpened() const override { return true; }

    bool IsTurning() const { return pendingTurn_.has_value() && !pendingTurn_->IsCompleted(); }
    // The pending turn is cleared before it is completed, because completing it may run the
    // waiting code at once, and that code may ask for the next turn. Clearing afterwards would
    // throw that new turn away.
    void FinishTurn() {
        ASSERT_TRUE(IsTurning());
        auto turn = *pendingTurn_;
        pendingTurn_.reset();
        turn.TrySetResult();
    }
    // Never hidden counts as shown.
    bool IsVisible(const Entity& entity) const {
        const auto found = visible_.find(&entity);
        return found == visible_.end() || found->second;
    }

    bool hasAirship = true;
    std::vector<const Entity*> turns;
    std::vector<const Entity*> shots;

private:
    // Keyed by address and never cleared, so an entry says something only while its entity is
    // alive.
    std::map<const Entity*, bool> visible_;
    std::optional<platform::task::TaskCompletionSource<>> pendingTurn_;
    platform::task::CancellationRegistration registration_;
};

// Hands out the same reward each time until the test changes it, and none at first. The tick count
// shows whether the spawner let its timer run.
class FakeMysteryBarrelInfo final : public balance::MysteryBarrelInfo {
public:
    std::optional<balance::MysteryBarrelRewardData> GetReward() override { return reward; }
    std::int64_t MysteryBarrelSpawnTimeSec() const override { return spawnTimeSec; }
    void Tick() override { ++ticks; }

    std::optional<balance::MysteryBarrelRewardData> reward;
    std::int64_t spawnTimeSec = 600;
    int ticks = 0;
};

// A level of 11 by 16 cells (playable columns 2 to 8, rows 2 to 13) with the cannon in row 0, so
// newcomers land in rows 2 to 6; the player's records were never loaded (each proxy holds a new
// record); the game clock stands at now_ until a test moves it. The bodies are in SpawnWorld.cpp,
// so that each test unit compiles only what its own tests use.
class SpawnWorld : public userdata::test_support::SaverFixture {
protected:
    static constexpr std::int64_t Start = 1'700'000'000;

    SpawnWorld();
    ~SpawnWorld() override;

    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        // The position and the cells are set before the entity joins the field. The check is an
        // EXPECT because an ASSERT cannot be used in a function that returns a value.
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    // Tobrins outside the spawn block, from row 10 upward.
    void PlaceWorkers(int count);
    // Fills the first cells of the spawn block, in the order newcomers take them.
    void FillSpawnCells(int count);
    std::vector<std::shared_ptr<Barrel>> Barrels() const;
    std::int32_t TobrinsInBarrels() const;
    std::int64_t LastFreeWorkerSpawnUtc();
    void SetLastFreeWorkerSpawnUtc(std::int64_t stamp);

    // The order of these members matters, as C++ builds them from top to bottom. field_ and
    // levelState_ come before workersOnField_ and spawnPositions_, and field_, view_,
    // spawnPositions_ and reloading_ before barrels_, since each later one is constructed from the
    // earlier ones.
    std::int64_t now_ = Start;
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    SpawnZones zones_;
    SpawnCards cards_;
    SpawnRareItems rareItems_;
    LevelStateProvider levelState_;
    Field field_;
    WorkersOnFieldFacts workersOnField_;
    // Held by pointer because they can only be built in the constructor's body, once the
    // configuration has its values.
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<balance::WorkerInfoProvider> workers_;
    std::unique_ptr<balance::CannonInfoProvider> cannonInfo_;
    SpawnPositionProvider spawnPositions_;
    FakeArrivalView view_;
    bool reloading_ = false;
    BarrelSpawner barrels_;
    // Kept here so a test can take the cannon off the field and put the same one back.
    std::shared_ptr<Cannon> cannon_;
};

}  // namespace tobrins::field::test_support
