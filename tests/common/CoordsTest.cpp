/*
 * Checks how positions convert between grid cells, world space and level space, then how the cell
 * type and its helpers behave. World x and z carry the two plane axes and world y is height, which
 * the conversions back to the plane drop. Grid cells are one unit wide and are represented by
 * their centre, while level positions share the world's origin without a shift. The later tests
 * cover hashing, ordering and printing of cells, and the order in which neighbours and rectangles
 * are listed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "common/Coords.h"
#include "common/Int2Extensions.h"

namespace tobrins::common {
namespace {

using platform::engine::Vector3;

TEST(CoordsTest, GridWorldAndLevelConversions) {
    // A cell maps to its centre, half a unit in on both axes: cell 2 gives 2.5 and cell 0 gives
    // 0.5.
    const Vector3 centre = Coords::GridToWorld({2, 0});
    EXPECT_EQ(centre, (Vector3{2.5f, 0.0f, 0.5f}));
    EXPECT_EQ(Coords::GridToWorld({-1, 3}), (Vector3{-0.5f, 0.0f, 3.5f}));

    // The conversion rounds down, not toward zero: -0.2 belongs to cell -1, where a plain cast
    // would give 0.
    EXPECT_EQ(Coords::WorldToGrid({-0.2f, 0.0f, 3.7f}), (Int2{-1, 3}));
    EXPECT_EQ(Coords::WorldToGrid({10.999f, 5.0f, 15.0f}), (Int2{10, 15}));
    EXPECT_EQ(Coords::WorldToGrid(centre), (Int2{2, 0}));

    // The precise form subtracts the half-cell offset and keeps the fraction, so a centre gives
    // whole numbers and 1.25 gives 0.75.
    EXPECT_EQ(Coords::PreciseWorldToGrid({2.5f, 0.0f, 0.5f}), (Float2{2.0f, 0.0f}));
    EXPECT_EQ(Coords::PreciseWorldToGrid({0.0f, 0.0f, 1.25f}), (Float2{-0.5f, 0.75f}));

    EXPECT_EQ(Coords::LevelToWorld({3.0f, 4.5f}), (Vector3{3.0f, 0.0f, 4.5f}));
    EXPECT_EQ(Coords::WorldToLevel({3.0f, 9.0f, 4.5f}), (Float2{3.0f, 4.5f}));
}

TEST(CoordsTest, PositionsBeyondTheIntegerRangeAreClampedNotUndefined) {
    const float huge = 1e20f;
    // Converting an out-of-range float to an integer is undefined in C++, so each axis must
    // saturate at its own limit.
    EXPECT_EQ(Coords::WorldToGrid({huge, 0.0f, -huge}),
              (Int2{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}));
    // NaN becomes 0 on its own axis only; the other axis still rounds 1.5 down to 1.
    EXPECT_EQ(Coords::WorldToGrid({std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.5f}), (Int2{0, 1}));
}

TEST(Int2Test, HashesOrdersAndPrints) {
    std::unordered_set<Int2> cells;
    for (std::int32_t x = -3; x <= 3; ++x) {
        for (std::int32_t y = -3; y <= 3; ++y) {
            cells.insert({x, y});
        }
    }
    EXPECT_EQ(cells.size(), 49u);
    EXPECT_TRUE(cells.contains({-3, 2}));
    EXPECT_FALSE(cells.contains({4, 0}));

    // Inserted out of order on purpose: x decides first and y breaks ties, so {0, 5} precedes {1,
    // 0}.
    std::map<Int2, int> ordered{{{1, 0}, 0}, {{0, 5}, 0}, {{0, -1}, 0}};
    std::vector<Int2> keys;
    for (const auto& [cell, unused] : ordered) {
        keys.push_back(cell);
    }
    EXPECT_EQ(keys, (std::vector<Int2>{{0, -1}, {0, 5}, {1, 0}}));

    EXPECT_EQ(fmt::format("{}", Int2{3, -7}), "(3, -7)");
    EXPECT_EQ((Int2{1, 2} + Int2{3, -4}), (Int2{4, -2}));
    EXPECT_EQ((Int2{1, 2} - Int2{3, -4}), (Int2{-2, 6}));
}

// The old entries must vanish and the returned reference must be the caller's own list. The order
// is x+1, x-1, y+1, y-1.
TEST(Int2ExtensionsTest, NeighboursReplaceTheListInFixedOrder) {
    std::vector<Int2> list{{9, 9}, {8, 8}};
    std::vector<Int2>& result = Int2Extensions::GetNeighbors({2, 5}, list);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (std::vector<Int2>{{3, 5}, {1, 5}, {2, 6}, {2, 4}}));
}

TEST(Int2ExtensionsTest, AllPositionsWalkXOuterYInnerAndStartOverEachWalk) {
    struct Row {
        Int2 size;
        std::vector<Int2> cells;
    };
    // A zero or negative side yields no cells at all.
    const Row rows[] = {
        {{0, 5}, {}},
        {{5, 0}, {}},
        {{-2, 3}, {}},
        {{1, 1}, {{0, 0}}},
        {{2, 2}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {{1, 3}, {{0, 0}, {0, 1}, {0, 2}}},
        {{3, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Row& row : rows) {
        const GridPositions positions = Int2Extensions::GetAllPositions(row.size);
        // The second pass reuses the same object, so a walk must not use up its state.
        for (int walk = 0; walk < 2; ++walk) {
            std::vector<Int2> seen(positions.begin(), positions.end());
            EXPECT_EQ(seen, row.cells) << row.size << " walk " << walk;
        }
    }
    std::size_t count = 0;
    for (const Int2 cell : Int2Extensions::GetAllPositions({11, 16})) {
        EXPECT_TRUE(cell.x >= 0 && cell.x < 11 && cell.y >= 0 && cell.y < 16) << cell;
        ++count;
    }
    // 11 columns of 16 cells make 176.
    EXPECT_EQ(count, 176u);
}

}  // namespace
}  // namespace tobrins::common
