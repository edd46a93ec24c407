#pragma once

#include <chrono>
#include <cstdint>

namespace tobrins::vudovorav {

// The state of one vudovorav run, made anew at each start.
struct VudovoravGameData {
    using Seconds = std::chrono::duration<double>;

    // Time left; never stored below zero.
    Seconds Timer{0.0};
    // Driven since the countdown ended.
    Seconds TotalGameTime{0.0};
    // Driven since the countdown ended or since the last collector filled.
    Seconds MilestoneTime{0.0};
    // The end popup has been dismissed.
    bool IsMiniGameComplete = false;
    std::int32_t Points = 0;
};

}  // namespace tobrins::vudovorav
