/*
 * Checks the mapping between the four directions and their unit grid vectors, the cycle that steps
 * through them, and the handling of values outside the four. A vector without a direction is an
 * ordinary false result, whereas an invalid direction throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/DirectionExtensions.h"

namespace tobrins::common {
namespace {

TEST(DirectionExtensionsTest, VectorsAndBackAgree) {
    struct Row {
        Direction direction;
        Int2 vector;
    };
    const Row rows[] = {
        {Direction::Up, {0, 1}},
        {Direction::Down, {0, -1}},
        {Direction::Left, {-1, 0}},
        {Direction::Right, {1, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DirectionExtensions::ToVector(row.direction), row.vector);
        // Starts as a value no row expects, so a call that returns true without writing the result
        // is caught.
        Direction found = Direction::Undefined;
        EXPECT_TRUE(DirectionExtensions::TryToDirection(row.vector, found));
        EXPECT_EQ(found, row.direction);
    }
}

TEST(DirectionExtensionsTest, OtherVectorsAreNoDirectionAndLeaveUp) {
    for (const Int2 vector : {Int2{1, 1}, Int2{0, 0}, Int2{0, 2}, Int2{-1, -1}}) {
        // Starts as Right to show that a failed lookup overwrites the output with Up. Up is also a
        // valid answer, so callers must check the returned flag.
        Direction found = Direction::Right;
        EXPECT_FALSE(DirectionExtensions::TryToDirection(vector, found)) << vector;
        EXPECT_EQ(found, Direction::Up) << vector;
    }
}

// The cycle runs Up, Down, Left, Right rather than around the compass, so one step is not a
// quarter turn.
TEST(DirectionExtensionsTest, NextCyclesThroughAllFourInOrder) {
    EXPECT_EQ(DirectionExtensions::Next(Direction::Up), Direction::Down);
    EXPECT_EQ(DirectionExtensions::Next(Direction::Down), Direction::Left);
    EXPECT_EQ(DirectionExtensions::Next(Direction::Left), Direction::Right);
    EXPECT_EQ(DirectionExtensions::Next(Direction::Right), Direction::Up);
    // Four steps from each start must come back to it.
    for (const Direction start : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        Direction direction = start;
        for (int i = 0; i < 4; ++i) {
            direction = DirectionExtensions::Next(direction);
        }
        EXPECT_EQ(direction, start);
    }
}

TEST(DirectionExtensionsTest, UndefinedOrUnknownDirectionIsAProgrammingError) {
    for (const Direction bad : {Direction::Undefined, static_cast<Direction>(9)}) {
        EXPECT_THROW(DirectionExtensions::ToVector(bad), std::logic_error);
        // The message is compared too, which EXPECT_THROW cannot do, hence the explicit catch. The
        // failure line is reached only if no exception was thrown.
        try {
            DirectionExtensions::Next(bad);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Unreachable code executed.");
        }
    }
}

}  // namespace
}  // namespace tobrins::common
