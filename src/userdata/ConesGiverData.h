#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::userdata {

// One payout of cones: how much, where from, and whether the cones reward line wants them kept
// aside (cached) instead of added at once.
struct ConesGiverData {
    platform::numeric::BigInteger Amount;
    std::string Source;
    bool IsCache = false;
    bool IsWithSound = true;
};

}  // namespace tobrins::userdata
