#pragma once

#include <optional>
#include <string_view>

#include "ads/AdSource.h"

namespace tobrins::ads {

class AdSourceExtensions {
public:
    // The analytics id of the placement, which is also the placement name handed to the ad
    // network; nothing, with the error logged, for Undefined or a value outside the enumeration.
    static std::optional<std::string_view> ToAnalyticsId(AdSource source);
};

}  // namespace tobrins::ads
