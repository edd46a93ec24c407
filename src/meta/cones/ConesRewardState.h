#pragma once

#include <cstdint>

namespace tobrins::meta::cones {

// Where a reward of the running cones line stands. Never renumber.
enum class ConesRewardState : std::int32_t {
    // Not reached yet.
    NotClaimed = 0,
    // The unreached reward that needs the fewest further cones.
    NextReward = 1,
    // Reached, waiting for its claim.
    NeedToClaim = 2,
    Claimed = 3,
};

}  // namespace tobrins::meta::cones
