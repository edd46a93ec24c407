#pragma once

#include <cstdint>

namespace tobrins::events {

// Where the player stands with the live events, as the HUD's event button shows it. Never
// renumber.
enum class EventState : std::int32_t {
    EventActiveButPlayerLevelIsLow = 0,
    ComingSoon = 1,
    ReadyToPlay = 2,
    ClaimRewards = 3,
    NoAvailableEvents = 4,
};

}  // namespace tobrins::events
