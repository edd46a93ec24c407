#pragma once

#include <string>

#include "ads/AdSource.h"

namespace tobrins::ads {

// A request for a rewarded ad, filled by the feature that offers the reward.
struct AdsData {
    // The kind of reward offered, as an analytics text; may be empty.
    std::string Reward;
    // The amount offered, as text; may be empty.
    std::string Amount;
    ads::AdSource AdSource = ads::AdSource::Undefined;
};

}  // namespace tobrins::ads
