#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The fortune wheel's config of a mode, as far as the saved records need it.
struct WheelConfig {
    std::int32_t MaxAdsLaunchCount = 0;

    static void Describe(platform::reflect::TypeBuilder<WheelConfig>& type) {
        type.Name("WheelConfig")
            .Field("MaxAdsLaunchCount", &WheelConfig::MaxAdsLaunchCount, "maxAdsLaunchCount");
    }
};

}  // namespace tobrins::config
