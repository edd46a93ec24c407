#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// When the rate-us prompt may show on one platform.
struct RateUsPlatformConfig {
    // How many times it may show in all.
    std::int32_t MaxShowCount = 0;
    // The player levels at which it may show.
    std::vector<std::int32_t> Levels;

    friend bool operator==(const RateUsPlatformConfig&, const RateUsPlatformConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RateUsPlatformConfig>& type) {
        type.Name("RateUsPlatformConfig")
            .Field("MaxShowCount", &RateUsPlatformConfig::MaxShowCount, "maxShowCount")
            .Field("Levels", &RateUsPlatformConfig::Levels, "levels");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RateUsPlatformConfig)
