/*
 * Releases dragged entities over a small field and checks where they land, what leaves the field
 * and what is paid out. The fixture joins a real EntityDropService, PathfindingInfoService and
 * MiningService over one shared Field, with fakes around them. A test lays out a map with Load,
 * adds entities with Put, calls OnLevelLoaded again where the additions matter to reachability,
 * and then fires the end-of-drag event, usually through Drop. Results are read from the field,
 * from the text log in events_, from returned_, and from the payout recorders or the user data
 * records.
 */
#include "field/EntityDropService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FieldMap.h"
#include "balance/CardInfoProvider.h"
#include "common/ServerTime.h"
#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/EntityStateChanged.h"
#include "field/EntityTransitionRequested.h"
#include "field/Field.h"
#include "field/IResourceEmitterSender.h"
#include "field/MiningService.h"
#include "field/MiningTestSupport.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::field {
namespace {

using common::Int2;
using platform::numeric::BigInteger;
using testing::AddMap;
using testing::At;

// Reports a zero card parameter, so the amounts the tests expect depend only on the other fakes
// and the configuration.
class DropCards final : public balance::CardInfoProvider {
public:
    float CalculateParameter(common::CardType) const override { return 0.0f; }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }
};

// Each payout as "kind amount source".
class DropGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveSoft(const userdata::ResourceGiverData& data) override {
        Record("soft", data.Amount, data.Source);
    }
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        Record("elixir", data.Amount, data.Source);
    }
    void GiveHard(const userdata::ResourceGiverData& data) override {
        Record("hard", data.Amount, data.Source);
    }
    void GiveCones(const userdata::ConesGiverData& data) override {
        Record("cones", data.Amount, data.Source);
    }

    std::vector<std::string> payouts;

private:
    void Record(const char* kind, const BigInteger& amount, const std::string& source) {
        // The separator before the source is written even when the source is empty, which is why a
        // coin payout is expected as "soft 7 " with a trailing space.
        payouts.push_back(std::string(kind) + " " + amount.ToString() + " " + source);
    }
};

class DropChests final : public meta::chests::ChestService {
public:
    bool CanOpenChests() const override { return canOpen; }
    // Keeps the chest id and drops the source and the rewards, so these tests prove which chest
    // was opened but not what it held.
    void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource,
                                  const std::optional<config::ChestRewards>&) override {
        opened.push_back(chestId);
    }
    std::vector<std::string> opened;
    bool canOpen = true;
};

class DropPiggyBank final : public meta::piggybank::PiggyBankService {
public:
    void TryAddGems() override { ++gemsAdded; }
    int gemsAdded = 0;
};

class DropEmitter final : public IResourceEmitterSender {
public:
    void Send(const Resource& resource) override { sent.push_back(&resource); }
    // Bare pointers, compared by address only. The test's own shared_ptr keeps a collected
    // resource alive after it has left the field, so the comparison still means something.
    std::vector<const Resource*> sent;
};

// A level field with the real reachability and mining, payouts recorded or paid into fresh records.
class EntityDropServiceTest : public userdata::test_support::SaverFixture {
protected:
    EntityDropServiceTest()
        : neighbours_(field_),
          pathfinding_(field_, neighbours_),
          mining_(field_, loaded_, neighbours_, changes_, views_, downtime_, acceleration_, drag_, gameData_,
                  ads_, health_, damage_, zones_, ads_, upgrades_) {
        // The clock is fixed before the records and services are built, so whatever asks for the
        // time sees 7000. The lambda captures this fixture, so the destructor has to replace it.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        field_.SetGridSize({11, 16});
        globalUserData_ = std::make_unique<state::GlobalUserDataContainer>(saver_, "1.0.0");
        userData_ =
            std::make_unique<state::UserDataContainer>(configs_, saver_, *globalUserData_, globalConfigs_);
        // One second of blast makes the expected damage easy to follow: five damage for one second
        // against ten health fills a rock to 0.5.
        configs_.Parameters.DynamiteDamageModifierSeconds = 1;
        // Built in the body and not in the initialiser list, because its payouts refer to the user
        // data containers that are created just above. The same global container fills three of
        // the payout roles.
        drop_ = std::make_unique<EntityDropService>(
            field_, drag_, transitions_, pathfinding_, changes_, configs_.Parameters, neighbours_, health_,
            damage_, mining_, cards_,
            EntityDropService::Payouts{*globalUserData_, *globalUserData_, chests_, emitter_, giver_,
                                       userData_->Persistent(), cones_, *globalUserData_, piggyBank_});
        pathfinding_.Initialize();
        drop_->Initialize();
        mining_.Initialize();
        transitions_.AddListener(
            EntityTransitionRequested::Listener::Of<&EntityDropServiceTest::OnReturned>(this));
        subscriptions_.Add(field_.EntityRemoveStream().Subscribe([this](const Field::Removal& removal) {
            // The text is built while the event is delivered, so it keeps the position the entity
            // had at that moment. The second half of the pair is the removal time.
            events_.push_back("removed " + Name(*removal.first) + " at " + std::to_string(removal.second));
        }));
        subscriptions_.Add(field_.EntityMoveStream().Subscribe(
            [this](const std::shared_ptr<Entity>& entity) { events_.push_back("moved " + Name(*entity)); }));
        subscriptions_.Add(
            changes_.EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
                events_.push_back("changed " + Name(*entity));
            }));
        subscriptions_.Add(changes_.WorkerMergedStream().Subscribe(
            [this](const std::shared_ptr<Entity>& entity) { events_.push_back("merged " + Name(*entity)); }));
        subscriptions_.Add(
            changes_.DynamiteUsedStream().Subscribe([this] { events_.push_back("dynamite used"); }));
    }
    ~EntityDropServiceTest() override {
        // Removal has to name the same method and the same instance that were used in AddListener,
        // as that pair identifies the listener.
        transitions_.RemoveListener(
            EntityTransitionRequested::Listener::Of<&EntityDropServiceTest::OnReturned>(this));
        subscriptions_.Dispose();
        // Services are disposed in the reverse of the order in which the constructor initialised
        // them.
        mining_.Dispose();
        drop_->Dispose();
        pathfinding_.Dispose();
        // Destruction runs against the direction of the references: the drop service refers to
        // both containers, and the user data was constructed with the global data, so the global
        // data goes last.
        drop_.reset();
        userData_.reset();
        globalUserData_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Lays the map out and builds reachability over it, as a level load does.
    std::vector<std::shared_ptr<Entity>> Load(const std::vector<std::string>& rows) {
        // The map's first column is x 2 and its last row is y 2, with rows counted upwards from
        // there. In a five-row map the first character of the middle row is therefore the cell {2,
        // 4}.
        auto entities = AddMap(field_, rows);
        pathfinding_.OnLevelLoaded();
        mining_.OnLevelLoaded();
        // Cleared last, so the log holds only what happens after the level stands.
        events_.clear();
        return entities;
    }

    template <typename T>
    std::shared_ptr<T> Put(Int2 cell, std::int32_t level = 1) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        // Only level entities have a level to set; for other types the argument is ignored. The
        // entity is complete before it joins the field, so whoever hears of the addition sees its
        // final cell and level.
        if constexpr (std::is_base_of_v<LevelEntity, T>) {
            entity->SetLevel(level);
        }
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    // Releases the drag with the entity's view over the cell's centre.
    void Drop(const std::shared_ptr<Entity>& entity, Int2 cell) {
        entity->SetWorldPosition(
            {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f});
        // The event carries the cell, while the world position set above tells which part of the
        // cell the finger is over. For {5, 3} the helper gives (5.5, 3.5); tests that need an
        // off-centre finger set the position and invoke the event themselves.
        drag_.EndDrag().Invoke(entity, cell);
    }

    std::string Name(const Entity& entity) const {
        const auto cell = entity.GridPosition();
        // typeid gives an implementation-defined name, and the leading digits and N of a mangled
        // one are cut off. With Itanium-style mangling, a tobrins::field::Worker at {3, 2} reads
        // "tobrins5field6WorkerE(3,2)". Compare such names only with other results of Name, not
        // with hand-written text.
        return std::string(typeid(entity).name())
                   .substr(std::string(typeid(entity).name()).find_first_not_of("0123456789N")) +
               "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    }

    void OnReturned(const std::shared_ptr<Entity>& entity) { returned_.push_back(entity.get()); }
    // The list is not emptied between drops, so a true result means the entity was returned at
    // least once so far in the test, not that the latest drop returned it.
    bool WasReturned(const Entity& entity) const {
        return std::find(returned_.begin(), returned_.end(), &entity) != returned_.end();
    }

    std::int64_t now_ = 7000;
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    Field field_;
    NeighbourInfoService neighbours_;
    PathfindingInfoService pathfinding_;
    platform::reactive::ReactiveProperty<bool> loaded_{true};
    EntityStateChanged changes_;
    testing::FakeViews views_;
    testing::FakeDowntime downtime_;
    meta::downtime::TimeAccelerationService acceleration_;
    EntityDragEvents drag_;
    testing::FakeGameData gameData_;
    testing::FakeAds ads_;
    testing::FakeHealth health_;
    testing::FakeDamage damage_;
    testing::FakeZones zones_;
    testing::FakeUpgrades upgrades_;
    // Members are initialised in declaration order, so this stays below the field, the streams and
    // the fakes that its constructor receives.
    MiningService mining_;
    EntityTransitionRequested transitions_;
    DropCards cards_;
    DropGiver giver_;
    DropChests chests_;
    DropPiggyBank piggyBank_;
    DropEmitter emitter_;
    meta::cones::ConesRewardLineInfoProvider cones_;
    // Held by pointer because it can be created only after the user data containers exist, and
    // because the destructor must end it before them.
    std::unique_ptr<EntityDropService> drop_;
    platform::reactive::CompositeDisposable subscriptions_;
    std::vector<std::string> events_;
    std::vector<const Entity*> returned_;
};

// The decorations fill y 3 between the dragged tobrin at y 2 and its partner at y 4, so no path
// joins them. The merge still happens, which shows that merging does not ask for reachability. Two
// tobrins of level 3 become one of level 4.
TEST_F(EntityDropServiceTest, EqualTobrinsMergeIntoTheTargetOneLevelUpEvenAcrossAWall) {
    Load({
        ".......",
        "DDDDDDD",
        ".......",
    });
    const auto dragged = Put<Worker>({3, 2}, 3);
    const auto target = Put<Worker>({6, 4}, 3);
    events_.clear();

    Drop(dragged, {6, 4});

    EXPECT_EQ(target->Level(), 4);
    EXPECT_TRUE(dragged->IsDeletedAfterMerge());
    EXPECT_FALSE(field_.HasEntity(*dragged));
    EXPECT_EQ(field_.GetAll<Worker>().size(), 1u);
    EXPECT_EQ(field_.Get({6, 4}), target);
    // The removal comes first with the clock's time, then the change and the merge of the target.
    ASSERT_GE(events_.size(), 3u);
    // The expected name is built after the drop and the logged one during it, so equality also
    // shows that the merged tobrin's grid position was left as it was.
    EXPECT_EQ(events_[0], "removed " + Name(*dragged) + " at 7000");
    EXPECT_EQ(events_[1], "changed " + Name(*target));
    EXPECT_EQ(events_[2], "merged " + Name(*target));
    // The return request goes out even for an entity that the merge has just removed.
    EXPECT_TRUE(WasReturned(*dragged));
}

TEST_F(EntityDropServiceTest, ATobrinMergedAwayNoLongerDigsTheRockBesideIt) {
    Load({"......."});
    const auto rock = Put<Rock>({3, 3});
    const auto dragged = Put<Worker>({3, 2}, 2);
    const auto target = Put<Worker>({8, 2}, 2);
    // Rock and tobrins were added after Load, so reachability and mining are built again. That
    // gives the tobrin at {3, 2} the rock above it at {3, 3}, which the next two assertions take
    // as their starting point.
    pathfinding_.OnLevelLoaded();
    mining_.OnLevelLoaded();
    std::shared_ptr<FilledEntity> mined;
    ASSERT_TRUE(mining_.TryGetMinedEntity(*dragged, mined));
    ASSERT_EQ(mined, rock);

    Drop(dragged, {8, 2});

    ASSERT_EQ(target->Level(), 3);
    EXPECT_FALSE(field_.HasEntity(*dragged));
    // The link is checked from three sides: the service's lookup, the tobrin's own flag and the
    // rock's flag. One left behind would have a removed tobrin still count as a digger.
    EXPECT_FALSE(mining_.TryGetMinedEntity(*dragged, mined));
    EXPECT_FALSE(dragged->IsMining());
    EXPECT_FALSE(rock->IsBeingMined());
    // Nobody stands beside the rock any more: a second of mining leaves it untouched.
    mining_.Tick(1.0f);
    EXPECT_FLOAT_EQ(rock->FillRatio(), 0.0f);
    // The merged tobrin's cell is ground another tobrin can be dropped on.
    Drop(target, {3, 2});
    // No reload comes between the merge and this drop, so the removal alone must have made {3, 2}
    // reachable again, and the drop alone must have set the tobrin to work on the rock.
    EXPECT_EQ(target->GridPosition(), (Int2{3, 2}));
    ASSERT_TRUE(mining_.TryGetMinedEntity(*target, mined));
    EXPECT_EQ(mined, rock);
}

TEST_F(EntityDropServiceTest, UnequalTobrinsTradePlacesOrTheTargetMakesRoom) {
    struct Case {
        const char* name;
        // Starting cell of the dragged tobrin. It decides the outcome: touching the target at (5,
        // 6), even diagonally, gives a swap, while (2, 2) is far off and makes the target step
        // aside.
        Int2 dragged;
        std::vector<Int2> blocked;  // rocks around the target at (5, 6)
        // Where the target must end up. The dragged tobrin ends on the target's old cell in all of
        // these cases.
        Int2 targetEnd;
        std::int32_t draggedLevel = 2;  // on a target of level 3
    };
    // The stepping order shows in the blocked lists: up to (5, 7) first, then left to (4, 6). With
    // the four orthogonal cells and (4, 7) taken, three diagonals are still free, and (6, 7) is
    // expected ahead of (4, 5) and (6, 5).
    const Case cases[] = {
        {"orthogonal neighbours swap", {5, 5}, {}, {5, 5}},
        {"diagonal neighbours swap", {6, 7}, {}, {6, 7}},
        {"from afar the target steps up", {2, 2}, {}, {5, 7}},
        {"with up taken it steps left", {2, 2}, {{5, 7}}, {4, 6}},
        {"with only a diagonal free it goes there", {2, 2}, {{5, 7}, {4, 6}, {6, 6}, {5, 5}, {4, 7}}, {6, 7}},
        {"a higher one on a lower one swaps too", {5, 5}, {}, {5, 5}, 4},
        {"a higher one from afar makes the lower one step up", {2, 2}, {}, {5, 7}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dragged = Put<Worker>(c.dragged, c.draggedLevel);
        const auto target = Put<Worker>({5, 6}, 3);
        for (const Int2 cell : c.blocked) {
            Put<Rock>(cell);
        }
        // The rocks were put down after the last build, so without this call reachability would
        // not be rebuilt for the case's layout.
        pathfinding_.OnLevelLoaded();

        Drop(dragged, {5, 6});

        EXPECT_EQ(dragged->GridPosition(), (Int2{5, 6}));
        EXPECT_EQ(target->GridPosition(), c.targetEnd);
        EXPECT_EQ(dragged->Level(), c.draggedLevel);
        EXPECT_EQ(target->Level(), 3);
        EXPECT_FALSE(dragged->IsDeletedAfterMerge());
        EXPECT_EQ(field_.GetAll<Worker>().size(), 2u);
        EXPECT_TRUE(WasReturned(*dragged));
        EXPECT_TRUE(WasReturned(*target));
        // The loop walks a copy, so taking entities off the field does not alter the sequence
        // being iterated. The field must be empty for the next case, which uses the same cells.
        for (const auto& entity : std::vector<std::shared_ptr<Entity>>(field_.GetAll<Entity>().begin(),
                                                                       field_.GetAll<Entity>().end())) {
            field_.RemoveFromField(entity, 0);
        }
    }
}

// The decorations close off a pocket at x 2 to 4 and y 5 to 6, while the tobrin starts outside it
// at {2, 3}. An empty cell alone is therefore not enough for a drop; a path has to lead there.
TEST_F(EntityDropServiceTest, ATobrinGoesOnlyWhereItCanWalk) {
    Load({
        "DDDD...",
        "...D...",
        "...D...",
        "DDDD...",
        ".......",
        ".......",
    });
    const auto worker = Put<Worker>({2, 3});
    pathfinding_.OnLevelLoaded();

    // Walled off behind the decorations: it stays.
    Drop(worker, {2, 6});
    EXPECT_EQ(worker->GridPosition(), (Int2{2, 3}));
    EXPECT_TRUE(WasReturned(*worker));

    // Open ground: it walks there.
    Drop(worker, {7, 6});
    EXPECT_EQ(worker->GridPosition(), (Int2{7, 6}));

    // Beyond the wall ring: the nearest empty cell it can reach to the finger.
    worker->SetWorldPosition({9.8f, 0.0f, 4.5f});
    // Fired by hand because Drop would move the finger to the cell's centre. The map's columns end
    // at x 8, so {9, 4} is no place to stand, and the tobrin goes to {8, 4}, right beside the
    // finger.
    drag_.EndDrag().Invoke(worker, {9, 4});
    EXPECT_EQ(worker->GridPosition(), (Int2{8, 4}));
}

TEST_F(EntityDropServiceTest, DynamiteBlastsOnlyARockItCanReachAndCountsOnlyThatUse) {
    Load({
        ".......",
        "DDD....",
        "RyD....",
        "DDD....",
        ".......",
    });
    // This rock at {2, 4} shares its pocket with the dynamite at {3, 4}, and decorations enclose
    // both. The same target can thus be tried from outside and from inside.
    const auto walledIn = At<Rock>(field_, {2, 4});
    const auto open = Put<Rock>({6, 2});
    const auto dynamite = Put<Dynamite>({7, 6});
    pathfinding_.OnLevelLoaded();
    events_.clear();

    // Only the walled-in dynamite's pocket touches that rock: a dynamite outside cannot reach it.
    Drop(dynamite, walledIn->GridPosition());
    // A refused dynamite is kept: it stays on the field, is returned, and no use is announced.
    EXPECT_TRUE(field_.HasEntity(*dynamite));
    EXPECT_FLOAT_EQ(walledIn->FillRatio(), 0.0f);
    EXPECT_TRUE(WasReturned(*dynamite));
    EXPECT_TRUE(std::find(events_.begin(), events_.end(), "dynamite used") == events_.end());

    // Five damage a second on ten health, for one second: half the rock.
    Drop(dynamite, open->GridPosition());
    EXPECT_FALSE(field_.HasEntity(*dynamite));
    EXPECT_FLOAT_EQ(open->FillRatio(), 0.5f);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "dynamite used"), 1);

    // The pocket's own dynamite does reach the walled-in rock.
    const auto inside = At<Dynamite>(field_, {3, 4});
    Drop(inside, walledIn->GridPosition());
    EXPECT_FALSE(field_.HasEntity(*inside));
    EXPECT_FLOAT_EQ(walledIn->FillRatio(), 0.5f);
    // The log was not cleared after the earlier blast, so this second use brings the count to two.
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "dynamite used"), 2);
}

TEST_F(EntityDropServiceTest, DynamiteIsRefusedByWhatCannotBeBlasted) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Entity>(Int2)> make;
        // Level of the dragged dynamite. The two dynamite cases put level 1 on 2 and level 3 on 2,
        // so a difference in either direction must prevent the merge.
        std::int32_t draggedLevel = 1;
    };
    const Case cases[] = {
        {"a filled rock",
         [this](Int2 cell) {
             auto rock = Put<Rock>(cell);
             rock->SetFillRatio(1.0f);
             return std::shared_ptr<Entity>(rock);
         }},
        {"an activated gate",
         [this](Int2 cell) {
             auto gate = Put<Gate>(cell);
             gate->SetIsActivated(true);
             return std::shared_ptr<Entity>(gate);
         }},
        {"the smithy",
         [this](Int2 cell) {
             // Built by hand and not with Put, because the type has to be set before the shaft
             // joins the field.
             auto smithy = std::make_shared<Shaft>();
             smithy->SetType(common::ShaftType::Smithy);
             smithy->SetGridPosition(cell);
             smithy->SetCells({cell});
             field_.AddToField(smithy);
             return std::shared_ptr<Entity>(smithy);
         }},
        {"a dynamite of a higher level",
         [this](Int2 cell) { return std::shared_ptr<Entity>(Put<Dynamite>(cell, 2)); }},
        {"a dynamite of a lower level",
         [this](Int2 cell) { return std::shared_ptr<Entity>(Put<Dynamite>(cell, 2)); }, 3},
        {"a tobrin", [this](Int2 cell) { return std::shared_ptr<Entity>(Put<Worker>(cell)); }},
        {"a barrel", [this](Int2 cell) { return std::shared_ptr<Entity>(Put<Barrel>(cell)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dragged and target stand side by side on an otherwise empty field, so distance or walls
        // cannot be the reason for the refusal.
        const auto dynamite = Put<Dynamite>({4, 4}, c.draggedLevel);
        const auto target = c.make({5, 4});
        pathfinding_.OnLevelLoaded();
        events_.clear();

        Drop(dynamite, {5, 4});

        EXPECT_TRUE(field_.HasEntity(*dynamite));
        EXPECT_EQ(dynamite->GridPosition(), (Int2{4, 4}));
        EXPECT_TRUE(WasReturned(*dynamite));
        EXPECT_TRUE(field_.HasEntity(*target));
        EXPECT_EQ(dynamite->Level(), c.draggedLevel);
        EXPECT_FALSE(dynamite->IsDeletedAfterMerge());
        EXPECT_TRUE(std::find(events_.begin(), events_.end(), "dynamite used") == events_.end());
        // Both leave the field so that the next case can use the same two cells.
        field_.RemoveFromField(dynamite, 0);
        field_.RemoveFromField(target, 0);
    }
}

// Dynamites follow the same merge rule as tobrins: two of level 2 leave one of level 3 on the
// target's cell, and the dragged one is gone.
TEST_F(EntityDropServiceTest, EqualDynamitesMerge) {
    Load({"......."});
    const auto dragged = Put<Dynamite>({2, 2}, 2);
    const auto target = Put<Dynamite>({7, 2}, 2);

    Drop(dragged, {7, 2});

    EXPECT_EQ(target->Level(), 3);
    EXPECT_TRUE(dragged->IsDeletedAfterMerge());
    EXPECT_FALSE(field_.HasEntity(*dragged));
    EXPECT_EQ(field_.GetAll<Dynamite>().size(), 1u);
}

TEST_F(EntityDropServiceTest, LandingOnAResourcePaysItAndTakesItsCell) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Resource>(Int2)> make;
        std::string payout;  // through the giver, or empty
        // False only for the cone, which is paid out without adding a gem to the piggy bank.
        bool fillsPiggyBank;
    };
    const Case cases[] = {
        {"coin", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Coin>(cell)); }, "soft 7 ", true},
        {"elixir", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Elixir>(cell)); },
         "elixir 7 field", true},
        {"gem", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Gem>(cell)); }, "hard 7 field",
         true},
        {"cone", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Cone>(cell)); }, "cones 7 field",
         false},
        {"crown", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Crown>(cell)); }, "", true},
        {"key", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Key>(cell)); }, "", true},
        {"crystal", [this](Int2 cell) { return std::shared_ptr<Resource>(Put<Crystal>(cell)); }, "", true},
    };
    // Stored levels count from zero, so 2 is the third level. The key sums after the loop rely on
    // it: 0 up to level 1, and 7 once level 2 is included.
    userData_->Persistent().ReadWrite().Level = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Payouts and gems start afresh, so each case is compared with its own result alone. The
        // emitter's list keeps growing, which is why only its last entry is looked at.
        giver_.payouts.clear();
        piggyBank_.gemsAdded = 0;
        const auto worker = Put<Worker>({2, 2});
        const auto resource = c.make({8, 9});
        resource->SetValue(BigInteger(7));
        pathfinding_.OnLevelLoaded();

        Drop(worker, {8, 9});

        EXPECT_FALSE(field_.HasEntity(*resource));
        EXPECT_EQ(worker->GridPosition(), (Int2{8, 9}));
        EXPECT_TRUE(WasReturned(*worker));
        ASSERT_FALSE(emitter_.sent.empty());
        EXPECT_EQ(emitter_.sent.back(), resource.get());
        EXPECT_EQ(piggyBank_.gemsAdded, c.fillsPiggyBank ? 1 : 0);
        if (!c.payout.empty()) {
            EXPECT_EQ(giver_.payouts, std::vector<std::string>{c.payout});
        } else {
            // Crown, key and crystal do not pass through the giver. They are added straight to the
            // global user data, and their totals are checked once the loop is done.
            EXPECT_TRUE(giver_.payouts.empty());
        }
        field_.RemoveFromField(worker, 0);
    }
    // One crown worth 7 was collected in the whole loop, so a total of exactly 7 also rules out a
    // double payment.
    EXPECT_EQ(globalUserData_->CrownResource().ReadOnly().Value(), BigInteger(7));
    EXPECT_EQ(globalUserData_->KeyResource().ReadOnly().Value(), BigInteger(7));
    // The key counts from the level it was picked up on, the third, not before.
    EXPECT_EQ(globalUserData_->KeyResource().ReadOnly().Data().GetSumOfCollectedKeysToLevel(1), 0);
    EXPECT_EQ(globalUserData_->KeyResource().ReadOnly().Data().GetSumOfCollectedKeysToLevel(2), 7);
    EXPECT_EQ(globalUserData_->CrystalReadOnly().Value(), BigInteger(7));
}

TEST_F(EntityDropServiceTest, ResourcesFromABarrelDoNotFillThePiggyBank) {
    Load({"......."});
    const auto wizard = Put<Wizard>({2, 2});
    const auto coin = Put<Coin>({6, 2});
    coin->SetValue(BigInteger(3));
    // The barrel mark changes only the piggy bank's part: the coin still pays its 3, and the
    // wizard still takes the cell.
    coin->SetIsBarrelSource(true);

    Drop(wizard, {6, 2});

    EXPECT_EQ(giver_.payouts, std::vector<std::string>{"soft 3 "});
    EXPECT_EQ(piggyBank_.gemsAdded, 0);
    EXPECT_EQ(wizard->GridPosition(), (Int2{6, 2}));
}

TEST_F(EntityDropServiceTest, LandingOnAChestOpensItAndTakesItsCell) {
    Load({"......."});
    const auto worker = Put<Worker>({2, 2});
    const auto chest = Put<Chest>({5, 2});
    chest->SetChestId("wooden");

    Drop(worker, {5, 2});

    EXPECT_EQ(chests_.opened, std::vector<std::string>{"wooden"});
    EXPECT_FALSE(field_.HasEntity(*chest));
    EXPECT_EQ(worker->GridPosition(), (Int2{5, 2}));
    // A chest adds a gem just as the coins, elixirs and gems above do.
    EXPECT_EQ(piggyBank_.gemsAdded, 1);
}

TEST_F(EntityDropServiceTest, AChestThatCannotBeOpenedStaysOnTheField) {
    Load({"......."});
    const auto worker = Put<Worker>({2, 2});
    const auto chest = Put<Chest>({5, 2});
    chests_.canOpen = false;

    Drop(worker, {5, 2});

    EXPECT_TRUE(chests_.opened.empty());
    EXPECT_TRUE(field_.HasEntity(*chest));
    // A chest that stays keeps its cell occupied, so the tobrin remains where it was and no gem is
    // added.
    EXPECT_EQ(worker->GridPosition(), (Int2{2, 2}));
    EXPECT_TRUE(WasReturned(*worker));
    EXPECT_EQ(piggyBank_.gemsAdded, 0);
}

TEST_F(EntityDropServiceTest, ATobrinDroppedOnARockStandsNextToItFacingIt) {
    Load({
        ".......",
        "...R...",
        ".......",
    });
    const auto rock = At<Rock>(field_, {5, 3});
    const auto worker = Put<Worker>({2, 2});
    pathfinding_.OnLevelLoaded();

    // The finger over the rock's left half: the tobrin takes the free cell to its left.
    worker->SetWorldPosition({5.1f, 0.0f, 3.5f});
    // The finger at x 5.1 is 0.6 from the centre of {4, 3} but 1.4 from that of {6, 3}, so the
    // left cell wins. From there the rock lies one cell to the right, which gives the direction
    // checked below.
    drag_.EndDrag().Invoke(worker, {5, 3});

    EXPECT_EQ(worker->GridPosition(), (Int2{4, 3}));
    EXPECT_EQ(worker->Direction(), common::Direction::Right);
    std::shared_ptr<FilledEntity> mined;
    ASSERT_TRUE(mining_.TryGetMinedEntity(*worker, mined));
    EXPECT_EQ(mined, rock);
}

TEST_F(EntityDropServiceTest, AnEntityTakenOffTheFieldWhileHeldLandsNowhere) {
    Load({"......."});
    const auto dragged = Put<Worker>({2, 2}, 2);
    const auto partner = Put<Worker>({6, 2}, 2);
    // A level unload or a zone transition took it while the finger was down.
    field_.RemoveFromField(dragged, 0);
    // Cleared after the removal, so the empty log further down proves that the drop itself neither
    // moved, changed nor merged anything.
    events_.clear();

    Drop(dragged, {6, 2});

    // Both tobrins are level 2, so the drop would have raised the partner to 3 had the dragged one
    // still been on the field.
    EXPECT_EQ(partner->Level(), 2);
    EXPECT_FALSE(dragged->IsDeletedAfterMerge());
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(WasReturned(*dragged));
}

TEST_F(EntityDropServiceTest, APartnerTakenOffTheFieldBeforeTheDropIsNotMergedInto) {
    Load({"......."});
    const auto dragged = Put<Worker>({2, 2}, 2);
    const auto partner = Put<Worker>({6, 2}, 2);
    field_.RemoveFromField(partner, 0);
    events_.clear();

    Drop(dragged, {6, 2});

    EXPECT_EQ(dragged->Level(), 2);
    EXPECT_FALSE(dragged->IsDeletedAfterMerge());
    // With the partner gone, {6, 2} is plain ground and the drop becomes an ordinary move.
    EXPECT_EQ(dragged->GridPosition(), (Int2{6, 2}));
    EXPECT_TRUE(std::find(events_.begin(), events_.end(), "merged " + Name(*partner)) == events_.end());
}

TEST_F(EntityDropServiceTest, WithATutorialCellOnlyThatCellAcceptsADrop) {
    Load({
        ".......",
        "..R....",
        ".......",
    });
    const auto worker = Put<Worker>({7, 2});
    pathfinding_.OnLevelLoaded();
    // The cell lies directly below the rock at {4, 3}. From here on even an open, reachable cell
    // such as {6, 2} is refused.
    drop_->SetTutorialDropPosition(Int2{4, 2});

    Drop(worker, {6, 2});
    EXPECT_EQ(worker->GridPosition(), (Int2{7, 2}));
    EXPECT_TRUE(WasReturned(*worker));

    // The rock right above the tutorial cell counts as the cell itself.
    Drop(worker, {4, 3});
    EXPECT_EQ(worker->GridPosition(), (Int2{4, 2}));
}

}  // namespace
}  // namespace tobrins::field
