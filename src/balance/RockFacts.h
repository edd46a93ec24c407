#pragma once

#include <cstdint>

namespace tobrins::balance {

// A filled rock as its random reward reads it: its level (the coins' coefficient) and its row (the
// zone a crown is valued for).
struct RockFacts {
    std::int32_t Level = 0;
    std::int32_t Row = 0;
};

}  // namespace tobrins::balance
