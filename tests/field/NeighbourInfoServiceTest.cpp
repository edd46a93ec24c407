/*
 * Pins down how a cell's neighbours are found, first with the coordinate and direction helpers
 * that need no field, then with typed lookups on a real Field. Results are compared as ordered
 * lists, so the order up, left, right, down is part of what is checked. Maps are drawn with the
 * top row first and their bottom-left sign lands on cell (2, 2), which is where the coordinates in
 * the tests come from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FieldMap.h"
#include "field/Field.h"
#include "field/NeighbourInfoService.h"

namespace tobrins::field {
namespace {

using common::Direction;
using common::Int2;

TEST(NeighbourInfoServiceTest, NeighbourCellsComeUpLeftRightDownThenTheDiagonals) {
    EXPECT_EQ(NeighbourInfoService::GetNeighbourCoords({5, 5}),
              (std::array<Int2, 4>{{{5, 6}, {4, 5}, {6, 5}, {5, 4}}}));
    EXPECT_EQ(NeighbourInfoService::GetNeighbourCoordsWithDiagonals({5, 5}),
              (std::array<Int2, 8>{{{5, 6}, {4, 5}, {6, 5}, {5, 4}, {4, 6}, {6, 6}, {4, 4}, {6, 4}}}));
    // No bounds: cells outside the grid come as they are.
    EXPECT_EQ(NeighbourInfoService::GetNeighbourCoords({0, 0}),
              (std::array<Int2, 4>{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}}));
}

TEST(NeighbourInfoServiceTest, DirectionIsTheSideOfTheFirstTouchingCell) {
    // A target that touches no side of (4, 4) gives Up, just like one above it, so Up alone does
    // not prove contact. In the last row Down wins although Left comes earlier in the side order:
    // the order of the target's own cells decides.
    const struct {
        const char* what;
        std::vector<Int2> cells;
        Direction expected;
    } cases[] = {
        {"above", {{4, 5}}, Direction::Up},
        {"below", {{4, 3}}, Direction::Down},
        {"left", {{3, 4}}, Direction::Left},
        {"right", {{5, 4}}, Direction::Right},
        {"not touching", {{7, 7}}, Direction::Up},
        {"only diagonal", {{5, 5}}, Direction::Up},
        {"second cell touches", {{6, 4}, {5, 4}}, Direction::Right},
        {"first touching cell wins", {{4, 3}, {3, 4}}, Direction::Down},
    };
    for (const auto& test : cases) {
        Gate target;
        target.SetCells(test.cells);
        EXPECT_EQ(NeighbourInfoService::GetDirection({4, 4}, target), test.expected) << test.what;
    }
}

class NeighbourInfoServiceFieldTest : public ::testing::Test {
protected:
    Field field;
    NeighbourInfoService neighbours{field};

    // Keeps the directions in the order TryAll yields them. Sides without a match must be left out
    // rather than come with a null neighbour.
    template <typename T>
    std::vector<Direction> Sides(Int2 origin) const {
        std::vector<Direction> sides;
        for (const auto& [direction, neighbour] : neighbours.TryAll<T>(origin)) {
            EXPECT_NE(neighbour, nullptr);
            sides.push_back(direction);
        }
        return sides;
    }
};

TEST_F(NeighbourInfoServiceFieldTest, TryAllWalksTheFourSidesInOrder) {
    testing::AddMap(field, {
                               ".W.",
                               "RW.",
                               ".R.",
                           });
    // The tobrin at (3, 3): rock left and below, a tobrin above.
    EXPECT_EQ(Sides<Rock>({3, 3}), (std::vector<Direction>{Direction::Left, Direction::Down}));
    EXPECT_EQ(Sides<FilledEntity>({3, 3}), (std::vector<Direction>{Direction::Left, Direction::Down}));
    // Right is missing because (4, 3) is empty.
    EXPECT_EQ(Sides<Entity>({3, 3}),
              (std::vector<Direction>{Direction::Up, Direction::Left, Direction::Down}));
    EXPECT_TRUE(Sides<Gate>({3, 3}).empty());

    std::shared_ptr<Worker> above;
    EXPECT_TRUE(neighbours.TryInDirection<Worker>({3, 3}, Direction::Up, above));
    EXPECT_EQ(above, testing::At<Worker>(field, {3, 4}));
    std::shared_ptr<Worker> none;
    EXPECT_FALSE(neighbours.TryInDirection<Worker>({3, 3}, Direction::Right, none));
}

TEST_F(NeighbourInfoServiceFieldTest, TheWallSideIsNeverANeighbour) {
    auto wall = std::make_shared<Decoration>();
    wall->SetGridPosition({1, 5});
    wall->SetCells({{1, 5}});
    field.AddToField(wall);
    testing::AddMap(field, {"R", ".", ".", "."});  // a rock at (2, 5)
    // Shows that the rock in column 2 is found as usual, so the empty result below comes from the
    // wall column. The decoration at (1, 5) does touch (2, 5).
    EXPECT_EQ(Sides<Entity>({2, 4}), (std::vector<Direction>{Direction::Up}));
    EXPECT_TRUE(Sides<Decoration>({2, 5}).empty());
}

TEST_F(NeighbourInfoServiceFieldTest, EveryWalkAsksTheFieldAgain) {
    testing::AddMap(field, {"R..", "..."});
    // Holds the walk, not its results: it finds the rock at (2, 3) first, and once a rock is added
    // at (3, 2) the same object finds both.
    const auto sides = neighbours.TryAll<Rock>({3, 3});
    EXPECT_EQ(std::distance(sides.begin(), sides.end()), 1);
    testing::AddMap(field, {"...", ".R."});
    EXPECT_EQ(std::distance(sides.begin(), sides.end()), 2);
}

}  // namespace
}  // namespace tobrins::field
