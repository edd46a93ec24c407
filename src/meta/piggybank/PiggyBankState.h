#pragma once

#include <cstdint>

namespace tobrins::meta::piggybank {

// How far the piggy bank is: locked, filling, filling but already worth buying, full.
enum class PiggyBankState : std::int32_t {
    Locked = 0,
    Collecting = 1,
    CollectingButCanBuy = 2,
    Filled = 3,
};

}  // namespace tobrins::meta::piggybank
