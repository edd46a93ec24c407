/*
 * Turns a points score into an offerwall level by thresholds, and a level back into its number or
 * name. The way back does not restore the score: 7 points give BonusX3, which returns 3, and -4
 * gives NoOfferwall, which returns 0.
 */
#include "ads/OfferwallTypeExtension.h"

#include <stdexcept>

namespace tobrins::ads {

OfferwallType OfferwallTypeExtension::ToOfferWallType(std::int32_t points) {
    if (points < 1) {
        return OfferwallType::NoOfferwall;
    }
    if (points == 1) {
        return OfferwallType::Basic;
    }
    if (points == 2) {
        return OfferwallType::Bonus50Percent;
    }
    return OfferwallType::BonusX3;
}

std::int32_t OfferwallTypeExtension::OfferwallTypeToPoints(OfferwallType type) {
    // Without a default label, compilers can warn when a new level is missing here; a number cast
    // into the enum falls through to the throw.
    switch (type) {
        case OfferwallType::NoOfferwall:
        case OfferwallType::Basic:
        case OfferwallType::Bonus50Percent:
        case OfferwallType::BonusX3:
            return static_cast<std::int32_t>(type);
    }
    throw std::out_of_range("Unexpected offerwall type provided. (Parameter 'type')");
}

std::string OfferwallTypeExtension::Name(OfferwallType type) {
    switch (type) {
        case OfferwallType::NoOfferwall:
            return "NoOfferwall";
        case OfferwallType::Basic:
            return "Basic";
        case OfferwallType::Bonus50Percent:
            return "Bonus50Percent";
        case OfferwallType::BonusX3:
            return "BonusX3";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tobrins::ads
