#pragma once

#include <cstdint>
#include <string>

namespace tobrins::promotions {

// A running promotion as far as the HUD's offer buttons need it: which one, and until when its
// timer runs.
class ActivePromotionData {
public:
    virtual ~ActivePromotionData() = default;

    std::string Id;
    // Unix seconds; 0 when no end is shown.
    std::int64_t EndPromotionTimestamp = 0;
};

}  // namespace tobrins::promotions
