#pragma once

#include <cstdint>
#include <limits>

namespace tobrins::ads {

// The placement that asks for an ad; analytics and the ad network know it by its analytics id
// (AdSourceExtensions).
enum class AdSource : std::int32_t {
    DoubleProfit = 0,
    ComeBack = 1,
    MysteryBarrel = 2,
    Chest = 3,
    Wheel = 4,
    MiniGame = 5,
    Surprise = 6,
    InterShaft = 7,
    InterGate = 8,
    InterLevel = 9,
    Banner = 10,
    Chain = 11,
    JettonsShop = 12,
    Undefined = std::numeric_limits<std::int32_t>::max(),
};

}  // namespace tobrins::ads
