/*
 * Checks how configured resource counts turn into items with places. An area becomes a grid, an
 * item's index becomes a cell and a position, and the counts become a shuffled list of kinds with
 * a cap on its length. The random sources get fixed seeds, so each run sees the same orders, and
 * captured logs show which bad inputs were reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/device/RandomSource.h"
#include "platform/log/ScopedLogCapture.h"
#include "vudovorav/SpawnGrid.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravCollectorResourceType;
using platform::engine::Vector3;

TEST(SpawnGridTest, AnAreaOneByOneHoldsFourByFourCellsAndThe17thItemStartsTheNextLayer) {
    // Cells are 0.25 wide, so a side of 1.0 holds four.
    const SpawnGrid grid = SpawnGrid::ForArea(1.0f, 1.0f);
    EXPECT_EQ(grid.Columns, 4);
    EXPECT_EQ(grid.Rows, 4);

    EXPECT_EQ(grid.CellOf(0), (SpawnGrid::Cell{0, 0, 0}));
    // Columns fill first, then rows, then layers: 5 is 1 * 4 + 1, so column 1 of row 1, and 16 is
    // the first index past the 4 * 4 cells of layer 0.
    EXPECT_EQ(grid.CellOf(5), (SpawnGrid::Cell{1, 1, 0}));
    EXPECT_EQ(grid.CellOf(15), (SpawnGrid::Cell{3, 3, 0}));
    EXPECT_EQ(grid.CellOf(16), (SpawnGrid::Cell{0, 0, 1}));

    const Vector3 centre{2.0f, 10.0f, 0.0f};
    // Items sit in the middle of their cells: 2.0 - 0.5 + 0.125 = 1.625. The values are eighths,
    // exact in binary, so comparing them for equality works.
    EXPECT_EQ(grid.PositionOf(centre, 0), (Vector3{1.625f, 9.625f, 0.0f}));
    EXPECT_EQ(grid.PositionOf(centre, 5), (Vector3{1.875f, 9.875f, 0.0f}));
    // The layer does not change the position: item 16 gets the same place as item 0.
    EXPECT_EQ(grid.PositionOf(centre, 16), grid.PositionOf(centre, 0));
}

TEST(SpawnGridTest, AnAreaUnderOneCellWideOrDeepIsLoggedAndTakenAsOneCell) {
    struct Case {
        float width;
        float depth;
        int columns;
        int rows;
        std::size_t errors;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each side is judged by itself, so two bad sides log two errors. Exactly 0.25 still fits one
    // cell without an error, and a leftover part of a cell is dropped: 0.99 / 0.25 = 3.96 gives 3.
    for (const Case& c :
         {Case{0.1f, 1.0f, 1, 4, 1}, Case{1.0f, 0.0f, 4, 1, 1}, Case{-2.0f, -2.0f, 1, 1, 2},
          Case{nan, 0.5f, 1, 2, 1}, Case{0.25f, 0.26f, 1, 1, 0}, Case{0.99f, 2.0f, 3, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.depth);
        // Made anew for each case, so errors of earlier rows are not counted again.
        platform::log::ScopedLogCapture capture;
        const SpawnGrid grid = SpawnGrid::ForArea(c.width, c.depth);
        EXPECT_EQ(grid.Columns, c.columns);
        EXPECT_EQ(grid.Rows, c.rows);
        EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), c.errors);
        // Every item still gets a finite place.
        const Vector3 place = grid.PositionOf({}, 7);
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y));
    }
}

TEST(SpawnGridTest, AHeapOfThreeCoinsAndTwoRubiesSpawnsExactlyThoseFiveInRandomOrder) {
    platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t> resources;
    resources[VudovoravCollectorResourceType::Coins] = 3;
    resources[VudovoravCollectorResourceType::Rubies] = 2;

    // A list left in the order of the map would begin with a coin for every seed, so a single ruby
    // in front proves the shuffle.
    bool seenOtherOrder = false;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        platform::device::RandomSource random(seed);
        const auto kinds = ListSpawnKinds(resources, random);
        ASSERT_EQ(kinds.size(), 5u);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), VudovoravCollectorResourceType::Coins), 3);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), VudovoravCollectorResourceType::Rubies), 2);
        seenOtherOrder = seenOtherOrder || kinds.front() == VudovoravCollectorResourceType::Rubies;
    }
    EXPECT_TRUE(seenOtherOrder);
}

TEST(SpawnGridTest, ImplausibleCountsAreLoggedNegativeOnesAsNoneAndTheTotalCutAtTheCap) {
    platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t> resources;
    resources[VudovoravCollectorResourceType::Coins] = -3;
    // One place is left below the cap, so a single book of the billion gets in. The negative coins
    // and the cut total make the two errors expected below.
    resources[VudovoravCollectorResourceType::Dust] = MaxSpawnedItems - 1;
    resources[VudovoravCollectorResourceType::Books] = 1'000'000'000;
    platform::device::RandomSource random(7);
    platform::log::ScopedLogCapture capture;

    const auto kinds = ListSpawnKinds(resources, random);

    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(MaxSpawnedItems));
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), VudovoravCollectorResourceType::Books), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), VudovoravCollectorResourceType::Coins), 0);
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 2u);
}

TEST(SpawnGridTest, VaultItemsComeInBatchesOfFive) {
    for (const int created : {5, 10, 2045}) {
        EXPECT_TRUE(EndsVaultBatch(created)) << created;
    }
    // Zero is a multiple of five too, but with nothing created no batch has ended.
    for (const int created : {0, 1, 4, 6, 9}) {
        EXPECT_FALSE(EndsVaultBatch(created)) << created;
    }
}

}  // namespace
}  // namespace tobrins::vudovorav
