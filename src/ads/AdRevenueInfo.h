#pragma once

#include <cstdint>
#include <string>

namespace tobrins::ads {

// Which kind of ad an impression was.
enum class AdRevenueSource : std::int32_t { Rewarded = 0, Interstitial = 1, Banner = 2 };

// One paid ad impression as the mediation SDK reports it.
struct AdImpressionInfo {
    std::string Placement;
    // US dollars; negative when the network reports none.
    double Revenue = 0.0;
    std::string NetworkName;
    std::string AdFormat;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    std::string AdUnitIdentifier;
    std::string RevenuePrecision;
};

struct AdRevenueInfo {
    AdRevenueSource Type = AdRevenueSource::Rewarded;
    AdImpressionInfo Info;
};

}  // namespace tobrins::ads
