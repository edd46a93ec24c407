#pragma once

#include <cstdint>

namespace tobrins::adventure {

// Where a zone gate or a cell of the adventure map stands. Stored by value: never renumber.
enum class AdventureEntityState : std::int32_t {
    Locked = 0,
    PremiumLocked = 1,
    PremiumUnlocked = 2,
    Unlocked = 3,
    Claimed = 4,
    Excavated = 5,
};

}  // namespace tobrins::adventure
