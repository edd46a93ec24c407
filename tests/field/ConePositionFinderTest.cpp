/*
 * Checks where the finder sends the cone for a worker and a rock. The answer is a variant: a new
 * target of cell and cone id, the cone already lying there, or nothing. Targets are remembered in
 * the level data under a key hashed from the two ids, so a second call for the same pair depends
 * on what the first one saved. The finder only picks a place; the tests put the cones on the field
 * themselves.
 */
#include "field/ConePositionFinder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "field/Cone.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "platform/device/RandomSource.h"
#include "ui/MemoryRecordProxy.h"

namespace tobrins::field {
namespace {

using common::Int2;

// Public: the cases of a table reach the fixture through a reference to it.
class ConePositionFinderTest : public ::testing::Test {
public:
    // The rock takes the cell above the worker, which leaves (4,5), (6,5) and (5,4) as the free
    // side neighbours. Both entities are on the field before the level load, so reachability is
    // worked out with them in place.
    ConePositionFinderTest() {
        field_.SetGridSize({11, 16});
        worker_ = Put<Worker>({5, 5});
        rock_ = Put<Rock>({5, 6});
        // The reachable cells, as a level load has them.
        pathfinding_.Initialize();
        pathfinding_.OnLevelLoaded();
    }
    ~ConePositionFinderTest() override { pathfinding_.Dispose(); }

    template <typename T>
    std::shared_ptr<T> Put(Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }

    // The id is set before the cone joins the field, because the pair finds its cone by that id.
    std::shared_ptr<Cone> PutCone(Int2 cell, std::int32_t id) {
        auto cone = std::make_shared<Cone>();
        cone->SetId(id);
        cone->SetGridPosition(cell);
        cone->SetCells({cell});
        EXPECT_TRUE(field_.AddToField(cone));
        return cone;
    }

    // Worked out on demand, so it follows the ids the entities have at that moment.
    std::int32_t Key() const { return ConePositionFinder::HashCombine(worker_->Id(), rock_->Id()); }

    // Declaration order matters from here on: the services and the finder are built from the
    // members above them.
    Field field_;
    NeighbourInfoService neighbours_{field_};
    PathfindingInfoService pathfinding_{field_, neighbours_};
    ui::testsupport::MemoryRecordProxy<LevelData> level_;
    ConePositionFinder finder_{level_, pathfinding_, field_};
    std::shared_ptr<Worker> worker_;
    std::shared_ptr<Rock> rock_;
};

TEST(ConePositionFinderHashTest, ThePairKeyWrapsIn32Bits) {
    EXPECT_EQ(ConePositionFinder::HashCombine(0, 0), 16337);
    // 62 + 5 + 16337 = 16404. In the wrapping case below, the product leaves 2147483586 modulo
    // 2^32; adding 16338 passes the signed range and gives -2147467372.
    EXPECT_EQ(ConePositionFinder::HashCombine(2, 5), 2 * 31 + 5 + 16337);
    // 2147483646 * 31 wraps: the sum is taken modulo 2^32.
    EXPECT_EQ(ConePositionFinder::HashCombine(2147483646, 1),
              static_cast<std::int32_t>(2147483646u * 31u + 1u + 16337u));
}

TEST_F(ConePositionFinderTest, ANewConeGoesNextToTheTobrinAndThePairRemembersIt) {
    const auto place = finder_.GetPositionForCone(*worker_, *rock_);
    const auto* target = std::get_if<ConePositionFinder::ConeTargetInfo>(&place);
    ASSERT_NE(target, nullptr);
    const Int2 cell = target->Target.Position;
    // The distances along x and y add up to 1, so a diagonal cell does not count as beside.
    EXPECT_EQ(std::abs(cell.x - 5) + std::abs(cell.y - 5), 1) << "a free cell beside the tobrin";
    EXPECT_TRUE(field_.IsFree(cell));
    const auto& saved = level_.ReadOnly().ConesTargetPositions();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.find(Key())->second, target->Target);
}

// While the pair's cone lies where the pair remembers it, drops pile onto it; otherwise a new cone
// is made and the entry is overwritten.
TEST_F(ConePositionFinderTest, DropsPileOntoThePairsConeOnlyWhileItLiesThere) {
    const struct {
        const char* name;
        // What became of the first cone, given its target.
        std::function<void(ConePositionFinderTest&, const ConeTarget&)> then;
        bool reused;
    } cases[] = {
        {"the cone lies on its cell",
         [](ConePositionFinderTest& t, const ConeTarget& target) {
             // Same cell and same id: the one case that allows reuse.
             t.PutCone(target.Position, target.ConeId);
         },
         true},
        {"the cone was collected",
         [](ConePositionFinderTest& t, const ConeTarget& target) {
             // Added and removed again, so the saved entry outlives its cone.
             t.field_.RemoveFromField(t.PutCone(target.Position, target.ConeId), 0);
         },
         false},
        {"another cone lies on the cell",
         [](ConePositionFinderTest& t, const ConeTarget& target) {
             // Picks whichever of 1 and 2 is not the remembered id, so the cell matches and only
             // the id differs.
             t.PutCone(target.Position, target.ConeId == 1 ? 2 : 1);
         },
         false},
        {"the cone never came", [](ConePositionFinderTest&, const ConeTarget&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConePositionFinderTest& t = *this;
        // Clears the cones of the case before. The pair's saved entry stays, but with no cone
        // lying there the first call below has to give a new target again.
        for (const auto& cone : field_.GetAll<Cone>()) {
            field_.RemoveFromField(cone, 0);
        }
        const auto first = finder_.GetPositionForCone(*worker_, *rock_);
        ASSERT_TRUE(std::holds_alternative<ConePositionFinder::ConeTargetInfo>(first));
        const ConeTarget target = std::get<ConePositionFinder::ConeTargetInfo>(first).Target;
        c.then(t, target);

        const auto second = finder_.GetPositionForCone(*worker_, *rock_);
        if (c.reused) {
            const auto* last = std::get_if<ConePositionFinder::LastConeInfo>(&second);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->LastCone->Id(), target.ConeId);
            EXPECT_EQ(level_.ReadOnly().ConesTargetPositions().find(Key())->second, target);
        } else {
            const auto* fresh = std::get_if<ConePositionFinder::ConeTargetInfo>(&second);
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(level_.ReadOnly().ConesTargetPositions().find(Key())->second, fresh->Target)
                << "the entry names the new cone";
            // Still one entry: the same pair writes to the same key, so stale targets do not pile
            // up.
            EXPECT_EQ(level_.ReadOnly().ConesTargetPositions().size(), 1u);
        }
    }
}

// Rocks fill the other 174 of the 176 cells, so the worker has no free cell to offer. A failed
// search must not leave an entry that a later call would take for a real target.
TEST_F(ConePositionFinderTest, WithoutAFreeCellNothingIsPlacedOrRemembered) {
    for (std::int32_t y = 0; y < 16; ++y) {
        for (std::int32_t x = 0; x < 11; ++x) {
            if (field_.IsFree({x, y})) {
                Put<Rock>({x, y});
            }
        }
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(finder_.GetPositionForCone(*worker_, *rock_)));
    EXPECT_TRUE(level_.ReadOnly().ConesTargetPositions().empty());
}

// The saved target names its cone by id: an id an entity on the field already has is drawn again,
// or the field would renumber the cone and the pair would never find it.
TEST_F(ConePositionFinderTest, ANewConesIdIsDrawnAgainWhileAnEntityHasIt) {
    platform::device::RandomSource predicted;
    predicted.SetSeed(7);
    // Two sources with the same seed draw the same numbers, so this foretells the finder's first
    // draw. That holds only while the finder draws its id first and from this same range.
    const std::int32_t firstDraw = predicted.NextInt(0, 2147483647);
    // Gives the foretold id to an entity on the field, which forces the finder to draw again.
    rock_->SetId(firstDraw);

    platform::device::RandomSource drawn;
    drawn.SetSeed(7);
    platform::device::RandomSource::SetCurrent(&drawn);
    const auto place = finder_.GetPositionForCone(*worker_, *rock_);
    // The current source is shared and this one is local, so it is taken back before the test
    // ends.
    platform::device::RandomSource::SetCurrent(nullptr);

    const auto* target = std::get_if<ConePositionFinder::ConeTargetInfo>(&place);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->Target.ConeId, firstDraw);
    auto cone = PutCone(target->Target.Position, target->Target.ConeId);
    EXPECT_EQ(cone->Id(), target->Target.ConeId) << "the field keeps the id it was given";
}

}  // namespace
}  // namespace tobrins::field
