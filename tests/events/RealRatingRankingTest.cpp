/*
 * Checks the placement arithmetic of RealRatingRanking, which is computed wholly in its
 * constructor from the competitors' crowns, the bracket limits and the player's own crowns. No
 * server or clock is involved. A table of cases covers ties and both ends of the board, and a
 * separate test covers a place outside the brackets.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "events/RealRatingRanking.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

TEST(RealRatingRankingTest, PlacesThePlayerAmongTheBracketsWithTheCrownsToTheNeighbours) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> others;
        std::vector<std::int32_t> places;
        std::int32_t crowns;
        std::int32_t rating;
        bool last;
        std::optional<std::int32_t> toDescend;
        std::optional<std::int32_t> toAscend;
    };
    // First row traced: only 10 is above the player's 8, so the place is 2, inside bracket 3.
    // Rising needs 10 - 8 = 2 crowns and falling takes 8 - 3 = 5. No value means there is no
    // neighbour on that side.
    const Case cases[] = {
        // all = 10, 8, 8, 8, 3: ties share the better place; the smallest value is not the player's
        // and the worst competitor's tier (10) lies below the player's bracket (3).
        {"ties in the middle", {10, 8, 8, 3}, {1, 3, 10}, 8, 2, false, 5, 2},
        {"alone", {}, {1, 3, 10}, 7, 1, true, std::nullopt, std::nullopt},
        {"first of several", {5, 4, 2}, {1, 3, 10}, 9, 1, false, 4, std::nullopt},
        {"the smallest value is the player's", {10, 9}, {1, 3, 10}, 2, 3, true, std::nullopt, 8},
        {"brackets given unordered", {10, 8, 8, 3}, {10, 1, 3}, 8, 2, false, 5, 2},
    };
    for (const Case& c : cases) {
        const RealRatingRanking ranking(c.others, c.places, c.crowns);
        EXPECT_EQ(ranking.Rating, c.rating) << c.name;
        EXPECT_EQ(ranking.IsLastPlacement, c.last) << c.name;
        EXPECT_EQ(ranking.CrownsToDescend, c.toDescend) << c.name;
        EXPECT_EQ(ranking.CrownsToAscend, c.toAscend) << c.name;
    }
}

TEST(RealRatingRankingTest, APlaceBeyondTheLastBracketIsLoggedAndKeepsTheDefaults) {
    platform::log::ScopedLogCapture capture;
    // Four competitors are ahead, giving place 5, while the brackets end at 3. The place is still
    // reported; the other results stay unset.
    const RealRatingRanking ranking({50, 40, 30, 20}, {1, 3}, 10);
    EXPECT_EQ(ranking.Rating, 5);
    EXPECT_FALSE(ranking.IsLastPlacement);
    EXPECT_EQ(ranking.CrownsToDescend, std::nullopt);
    EXPECT_EQ(ranking.CrownsToAscend, std::nullopt);
    EXPECT_TRUE(capture.Contains("PRUVO2-3111 Message:", platform::log::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("List:[50, 40, 30, 20] Crowns:10", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::events
