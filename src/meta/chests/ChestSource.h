#pragma once

#include <cstdint>

namespace tobrins::meta::chests {

// Where a chest came from. Stored in saved files and analytics by value: never renumber.
enum class ChestSource : std::int32_t {
    Unknown = 0,
    ChestInRock = 1,
    Rock = 2,
    Shaft = 3,
    Gate = 4,
    Portal = 5,
    StorePaid = 6,
    StoreFree = 7,
    Event = 8,
    Promotion = 9,
    MiniGame = 10,
    Mail = 11,
    Cones = 12,
    Surprise = 13,
    Vudovorav = 14,
    DailyTasks = 15,
    JettonsShop = 16,
    RubyPromotion = 17,
};

}  // namespace tobrins::meta::chests
