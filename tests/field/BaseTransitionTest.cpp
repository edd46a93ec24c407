/*
 * Checks how the base follows when a new topmost zone opens: the smithy and the cannon move up to
 * the zone's first row, and the barrels move into the spawn block above the cannon. Most tests
 * place entities, push a zone through the fake zone stream and read the new positions. The order
 * inside the transition matters, since the spawn block is derived from the cannon's row.
 */
#include "field/BaseTransition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/EntityClasses.h"
#include "field/MiningTestSupport.h"

namespace tobrins::field {
namespace {

using common::Int2;

// Builds an unlocked zone in which only the rows vary between tests; the number is fixed at 1.
ZoneData Zone(std::int32_t start, std::int32_t end) {
    ZoneData zone;
    zone.Start = start;
    zone.End = end;
    zone.IsUnlocked = true;
    zone.ZoneNumber = 1;
    return zone;
}

class BaseTransitionTest : public ::testing::Test {
protected:
    // Initialize connects the transition to the zone stream, so from here on a value sent through
    // zones_.Unlocked reaches it. The destructor disposes it while the field and the zones still
    // exist.
    BaseTransitionTest() : spawns_(field_), transition_(field_, zones_, spawns_) { transition_.Initialize(); }
    ~BaseTransitionTest() override { transition_.Dispose(); }

    template <typename T>
    std::shared_ptr<T> Put(std::vector<Int2> cells) {
        auto entity = std::make_shared<T>();
        // The first listed cell becomes the grid position. It has to be read before the next line
        // moves the vector away.
        entity->SetGridPosition(cells.front());
        entity->SetCells(std::move(cells));
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    std::shared_ptr<Shaft> PutSmithy(std::vector<Int2> cells) {
        auto smithy = Put<Shaft>(std::move(cells));
        smithy->SetType(common::ShaftType::Smithy);
        return smithy;
    }

    Field field_;
    testing::FakeZones zones_;
    SpawnPositionProvider spawns_;
    BaseTransition transition_;
};

TEST_F(BaseTransitionTest, SmithyOutsideTheZoneMovesToItsFirstRowWithAllItsCells) {
    auto smithy = PutSmithy({{5, 3}, {6, 3}, {5, 4}});
    Put<Cannon>({{3, 10}});
    int worldMoves = 0;
    smithy->WorldPositionChanged().Add([&worldMoves](IEntity&) { ++worldMoves; });

    // The smithy's grid position is in row 3 and the zone starts at row 9, so every cell shifts by
    // 6 rows: {5, 4} becomes {5, 10}. Columns stay, which keeps the shape.
    zones_.Unlocked.OnNext(Zone(9, 13));

    EXPECT_EQ(smithy->GridPosition(), (Int2{5, 9}));
    EXPECT_EQ(smithy->Cells(), (std::vector<Int2>{{5, 9}, {6, 9}, {5, 10}}));
    // The world position is the middle of the grid cell, half a unit in from its corner on both
    // axes.
    EXPECT_EQ(smithy->WorldPosition(), (platform::engine::Vector3{5.5f, 0.0f, 9.5f}));
    // One notification for the whole move, however many cells the smithy covers.
    EXPECT_EQ(worldMoves, 1);
    EXPECT_EQ(field_.Get<Cannon>()->GridPosition(), (Int2{3, 10})) << "already inside the zone";
}

TEST_F(BaseTransitionTest, BarrelsMoveIntoTheSpawnAreaEvenWhenTheBaseStays) {
    PutSmithy({{5, 10}});
    auto cannon = Put<Cannon>({{4, 9}});
    auto mystery = Put<MysteryBarrel>({{6, 4}});
    auto barrel = Put<Barrel>({{7, 5}});
    std::vector<std::shared_ptr<Entity>> moved;
    auto subscription = field_.EntityMoveStream().Subscribe(
        [&moved](const std::shared_ptr<Entity>& entity) { moved.push_back(entity); });

    zones_.Unlocked.OnNext(Zone(9, 13));

    EXPECT_EQ(cannon->GridPosition(), (Int2{4, 9}));
    // The spawn block starts two rows above the cannon; the mystery barrel takes the first free cell.
    EXPECT_EQ(mystery->GridPosition(), (Int2{2, 11}));
    EXPECT_EQ(barrel->GridPosition(), (Int2{3, 11}));
    EXPECT_EQ(barrel->WorldPosition(), (platform::engine::Vector3{3.5f, 0.0f, 11.5f}));
    // The smithy in row 10 and the cannon in row 9 already lie in the zone, so only the barrels
    // appear in the stream, in the order in which they were moved.
    EXPECT_EQ(moved, (std::vector<std::shared_ptr<Entity>>{mystery, barrel}));
    subscription.Dispose();
}

TEST_F(BaseTransitionTest, MissingSmithyOrCannonIsLoggedAndTheRestStillFollows) {
    struct Case {
        const char* name;
        bool smithy;
        bool cannon;
        Int2 expectedSmithy;
    };
    const Case cases[] = {
        {"no smithy", false, true, {}},
        {"no cannon", true, false, {5, 9}},
        {"neither", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        SpawnPositionProvider spawns(field);
        // Each case has its own field and a transition that is never initialized; it is called
        // directly instead. The fixture's own transition works on another field and takes no part.
        BaseTransition transition(field, zones_, spawns);
        std::shared_ptr<Shaft> smithy;
        if (c.smithy) {
            smithy = std::make_shared<Shaft>();
            smithy->SetType(common::ShaftType::Smithy);
            smithy->SetGridPosition({5, 3});
            smithy->SetCells({{5, 3}});
            field.AddToField(smithy);
        }
        if (c.cannon) {
            auto cannon = std::make_shared<Cannon>();
            cannon->SetGridPosition({4, 3});
            cannon->SetCells({{4, 3}});
            field.AddToField(cannon);
        }
        auto barrel = std::make_shared<Barrel>();
        barrel->SetGridPosition({7, 3});
        barrel->SetCells({{7, 3}});
        field.AddToField(barrel);

        EXPECT_NO_THROW(transition.OnTopmostZoneChanged(Zone(9, 13)));

        if (c.smithy) {
            EXPECT_EQ(smithy->GridPosition(), c.expectedSmithy);
        }
        if (c.cannon) {
            EXPECT_EQ(field.Get<Cannon>()->GridPosition(), (Int2{4, 9}));
            // Row 11 is the cannon's new row 9 plus 2. Had the barrel been placed before the
            // cannon moved, it would have landed in row 5.
            EXPECT_EQ(barrel->GridPosition(), (Int2{2, 11}));
        } else {
            EXPECT_EQ(barrel->GridPosition(), (Int2{7, 3})) << "no spawn area without a cannon";
        }
    }
}

// The default zone arrives over the same stream as a real one, yet the smithy has to stay in row
// 3.
TEST_F(BaseTransitionTest, DefaultZoneMovesNothing) {
    auto smithy = PutSmithy({{5, 3}});
    Put<Cannon>({{4, 3}});

    zones_.Unlocked.OnNext(ZoneData::Default());

    EXPECT_EQ(smithy->GridPosition(), (Int2{5, 3}));
}

}  // namespace
}  // namespace tobrins::field
