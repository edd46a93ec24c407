#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdk/AdMediationTypes.h"

namespace tobrins::ads {

// Which kind of ad an impression was.
enum class AdRevenueSource : std::int32_t { Rewarded = 0, Interstitial = 1, Banner = 2 };

std::string_view ToString(AdRevenueSource source);

// The network's description of a paid impression, as the mediation SDK reports it.
using AdImpressionInfo = platform::sdk::AdInfo;

// The text form of an impression: "AdInfo { AdUnitIdentifier = ..., ..., DspName = ... }".
std::string ToString(const AdImpressionInfo& info);

// One paid ad impression, as the rewarded, interstitial and banner units publish it.
struct AdRevenueInfo {
    AdRevenueSource Type = AdRevenueSource::Rewarded;
    AdImpressionInfo Info;

    friend bool operator==(const AdRevenueInfo&, const AdRevenueInfo&) = default;
};

// "AdRevenueInfo { Type = Banner, Info = AdInfo { ... } }".
std::string ToString(const AdRevenueInfo& info);

}  // namespace tobrins::ads
