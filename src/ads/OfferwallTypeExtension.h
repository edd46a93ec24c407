#pragma once

#include <cstdint>
#include <string>

#include "ads/OfferwallType.h"

namespace tobrins::ads {

// The offerwall level a points score gives, and back.
struct OfferwallTypeExtension {
    // Below 1 none, 1 the plain wall, 2 the 50 % bonus, 3 or more the triple bonus.
    static OfferwallType ToOfferWallType(std::int32_t points);
    // The level's own number; a value outside the enumeration throws std::out_of_range.
    static std::int32_t OfferwallTypeToPoints(OfferwallType type);
    // "NoOfferwall", "Basic", "Bonus50Percent" or "BonusX3"; the number for any other value.
    static std::string Name(OfferwallType type);
};

}  // namespace tobrins::ads
