#pragma once

#include <optional>
#include <string>

#include "common/ChestSource.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::userdata {

// One payout of a resource: how much, and where it comes from.
struct ResourceGiverData {
    platform::numeric::BigInteger Amount;
    // Names the origin for the books and analytics ("shop", "cones", "bonus_level", ...).
    std::string Source;
    // Set when the payout comes out of a chest.
    std::optional<common::ChestSource> ChestSource;
    bool IsWithSound = true;
};

}  // namespace tobrins::userdata
