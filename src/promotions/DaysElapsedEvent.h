#pragma once

#include <cstdint>
#include <string>

namespace tobrins::promotions {

// Whole days since an active standard promotion started: 0 at its activation, then one record at
// each new day.
struct DaysElapsedEvent {
    std::string PromotionId;
    std::int32_t Days = 0;

    friend bool operator==(const DaysElapsedEvent&, const DaysElapsedEvent&) = default;
};

}  // namespace tobrins::promotions
