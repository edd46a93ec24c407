#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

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

inline void Describe(platform::reflect::EnumBuilder<AdventureEntityState>& type) {
    type.Name("AdventureEntityState")
        .Value("Locked", AdventureEntityState::Locked)
        .Value("PremiumLocked", AdventureEntityState::PremiumLocked)
        .Value("PremiumUnlocked", AdventureEntityState::PremiumUnlocked)
        .Value("Unlocked", AdventureEntityState::Unlocked)
        .Value("Claimed", AdventureEntityState::Claimed)
        .Value("Excavated", AdventureEntityState::Excavated);
}

}  // namespace tobrins::adventure
