#pragma once

#include <cstdint>
#include <ostream>

#include "platform/numeric/BigInteger.h"

namespace tobrins::field {

// One drop of cones onto the field.
struct ConesSpawnData {
    // Cones added to the field by this drop.
    platform::numeric::BigInteger Amount{};
    std::int32_t WorkerLevel = 0;
    // Level of the entity the tobrin was mining.
    std::int32_t EntityLevel = 0;
    // Seconds of the drop timer that fired.
    std::int32_t TimerInterval = 0;

    friend bool operator==(const ConesSpawnData&, const ConesSpawnData&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ConesSpawnData& data);
};

}  // namespace tobrins::field
