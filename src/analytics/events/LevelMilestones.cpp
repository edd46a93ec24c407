/*
 * Maps a level number to its event name and to the hours and spending limits for its attribution
 * copy. Find tries the low numbers, then the bands, then single numbers, and returns nullopt when
 * none match.
 */
#include "analytics/events/LevelMilestones.h"

#include <array>

#include <fmt/format.h>

namespace tobrins::analytics::events {

namespace {

// Both ends are inclusive, so 14 takes the first band and 15 the second.
struct LevelMilestoneBand {
    std::int32_t from;
    std::int32_t to;
    double hours;
    double usd;
};

// Levels 11 to 49 by bands; above 49 only the listed numbers.
constexpr std::array<LevelMilestoneBand, 6> kLevelMilestoneBands{{
    {11, 14, 24.0, 0.0},
    {15, 19, 48.0, 0.0},
    {20, 24, 72.0, 20.0},
    {25, 29, 102.0, 40.0},
    {30, 39, 168.0, 100.0},
    {40, 49, 240.0, 100.0},
}};

constexpr std::array<std::int32_t, 12> kLevelMilestonesLate{70,  75,  80,  85,  90,  95,
                                                            100, 110, 120, 130, 140, 150};

}  // namespace

std::optional<LevelMessageWithChecks> LevelMilestones::Find(std::int32_t levelNumber) {
    // Names up to 9 have no underscore: 9 gives "level9", while 10 gives "level_10".
    if (levelNumber >= 2 && levelNumber <= 9) {
        return LevelMessageWithChecks{fmt::format("level{}", levelNumber), true};
    }
    if (levelNumber == 10) {
        return LevelMessageWithChecks{"level_10", true};
    }
    const std::string name = fmt::format("level_{}", levelNumber);
    // Level 27 falls in the 25 to 29 band, so its copy needs more than 102 hours or more than 40
    // spent.
    for (const LevelMilestoneBand& band : kLevelMilestoneBands) {
        if (levelNumber >= band.from && levelNumber <= band.to) {
            return LevelMessageWithChecks{name, false, band.hours, band.usd};
        }
    }
    if (levelNumber == 50 || levelNumber == 55 || levelNumber == 60) {
        return LevelMessageWithChecks{name, false, 336.0, 100.0};
    }
    if (levelNumber == 65) {
        return LevelMessageWithChecks{name, false, 504.0, 100.0};
    }
    for (const std::int32_t late : kLevelMilestonesLate) {
        if (levelNumber == late) {
            return LevelMessageWithChecks{name, false, 1000.0, 1000.0};
        }
    }
    // Reached by 1 and lower, and by numbers between the listed ones, such as 51 or 72.
    return std::nullopt;
}

}  // namespace tobrins::analytics::events
