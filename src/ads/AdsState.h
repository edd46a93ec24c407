#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::ads {

// The state of the rewarded unit.
enum class AdsState : std::int32_t {
    // No ad running.
    Idle = 0,
    // An ad was requested and has not ended.
    InProgress = 1,
    // The ad was hidden after the reward arrived.
    Succeeded = 2,
    // The ad failed to display.
    Failed = 3,
    // The ad was hidden and no reward arrived in time.
    Canceled = 4,
};

std::string_view ToString(AdsState state);

}  // namespace tobrins::ads
