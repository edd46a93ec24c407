/*
 * Announces filled entities through EntityStateChanged and checks what EntityFilled puts in their
 * place on the field. Fakes supply the drawn coin, the fixed gem, the chest id and the chest
 * contents, and they record what they were asked. A test places an entity with PutFilled,
 * dispatches it with a time, and then inspects the field, those records and filledEvents_. The
 * last test adds a real MiningService on the same field and change stream, so the announcements
 * come from digging instead.
 */
#include "field/EntityFilled.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/EntityClasses.h"
#include "field/EntityDragEvents.h"
#include "field/MiningService.h"
#include "field/MiningTestSupport.h"
#include "meta/chests/IChestContentInfo.h"
#include "platform/reactive/ReactiveProperty.h"

namespace tobrins::field {
namespace {

using common::Int2;

// Formulas see the zone of the innermost open override, as the formula engine's stack does.
class FakeZoneOverrider final : public IZoneIndexOverrider {
public:
    class Scope final : public platform::reactive::IDisposable {
    public:
        explicit Scope(FakeZoneOverrider& owner) : owner_(owner) {}
        void Dispose() override {
            // The flag makes a second Dispose do nothing, so a scope that has already ended cannot
            // clear an override opened after it.
            if (!disposed_) {
                disposed_ = true;
                owner_.Active.reset();
            }
        }

    private:
        FakeZoneOverrider& owner_;
        bool disposed_ = false;
    };

    std::unique_ptr<platform::reactive::IDisposable> OverrideZoneIndex(std::int32_t zoneIndex) override {
        Active = zoneIndex;
        // The scope keeps a reference to this object, so the overrider has to outlive the scopes
        // it hands out.
        return std::make_unique<Scope>(*this);
    }
    std::optional<std::int32_t> Active;
};

// Coins worth the fill time, drawn while the zone override stands; none when told so.
class FakeRandomRewards final : public IRandomRewardFromRockFillProvider {
public:
    explicit FakeRandomRewards(const FakeZoneOverrider& zones) : zones_(zones) {}
    std::shared_ptr<Entity> GetRandomEntity(const Rock&, std::int64_t fillTime) override {
        FillTimes.push_back(fillTime);
        // The zone is noted at the moment of the draw, before the check for an empty draw. An
        // empty entry would mean that the rock was valued outside the override.
        Zones.push_back(zones_.Active);
        if (DrawNothing) {
            return nullptr;
        }
        auto coin = std::make_shared<Coin>();
        // The coin is worth the fill time itself, so a test can follow the dispatched time through
        // to the reward: 777 in, a coin of 777 out.
        coin->SetValue(platform::numeric::BigInteger(fillTime));
        return coin;
    }
    bool DrawNothing = false;
    std::vector<std::int64_t> FillTimes;
    std::vector<std::optional<std::int32_t>> Zones;

private:
    const FakeZoneOverrider& zones_;
};

class FakeConcreteRewards final : public IConcreteRewardFromRockFillProvider {
public:
    // Answers only for a gem in rock, with a fixed value of 7, and gives null for other kinds.
    std::shared_ptr<Resource> GetConcreteEntity(const ResourceInRock& resourceInRock) override {
        if (dynamic_cast<const GemInRock*>(&resourceInRock) == nullptr) {
            return nullptr;
        }
        auto gem = std::make_shared<Gem>();
        gem->SetValue(platform::numeric::BigInteger(7));
        return gem;
    }
    std::string GetChestId(const ChestInRock& chestInRock) override {
        return chestInRock.VisualType() == common::ChestVisualType::Wooden ? "wooden_1" : "other";
    }
};

class FakeChestContents final : public meta::chests::IChestContentInfo {
public:
    // Noting the id lets a test show that the contents were asked for the very chest that was
    // placed. The 3 elixirs are the mark it then looks for in the chest.
    config::ChestRewards GetRewards(const std::string& chestId) override {
        Asked.push_back(chestId);
        config::ChestRewards rewards;
        rewards.Elixirs = platform::numeric::BigInteger(3);
        return rewards;
    }
    config::ChestState GetChestState(const std::string&) override { return {}; }
    std::vector<std::string> Asked;
};

class EntityFilledTest : public ::testing::Test {
protected:
    EntityFilledTest()
        : random_(overrider_), filled_(field_, changes_, concrete_, random_, chests_, overrider_, zones_) {
        filled_.Initialize();
        subscription_ = filled_.EntityFilledStream().Subscribe([this] { ++filledEvents_; });
    }
    ~EntityFilledTest() override {
        subscription_.Dispose();
        filled_.Dispose();
    }

    template <typename T>
    std::shared_ptr<T> PutFilled(std::vector<Int2> cells, float fill = 1.0f) {
        auto entity = std::make_shared<T>();
        // The first cell is the grid position. It has to be read before the next line moves the
        // vector away.
        entity->SetGridPosition(cells.front());
        entity->SetCells(std::move(cells));
        entity->SetFillRatio(fill);
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    Field field_;
    EntityStateChanged changes_;
    testing::FakeZones zones_;
    FakeZoneOverrider overrider_;
    FakeRandomRewards random_;
    FakeConcreteRewards concrete_;
    FakeChestContents chests_;
    EntityFilled filled_;
    platform::reactive::Disposable subscription_;
    // Counts filled announcements. It goes up once for a replaced entity, and also when a rock is
    // removed with nothing to put in its place.
    int filledEvents_ = 0;
};

TEST_F(EntityFilledTest, GemInRockBecomesAGemOnTheSameCells) {
    auto inRock = PutFilled<GemInRock>({{4, 7}, {5, 7}});

    changes_.Dispatch(inRock, 1234);

    EXPECT_FALSE(field_.HasEntity(*inRock));
    std::shared_ptr<Gem> gem;
    ASSERT_TRUE(field_.TryGet<Gem>(gem));
    EXPECT_EQ(gem->GridPosition(), (Int2{4, 7}));
    // The test still holds the removed entity, so its cells can be compared with the gem's. Both
    // cells must be carried over, not just the first.
    EXPECT_EQ(gem->Cells(), inRock->Cells());
    EXPECT_EQ(gem->Value(), platform::numeric::BigInteger(7));
    EXPECT_EQ(filledEvents_, 1);
}

TEST_F(EntityFilledTest, ChestInRockBecomesAChestWithRolledContents) {
    auto inRock = PutFilled<WoodenChestInRock>({{3, 4}});

    changes_.Dispatch(inRock, 1234);

    std::shared_ptr<Chest> chest;
    ASSERT_TRUE(field_.TryGet<Chest>(chest));
    EXPECT_EQ(chest->ChestId(), "wooden_1");
    // The source tells this chest apart by origin, and its rewards are already set when it reaches
    // the field.
    EXPECT_EQ(chest->Source(), common::ChestSource::ChestInRock);
    ASSERT_TRUE(chest->Rewards().has_value());
    EXPECT_EQ(chest->Rewards()->Elixirs, platform::numeric::BigInteger(3));
    EXPECT_EQ(chests_.Asked, std::vector<std::string>{"wooden_1"});
    EXPECT_EQ(chest->GridPosition(), (Int2{3, 4}));
}

TEST_F(EntityFilledTest, RockIsValuedAtItsFillTimeAndForItsOwnZone) {
    // The top zone is deliberately different from the rock's own zone 1. A draw that used the top
    // zone would record 3 and not 1.
    zones_.TopIndex = 3;
    auto rock = PutFilled<Rock>({{4, 15}});  // zone 1 of the fake

    changes_.Dispatch(rock, 777);

    EXPECT_EQ(random_.FillTimes, std::vector<std::int64_t>{777});
    ASSERT_EQ(random_.Zones.size(), 1u);
    EXPECT_EQ(random_.Zones[0], std::optional<std::int32_t>(1));
    // Destroying a Scope does not reset Active; only Dispose does. An empty value here therefore
    // shows that the override was explicitly ended.
    EXPECT_FALSE(overrider_.Active.has_value()) << "the override ends with the replacement";
    std::shared_ptr<Coin> coin;
    ASSERT_TRUE(field_.TryGet<Coin>(coin));
    EXPECT_EQ(coin->Value(), platform::numeric::BigInteger(777));
    EXPECT_EQ(coin->Cells(), (std::vector<Int2>{Int2{4, 15}}));
}

TEST_F(EntityFilledTest, RockWithNothingToDrawIsRemovedWithoutReplacement) {
    random_.DrawNothing = true;
    auto rock = PutFilled<Rock>({{4, 5}});

    changes_.Dispatch(rock, 1);

    EXPECT_FALSE(field_.HasEntity(*rock));
    EXPECT_TRUE(field_.GetAll(Int2{4, 5}).empty());
    // The filled event is raised even though no reward appeared.
    EXPECT_EQ(filledEvents_, 1);
}

TEST_F(EntityFilledTest, OnlyFilledRocksAndInRockItemsAreReplaced) {
    struct Case {
        const char* name;
        std::shared_ptr<FilledEntity> entity;
    };
    // The entities join the field while this array is built, on separate cells. Three are full but
    // of kinds that are not replaced, and the last is a rock filled only halfway.
    const Case cases[] = {
        {"filled gate", PutFilled<Gate>({{2, 3}})},
        {"filled shaft", PutFilled<Shaft>({{3, 3}})},
        {"filled portal", PutFilled<Portal>({{4, 3}})},
        {"unfilled rock", PutFilled<Rock>({{5, 3}}, 0.5f)},
    };
    for (const Case& c : cases) {
        changes_.Dispatch(c.entity, 1);
        EXPECT_TRUE(field_.HasEntity(*c.entity)) << c.name;
    }
    EXPECT_EQ(filledEvents_, 0);
}

TEST_F(EntityFilledTest, RepeatedAnnouncementPaysOnce) {
    auto rock = PutFilled<Rock>({{4, 5}});

    changes_.Dispatch(rock, 1);
    // The first dispatch has already taken the rock off the field, so this one must neither draw a
    // second reward nor raise a second event.
    changes_.Dispatch(rock, 2);

    EXPECT_EQ(random_.FillTimes.size(), 1u);
    EXPECT_EQ(field_.GetAll<Coin>().size(), 1u);
    EXPECT_EQ(filledEvents_, 1);
}

// Mining and the replacement together: left alone, the tobrins break the rocks into rewards.
TEST_F(EntityFilledTest, MineDigsByItself) {
    NeighbourInfoService neighbours(field_);
    platform::reactive::ReactiveProperty<bool> loaded(true);
    testing::FakeViews views;
    testing::FakeDowntime downtime;
    meta::downtime::TimeAccelerationService acceleration;
    EntityDragEvents drag;
    testing::FakeGameData gameData;
    testing::FakeAds ads;
    testing::FakeHealth health;
    testing::FakeDamage damage;
    testing::FakeUpgrades upgrades;
    // Mining shares field_ and changes_ with filled_. That is the link under test: a rock that
    // mining fills is announced there, and filled_ swaps it for a coin.
    MiningService mining(field_, loaded, neighbours, changes_, views, downtime, acceleration, drag, gameData,
                         ads, health, damage, zones_, ads, upgrades);
    mining.Initialize();
    // A column of three rocks above a tobrin and one beside it.
    for (int y = 6; y <= 8; ++y) {
        PutFilled<Rock>({{5, y}}, 0.0f);
    }
    PutFilled<Rock>({{6, 5}}, 0.0f);
    auto worker = std::make_shared<Worker>();
    worker->SetLevel(1);
    worker->SetGridPosition({5, 5});
    worker->SetCells({{5, 5}});
    ASSERT_TRUE(field_.AddToField(worker));

    // 300 frames of a sixtieth of a second make five seconds. At 0.5 a second a rock takes two, so
    // the two neighbours are done after about four, and the spare second absorbs rounding.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        mining.Tick(1.0f / 60.0f);
    }

    // 0.5 fill per second: two rocks next to the tobrin in five seconds.
    EXPECT_EQ(field_.GetAll<Coin>().size(), 2u);
    // The rocks left are {5, 7} and {5, 8}. They do not touch the tobrin at {5, 5}, which does not
    // walk up the column after them.
    EXPECT_EQ(field_.GetAll<Rock>().size(), 2u);
    EXPECT_FALSE(worker->IsMining()) << "nothing minable is left next to it";
    // Disposed while the local fakes and the fixture's streams it was built with still exist.
    mining.Dispose();
}

}  // namespace
}  // namespace tobrins::field
