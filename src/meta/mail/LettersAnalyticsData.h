#pragma once

#include <cstdint>
#include <vector>

#include "config/LetterReward.h"

namespace tobrins::meta::mail {

// What the mail's analytics report of one listed letter.
struct LettersAnalyticsData {
    // Seconds from now to the letter's overdue time; 0 without a config or an active entry.
    std::int64_t TimeToTheOverdue = 0;
    std::vector<config::LetterReward> Rewards;
};

}  // namespace tobrins::meta::mail
